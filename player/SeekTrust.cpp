/*
 * Weighs a read against the last signalled seek: positionAfter() runs the seek forward,
 * overridden() decides whether it wins, and resumed() restarts it from a new play.
 */
#include "SeekTrust.h"

#include <algorithm>
#include <cmath>

namespace SeekTrust {

double positionAfter(const Seek& seek, Instant at, bool playing)
{
    return playing ? seek.position + seek.rate * std::max(0.0, (at - seek.at).count()) : seek.position;
}

std::optional<double> overridden(const std::optional<Seek>& seek, double measured, Instant sampledAt, bool playing,
                                 bool stepped)
{
    if (!seek)
        return std::nullopt;
    const bool fresh = (sampledAt - seek->at).count() < trustSeconds;
    const double expected = positionAfter(*seek, sampledAt, playing);
    const double difference = std::abs(measured - expected);
    // Seek to 60 at rate 1, read 61 two seconds later while playing: 62 is expected, so a stepped
    // player gets 62 and another keeps its 61.
    if (fresh || (stepped && difference <= steppedAgreement))
        return expected;
    return std::nullopt;
}

std::optional<Seek> resumed(const std::optional<Seek>& seek, double measured, Instant at, bool stepped)
{
    if (!overridden(seek, measured, at, false, stepped))
        return std::nullopt;
    return Seek{seek->position, std::max(seek->at, at), seek->rate};
}

} // namespace SeekTrust
