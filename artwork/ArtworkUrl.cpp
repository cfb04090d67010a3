/*
 * Accepts a cover URL only when its scheme, host and path fit together.
 */
#include "Artwork.h"

std::optional<QUrl> Artwork::artworkUrl(const QString& urlText)
{
    const QUrl url(urlText.trimmed());
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    const QString scheme = url.scheme();
    if (scheme == u"file" && url.host().isEmpty() && url.path().startsWith(u'/'))
        return url;
    if ((scheme == u"http" || scheme == u"https") && !url.host().isEmpty())
        return url;
    return std::nullopt;
}
