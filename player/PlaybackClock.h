#pragma once

#include "Instant.h"

#include <optional>

// The blend weight of a slew `elapsed` seconds after it began: the smoothstep of elapsed / duration,
// 0 before the start (and for NaN), 1 from `duration` on, with zero slope at both ends.
inline double slewWeight(double elapsed, double duration)
{
    double k = elapsed / duration;
    if (!(k >= 0))
        k = 0;
    else if (k > 1)
        k = 1;
    return k * k * (3 - 2 * k);
}

// The extrapolated playback clock: an anchor that runs with the wall clock while playing, plus a
// correction that is blended in over slewDuration so small errors never show as a jump.
struct PlaybackClock {
    static constexpr double slewDuration = 0.8;

    double anchorPosition = 0;     // position at anchorDate
    Instant anchorDate{};          // instant of the last re-anchoring
    double slew = 0;               // correction being blended in since slewStart
    Instant slewStart = distantPast;

    // Position at `at` while playing. Arithmetic only: it runs on every drawn frame.
    double runningPosition(Instant at) const
    {
        return anchorPosition + (at - anchorDate).count() + slew * slewWeight((at - slewStart).count(), slewDuration);
    }

    bool operator==(const PlaybackClock&) const = default;
};

// Differences up to this are measurement noise and leave the clock alone.
inline constexpr double clockTolerance = 0.03;
// Differences above this (or a change of playback state) re-anchor at once instead of slewing.
inline constexpr double clockJumpLimit = 1.0;

// The clock after a sample that measured `measured` at `sampledAt` while the clock read `raw`
// there. Absent when the sample only confirms the clock, so steady playback changes nothing.
std::optional<PlaybackClock> correctedClock(const PlaybackClock& clock, double raw, double measured, Instant sampledAt,
                                            bool stateChanged);
