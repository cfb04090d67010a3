/*
 * Builds the User-Agent value on the first call and keeps it in a static, so the returned
 * reference stays valid.
 */
#include "UserAgent.h"

#include <tunewisp/Version.h>

namespace {

#ifdef Q_OS_MACOS
constexpr const char* platform = "macOS";
#else
constexpr const char* platform = "Linux";
#endif

} // namespace

const QByteArray& userAgent()
{
    static const QByteArray value = QByteArray("Tunewisp/") + tunewisp::version + " (" + platform + " lyrics overlay)";
    return value;
}
