/*
 * Reads and writes one number of seconds per song in a SongTable, under the track's TrackKey. An
 * offset of 0 is kept as the absence of an entry, so offset() answers the same for a song that was
 * reset and one that was never set.
 */
#include "SongOffsets.h"

#include "UserDataFolder.h"

#include <cmath>

QString SongOffsets::defaultPath()
{
    return userDataFile(QStringLiteral("offsets.json"));
}

SongOffsets::SongOffsets(const QString& path)
    : m_table(path, QStringLiteral("offset"))
{
}

bool SongOffsets::holds(const TrackInfo& track)
{
    return trackKey(track).has_value();
}

double SongOffsets::offset(const TrackInfo& track)
{
    const std::optional<TrackKey> key = trackKey(track);
    const std::optional<QJsonValue> stored = key ? m_table.value(*key) : std::nullopt;
    const double seconds = stored ? stored->toDouble() : 0;
    return std::isfinite(seconds) ? seconds : 0;
}

void SongOffsets::setOffset(const TrackInfo& track, double seconds)
{
    const std::optional<TrackKey> key = trackKey(track);
    if (!key)
        return;
    // Nudges of a tenth add up in binary fractions: 0.1 + 0.2 is not 0.3.
    const double milliseconds = std::isfinite(seconds) ? std::round(seconds * 1000) : 0;
    // An offset that rounds to 0, such as 0.0004, removes the entry, and so does one that is not
    // finite.
    if (milliseconds == 0)
        m_table.remove(*key);
    else
        m_table.setValue(*key, milliseconds / 1000);
}
