/*
 * Builds the client's identification text on first use and returns that same object afterwards.
 */
#include "UserAgent.h"

#include <tunewisp/Version.h>

const QByteArray& userAgent()
{
    static const QByteArray value = QByteArray("Tunewisp/") + tunewisp::version + " (" + tunewisp::homepage + ")";
    return value;
}
