/*
 * Builds the query items for a track and joins them to a base address. The exact lookup takes the
 * track's texts as they are, while the search variants use the cleaned title and the first artist;
 * url encodes either kind of list.
 */
#include "LyricsQuery.h"

#include "Whitespace.h"

#include <QRegularExpression>

#include <cmath>

namespace LyricsQuery {

QString cleanTitle(const QString& title)
{
    static const QRegularExpression spacedDashSuffix(QStringLiteral(R"(\s+-\s+.*$)"),
                                                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression featuringCredit(QStringLiteral(R"(\s*[\(\[](feat\.?|ft\.?|with)\s[^\)\]]*[\)\]])"),
                                                    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QString clean = title;
    // Cuts from the first hyphen with whitespace on both sides: "Song (feat. X) - Live" becomes
    // "Song (feat. X)", and the next step leaves "Song". "Twenty-One" stays whole.
    clean.remove(spacedDashSuffix);
    clean.remove(featuringCredit);
    return trimSpaces(clean);
}

QString primaryArtist(const QString& artist)
{
    static const QRegularExpression separator(QStringLiteral("[,&]"));
    // "A, B & C" gives "A". A credit that starts with a separator gives an empty name, and
    // searchVariants then leaves out the artist variant.
    return trimSpaces(artist.section(separator, 0, 0));
}

QString wholeSeconds(double seconds)
{
    if (!std::isfinite(seconds))
        return {};
    // 212.5 gives "213".
    return QString::number(std::round(seconds) + 0.0, 'f', 0); // + 0.0 turns -0 into 0
}

Items exactItems(const TrackInfo& track)
{
    const Items all{
        {QStringLiteral("track_name"), track.name},
        {QStringLiteral("artist_name"), track.artist},
        {QStringLiteral("album_name"), track.album},
        {QStringLiteral("duration"), wholeSeconds(track.duration)},
    };
    Items items;
    for (const auto& item : all) {
        if (!item.second.isEmpty())
            items.append(item);
    }
    return items;
}

QList<Items> searchVariants(const TrackInfo& track)
{
    const QString title = cleanTitle(track.name);
    const QString artist = primaryArtist(track.artist);
    QList<Items> variants;
    if (!artist.isEmpty())
        variants.append({{QStringLiteral("track_name"), title}, {QStringLiteral("artist_name"), artist}});
    variants.append({{QStringLiteral("q"), trimSpaces(title + u' ' + artist)}});
    return variants;
}

QUrl url(const QUrl& base, const QString& path, const Items& items)
{
    QUrl url = base;
    QString basePath = base.path();
    // Trailing slashes go because path brings its own: "/api/" and "/get" give "/api/get".
    while (basePath.endsWith(u'/'))
        basePath.chop(1);
    url.setPath(basePath + path);
    QByteArray query;
    for (const auto& [key, value] : items) {
        if (!query.isEmpty())
            query += '&';
        // Encoding each part before joining keeps the separators distinct from the text: a value
        // "A&B" becomes "A%26B".
        query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    // A null string leaves the address without a question mark.
    url.setQuery(query.isEmpty() ? QString() : QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace LyricsQuery
