/*
 * Joins a track's details into one string per purpose, so that telling songs or covers apart is a
 * plain string comparison.
 */
#include "SongIdentity.h"

#include <QStringList>

namespace SongIdentity {

namespace {

// A separator no title or name holds.
constexpr QChar unitSeparator = u'\x1f';

} // namespace

QString songKey(const TrackInfo& track)
{
    // Percent-encoding leaves only ASCII, so file names whose bytes are not valid UTF-8 still give
    // distinct keys.
    return QStringList{track.name, track.artist, track.localPath ? QString::fromUtf8(track.localPath->toPercentEncoding()) : QString()}
        .join(unitSeparator);
}

bool sameSong(const TrackInfo& a, const TrackInfo& b)
{
    return songKey(a) == songKey(b);
}

QString artworkKey(const TrackInfo& track)
{
    return QStringList{track.name, track.artist, track.album, track.artworkURL}.join(unitSeparator);
}

bool isUntitled(const TrackInfo& track)
{
    return track.name.trimmed().isEmpty() && !track.localPath;
}

} // namespace SongIdentity
