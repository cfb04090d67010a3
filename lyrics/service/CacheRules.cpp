/*
 * Names the cache files and judges whether a stored record may still be used. Timed records are
 * judged by how well they fit the track, untimed ones by age.
 */
#include "CacheRules.h"

#include "SongMatch.h"

namespace {

constexpr qsizetype maxFileStemLength = 200;

bool isKeptInFileName(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'-' || c == U'_' || c == U'.';
}

} // namespace

QString cacheFileName(const QString& trackId)
{
    QString name;
    for (const char32_t c : trackId.toUcs4()) {
        // Limits the stem only; with ".json" a name reaches 205 characters.
        if (name.size() == maxFileStemLength)
            break;
        // One "_" per code point: "a/b" becomes "a_b.json", and an emoji takes one place, not two.
        name.append(isKeptInFileName(c) ? QChar(char16_t(c)) : QChar(u'_'));
    }
    return name + QStringLiteral(".json");
}

QString recordFileName(qint64 recordId)
{
    return QStringLiteral("record-%1.json").arg(recordId);
}

bool cacheIsValid(const LyricsRecord& record, const TrackInfo& track, double ageSeconds)
{
    if (record.isTimed()) {
        if (record.checked)
            return true;
        if (record.trackName && SongMatch::titleScore(*record.trackName, track.name) == 0)
            return false;
        return !record.artistName || SongMatch::sameArtist(*record.artistName, track.artist);
    }
    // At exactly the lifetime a record has expired.
    return record.instrumental.value_or(false) || ageSeconds < untimedCacheLifetime;
}
