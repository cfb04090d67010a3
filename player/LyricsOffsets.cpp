/*
 * Caches the playing song's own offset, so the total is read without a lookup in the song table.
 * Following a track or rereading refreshes the cache from the table; a user's change goes to the
 * cache first, then to the table, and is announced last.
 */
#include "LyricsOffsets.h"

#include "SettingReading.h"
#include "SongIdentity.h"

#include <cmath>

LyricsOffsets::LyricsOffsets(OverlaySettings& settings, SongOffsets* songs, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_songs(songs)
{
    connect(&m_settings, &OverlaySettings::syncOffsetChanged, this, &LyricsOffsets::changedByUser);
    if (m_songs)
        connect(&m_songs->table(), &SongTable::writeFailed, this, &LyricsOffsets::songOffsetNotSaved);
}

double LyricsOffsets::stored() const
{
    return m_track && m_songs ? SettingReading::clampedOffset(m_songs->offset(*m_track)) : 0;
}

bool LyricsOffsets::follow(const std::optional<TrackInfo>& track)
{
    m_track = track;
    return reread();
}

bool LyricsOffsets::reread()
{
    const double song = stored();
    if (song == m_song)
        return false;
    m_song = song;
    emit songChanged();
    return true;
}

bool LyricsOffsets::songAvailable() const
{
    return m_songs && m_track && SongOffsets::holds(*m_track);
}

void LyricsOffsets::songOffsetSaved()
{
    if (!songAvailable() || m_song == 0)
        return;
    m_song = 0;
    m_songs->setOffset(*m_track, 0);
    emit songChanged();
}

void LyricsOffsets::songOffsetSaved(const TrackInfo& track)
{
    // The playing song takes the overload above, which clears the cached offset too. Another song
    // has only its stored entry to clear.
    if (m_track && SongIdentity::sameSong(*m_track, track))
        songOffsetSaved();
    else if (m_songs && SongOffsets::holds(track))
        m_songs->setOffset(track, 0);
}

void LyricsOffsets::setSong(double seconds)
{
    if (!songAvailable())
        return;
    // Whole milliseconds, as stored: tenths added up in binary fractions drift. Adding 0 turns a
    // negative zero into the zero a readout shows as "+0.00".
    const double value = std::round(SettingReading::clampedOffset(seconds) * 1000) / 1000 + 0.0;
    // A nudge from 0.2 gives 0.30000000000000004, which rounds to 300 ms and is kept as 0.3. A
    // value clamped back to the present one ends here, with no write or signal.
    if (value == m_song)
        return;
    m_song = value;
    m_songs->setOffset(*m_track, value);
    emit songChanged();
    emit changedByUser();
}
