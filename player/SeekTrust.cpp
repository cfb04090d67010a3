/*
 * Weighs a position read against the last seek, by arithmetic alone and without stored state.
 */
#include "SeekTrust.h"

#include <algorithm>
#include <cmath>

namespace SeekTrust {

double positionAfter(const Seek& seek, Instant at, bool playing)
{
    return playing ? seek.position + std::max(0.0, (at - seek.at).count()) : seek.position;
}

std::optional<double> overridden(const std::optional<Seek>& seek, double measured, Instant sampledAt, bool playing)
{
    // A sample dated before the signal has a negative age, so it counts as recent too.
    if (!seek || !((sampledAt - seek->at).count() < trustSeconds))
        return std::nullopt;
    // For a seek to 60 s read as 0 after 0.2 s of playing, this is 60.2.
    const double expected = positionAfter(*seek, sampledAt, playing);
    if (std::abs(measured - expected) > agreement)
        return expected;
    return std::nullopt;
}

} // namespace SeekTrust
