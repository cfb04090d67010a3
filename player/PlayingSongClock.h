#pragma once

#include "LyricsOffsets.h"
#include "SongClock.h"
#include "SyncedClock.h"
#include "TrackLyrics.h"

#include <optional>

// The playing song's clock as the model holds it: the synced clock moved by the offsets, the lines
// of the song's lyrics and its length. The model says when it changed.
class PlayingSongClock final : public SongClock {
public:
    PlayingSongClock(const SyncedClock& clock, const LyricsOffsets& offsets, const TrackLyrics& lyrics,
                     const std::optional<TrackInfo>& track)
        : m_clock(clock)
        , m_offsets(offsets)
        , m_lyrics(lyrics)
        , m_track(track)
    {
    }

    const LyricLines& lines() const override { return m_lyrics.lyrics().lines; }
    double duration() const override { return m_track ? m_track->duration : 0; }
    // The extrapolated position with the global and the song's offset.
    double positionAt(Instant at) const override { return m_clock.position(at) + m_offsets.effective(); }

private:
    const SyncedClock& m_clock;
    const LyricsOffsets& m_offsets;
    const TrackLyrics& m_lyrics;
    const std::optional<TrackInfo>& m_track;
};
