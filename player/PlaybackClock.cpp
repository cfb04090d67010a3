#include "PlaybackClock.h"

#include <algorithm>
#include <cmath>

namespace {

// The smoothstep's steepest slope is 1.5 per length: a slew of delta over 1.5 × |delta| seconds
// cancels the clock's own second per second at most.
constexpr double standStillFactor = 1.5;

} // namespace

double usableRate(double rate)
{
    return std::isfinite(rate) && rate >= 0 ? rate : 1;
}

double slewLengthFor(double delta, double rate)
{
    return delta < 0 ? std::max(PlaybackClock::slewDuration, standStillFactor * -delta / rate) : PlaybackClock::slewDuration;
}

std::optional<PlaybackClock> correctedClock(const PlaybackClock& clock, double raw, double measured, Instant sampledAt,
                                            ClockReading reading, bool playing, double rate)
{
    const double delta = measured - raw;
    const bool moving = playing && rate > 0;
    const double behindLimit = moving ? staleLagLimit : clockJumpLimit;
    PlaybackClock next = clock;
    const bool backwardsWhileStanding = playing && rate <= 0 && delta < -clockTolerance;
    if (reading == ClockReading::reanchor || rate != clock.rate || backwardsWhileStanding || delta > clockJumpLimit
        || delta < -behindLimit) {
        next.anchorPosition = measured;
        next.anchorDate = sampledAt;
        next.slew = 0;
        next.slewLength = PlaybackClock::slewDuration;
        next.rate = rate;
        return next;
    }
    if (std::abs(delta) > clockTolerance) {
        // Continuous at the sample instant; caught up with the measurement a slew length later.
        next.anchorPosition = raw;
        next.anchorDate = sampledAt;
        next.slew = delta;
        next.slewStart = sampledAt;
        next.slewLength = slewLengthFor(delta, rate);
        return next;
    }
    return std::nullopt; // within tolerance, or not a number
}
