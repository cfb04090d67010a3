#pragma once

#include "LyricsState.h"
#include "TrackInfo.h"

#include <array>

// Rules of the player model's lyrics loading: which tracks are looked up, when a failed lookup
// is repeated, and the development switches that replace every result.
namespace LyricsLookup {

// Waits after the first, second, third and fourth consecutive failure for one track.
inline constexpr std::array<double, 4> lyricsRetryDelays{3, 8, 20, 45};
// The wait after every later failure.
inline constexpr double lateRetryDelay = 60;

// Seconds to wait after `attempts` consecutive failures (attempts >= 1).
double retryDelay(int attempts);

// Advertisements, podcast episodes and items without an id are never looked up.
bool isLookedUp(const TrackInfo& track);

// A track with neither a title nor a file is one whose metadata has not come yet (some players
// show a new track with empty metadata for a moment): it is not looked up but waited for.
bool awaitsMetadata(const TrackInfo& track);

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
