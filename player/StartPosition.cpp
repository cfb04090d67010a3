/*
 * Projects a claimed position forward to the time of a later reading and compares the two.
 */
#include "StartPosition.h"

#include <cmath>

namespace StartPosition {

bool believedAtOnce(double position)
{
    return !(position > farFromStart);
}

Verdict judge(const PositionClaim& claim, double measured, Instant sampledAt, bool playing)
{
    const double elapsed = (sampledAt - claim.at).count();
    const double expected = claim.position + (playing ? claim.rate * std::max(0.0, elapsed) : 0);
    // Negated so that a NaN reading is refuted. A claim of 100 s at rate 1 expects 102 two seconds
    // later, so 103.4 confirms it.
    if (!(std::abs(measured - expected) <= agreement))
        return Verdict::refuted;
    return elapsed >= confirmationAge ? Verdict::confirmed : Verdict::pending;
}

} // namespace StartPosition
