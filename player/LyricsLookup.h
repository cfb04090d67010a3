#pragma once

#include "LyricsState.h"
#include "TrackInfo.h"

#include <array>
#include <chrono>

// Rules of the player model's lyrics loading: which tracks are looked up, when a failed lookup
// is repeated, and the development switches that replace every result.
namespace LyricsLookup {

// Waits after the first, second, third and fourth consecutive failure for one track.
inline constexpr std::array<double, 4> lyricsRetryDelays{3, 8, 20, 45};
// The wait after every later failure.
inline constexpr double lateRetryDelay = 60;

// Seconds to wait after `attempts` consecutive failures (attempts >= 1).
double retryDelay(int attempts);

// When to look up again after `failed`, the `attempts`-th consecutive failure, at `now`: when the
// service said it takes requests again (LyricsState::retryAt) if it is busy, else after
// retryDelay(attempts).
Instant nextRetry(const LyricsState& failed, Instant now, int attempts);

// Advertisements, podcast episodes and items without an id are never looked up.
bool isLookedUp(const TrackInfo& track);

// A track with neither a title nor a file (SongIdentity::isUntitled) has nothing a lookup could
// go by: it has no lyrics from the moment it shows, and no lookup is made. Details that come
// later make it another song, which is looked up.

// Players send a new track's details in steps (the title before the artist or the length, mpv a
// file's name before its tags). A track with a title, an artist and a length is looked up at
// once; any other waits until its details have been quiet for settleTime, so a song is looked up
// once, with what its player says of it.
bool isSettled(const TrackInfo& track);
inline constexpr std::chrono::milliseconds settleTime{250};

// TUNEWISP_FORCE_NOLYRICS and TUNEWISP_FORCE_GAP, each set only when exactly "1".
struct Overrides {
    bool forceNoLyrics = false;
    bool forceGap = false;

    static Overrides fromEnvironment();
};

// `result` after the switches: the gap switch wins over the no-lyrics switch.
LyricsState overridden(LyricsState result, double trackDuration, Overrides overrides);

// One long instrumental pause: a blank line at 0 and "Outro" one second before the end.
LyricsState forcedGap(double trackDuration);

} // namespace LyricsLookup
