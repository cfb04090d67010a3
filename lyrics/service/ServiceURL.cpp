/*
 * Settles which base URL lyrics requests use. configured() reads the environment and the settings,
 * choose() takes the first non-empty text, and usable() checks it. A rejected text comes back as a
 * problem message beside the default URL, and configured() logs it.
 */
#include "ServiceURL.h"

#include "LyricsLog.h"

#include <QHostAddress>

namespace ServiceURL {

QUrl defaultURL()
{
    return QUrl(QStringLiteral("https://lrclib.net"));
}

namespace {

bool isLoopback(const QString& host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

std::optional<QUrl> usable(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https" || (scheme == u"http" && isLoopback(url.host())))
        return url;
    return std::nullopt;
}

Choice choose(const QString& fromEnvironment, const QString& fromSettings)
{
    QString value;
    QString origin;
    if (!fromEnvironment.isEmpty()) {
        value = fromEnvironment;
        origin = QString::fromLatin1(environmentVariable);
    } else if (!fromSettings.isEmpty()) {
        value = fromSettings;
        origin = QStringLiteral("the setting lyricsServiceURL");
    } else {
        return {defaultURL(), {}};
    }
    // An unusable environment value does not fall through to the setting: the default is used, and
    // the message names the source that was rejected.
    if (const std::optional<QUrl> url = usable(value))
        return {*url, {}};
    return {defaultURL(), QStringLiteral("%1 '%2' is not a usable lyrics service URL (https://, or http:// to a loopback address); using %3")
                              .arg(origin, value, defaultURL().toString())};
}

QUrl configured(const OverlaySettings& settings)
{
    const Choice choice = choose(qEnvironmentVariable(environmentVariable), settings.lyricsServiceURL());
    if (!choice.problem.isEmpty())
        qCWarning(lyricsLog).noquote() << choice.problem;
    return choice.url;
}

} // namespace ServiceURL
