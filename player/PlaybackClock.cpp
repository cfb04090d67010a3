#include "PlaybackClock.h"

#include <cmath>

std::optional<PlaybackClock> correctedClock(const PlaybackClock& clock, double raw, double measured, Instant sampledAt,
                                            bool stateChanged)
{
    const double delta = measured - raw;
    PlaybackClock next = clock;
    if (stateChanged || std::abs(delta) > clockJumpLimit) {
        next.anchorPosition = measured;
        next.anchorDate = sampledAt;
        next.slew = 0;
        return next;
    }
    if (std::abs(delta) > clockTolerance) {
        // Continuous at the sample instant; caught up with the measurement slewDuration later.
        next.anchorPosition = raw;
        next.anchorDate = sampledAt;
        next.slew = delta;
        next.slewStart = sampledAt;
        return next;
    }
    return std::nullopt; // within tolerance, or not a number
}
