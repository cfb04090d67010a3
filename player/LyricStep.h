#pragma once

#include "LyricsState.h"

#include <optional>

// What the lyric views should show now, and when that next changes. `position` already includes
// the sync offset; `trackDuration` is 0 when unknown. Both use the timeline's standard lead.

// The frame id of no synced line; it never equals a real frame id.
inline constexpr int noLine = -9;

// The id of the frame that should be on screen, or noLine unless the lyrics are synced.
int expectedLine(const LyricsState& lyrics, double position, double trackDuration);

// The step timer never waits less than this, so a boundary already due cannot spin it.
inline constexpr double minimumStepDelay = 0.004;

// Seconds of wall-clock time from `position` to the next lyric change while the position runs at
// `rate`, at least minimumStepDelay; absent when the lyrics are not synced, nothing changes any
// more or the position stands still (rate 0).
std::optional<double> lyricStepDelay(const LyricsState& lyrics, double position, double trackDuration, double rate = 1);
