/*
 * Turns a typed service address into the reason it is refused, or into no value when it is
 * accepted or blank.
 */
#include "ServiceAddress.h"

#include "ServiceURL.h"

#include <QCoreApplication>

namespace ServiceAddress {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Preferences)
};

} // namespace

std::optional<QString> refusal(const QString& text)
{
    if (text.trimmed().isEmpty() || ServiceURL::usable(text))
        return std::nullopt;
    // ServiceURL::usable decides; these only say which of its conditions the text fails.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // "lrclib.net" without a scheme parses as a bare path, so it has no host and ends here.
    if (!url.isValid() || url.host().isEmpty())
        return Texts::tr("This is not a web address such as %1.").arg(ServiceURL::defaultURL().toString());
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return Texts::tr("The address may not carry a user name, a password, a query (?…) or a fragment (#…).");
    // The address has a host and none of the parts refused above, so its scheme is what remains to
    // name.
    return Texts::tr("Only https:// addresses are taken, and http:// to this computer (localhost, 127.0.0.1).");
}

} // namespace ServiceAddress
