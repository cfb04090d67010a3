/*
 * Copies model values into string-keyed variant maps, so QML holds a snapshot that later model
 * changes do not touch.
 */
#include "QmlValues.h"

QVariant trackValue(const std::optional<TrackInfo>& track)
{
    // An empty map would still be a truthy object in JavaScript, so absence needs the invalid
    // QVariant.
    if (!track)
        return {};
    return QVariantMap{{QStringLiteral("id"), track->id},
                       {QStringLiteral("name"), track->name},
                       {QStringLiteral("artist"), track->artist},
                       {QStringLiteral("album"), track->album},
                       {QStringLiteral("duration"), track->duration},
                       {QStringLiteral("artworkURL"), track->artworkURL}};
}

QVariantMap lyricsValue(const LyricsState& lyrics)
{
    // Only the number of lines crosses over, narrowed to int, not their text.
    return {{QStringLiteral("kind"), kindName(lyrics.kind)},
            {QStringLiteral("lineCount"), int(lyrics.lines.size())},
            {QStringLiteral("wordSynced"), lyrics.wordSynced}};
}

QVariant artValue(const std::optional<ArtworkBundle>& art)
{
    if (!art)
        return {};
    return QVariantMap{{QStringLiteral("accent"), art->accent}, {QStringLiteral("brightness"), art->brightness}};
}
