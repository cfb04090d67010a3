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

// The extrapolated playback clock: an anchor that runs at the player's rate while playing (one
// second per second at normal speed, none at rate 0), plus a correction that is blended in over
// slewLength so small errors never show as a jump.
struct PlaybackClock {
    static constexpr double slewDuration = 0.8;

    double anchorPosition = 0;     // position at anchorDate
    Instant anchorDate{};          // instant of the last re-anchoring
    double slew = 0;               // correction being blended in since slewStart
    Instant slewStart = distantPast;
    double slewLength = slewDuration; // longer for a correction backwards (see correctedClock)
    double rate = 1;               // seconds of the track per second while playing

    // Position at `at` while playing. Arithmetic only: it runs on every drawn frame.
    double runningPosition(Instant at) const
    {
        return anchorPosition + rate * (at - anchorDate).count() + slew * slewWeight((at - slewStart).count(), slewLength);
    }

    bool operator==(const PlaybackClock&) const = default;
};

// Differences up to this are measurement noise and leave the clock alone.
inline constexpr double clockTolerance = 0.03;
// Differences ahead of the clock above this re-anchor at once instead of slewing.
inline constexpr double clockJumpLimit = 1.0;
// While playing, a reading up to this far behind the clock may be a stale one (some players
// refresh their position only every two seconds or so, and round it down to whole seconds):
// it is slewed in without ever moving the position backwards. Further behind is a seek.
inline constexpr double staleLagLimit = 3.0;

// How the clock takes a reading: re-anchored at once (a new playback state, a new track, a new
// rate), or corrected in a way that keeps the position moving forward while playing.
enum class ClockReading { steady, reanchor };

// A rate as the clock runs it: a finite rate of 0 or more as it is, anything else 1 (a player
// that sends no usable Rate plays at normal speed).
double usableRate(double rate);

// The slew length for a correction of delta seconds at `rate`: slewDuration, or for a correction
// backwards long enough that the position stands still at worst (the smoothstep's steepest
// slope is 1.5 / length, against the clock's own `rate` seconds per second), so a line never
// comes back.
double slewLengthFor(double delta, double rate = 1);

// The clock after a reading that measured `measured` at `sampledAt` while the clock read `raw`
// there. `playing` is the state the reading reports, `rate` its rate. Absent when it only
// confirms the clock, so steady playback changes nothing. A reading of another rate re-anchors,
// and so does any correction backwards while the clock stands (rate 0): it cannot be slewed in
// without moving back.
std::optional<PlaybackClock> correctedClock(const PlaybackClock& clock, double raw, double measured, Instant sampledAt,
                                            ClockReading reading, bool playing, double rate = 1);
