#include "PlaybackClock.h"

#include <algorithm>
#include <cmath>

namespace {

// The smoothstep's steepest slope is 1.5 per length: a slew of delta over 1.5 × |delta| seconds
// cancels the clock's own second per second at most.
constexpr double standStillFactor = 1.5;

} // namespace

double slewLengthFor(double delta)
{
    return delta < 0 ? std::max(PlaybackClock::slewDuration, standStillFactor * -delta) : PlaybackClock::slewDuration;
}

std::optional<PlaybackClock> correctedClock(const PlaybackClock& clock, double raw, double measured, Instant sampledAt,
                                            ClockReading reading, bool playing)
{
    const double delta = measured - raw;
    const double behindLimit = playing ? staleLagLimit : clockJumpLimit;
    PlaybackClock next = clock;
    if (reading == ClockReading::reanchor || delta > clockJumpLimit || delta < -behindLimit) {
        next.anchorPosition = measured;
        next.anchorDate = sampledAt;
        next.slew = 0;
        next.slewLength = PlaybackClock::slewDuration;
        return next;
    }
    if (std::abs(delta) > clockTolerance) {
        // Continuous at the sample instant; caught up with the measurement a slew length later.
        next.anchorPosition = raw;
        next.anchorDate = sampledAt;
        next.slew = delta;
        next.slewStart = sampledAt;
        next.slewLength = slewLengthFor(delta);
        return next;
    }
    return std::nullopt; // within tolerance, or not a number
}
