#include "DriftPose.h"

#include <algorithm>
#include <cmath>

namespace {

// The platform's ease-in-ease-out: a cubic Bézier through (0.42, 0) and (0.58, 1).
double easeInOut(double x)
{
    // Solve the curve's x(t) = x by bisection; its y(t) is then the eased value.
    double lo = 0, hi = 1, t = x;
    for (int i = 0; i < 30; ++i) {
        t = (lo + hi) / 2;
        const double u = 1 - t;
        const double xt = 3 * u * u * t * 0.42 + 3 * u * t * t * 0.58 + t * t * t;
        (xt < x ? lo : hi) = t;
    }
    const double u = 1 - t;
    return 3 * u * t * t + t * t * t;
}

} // namespace

DriftPose driftPose(double seconds)
{
    const double cycle = std::fmod(std::max(seconds, 0.0), 2 * DriftPose::halfPeriod);
    const double leg = cycle <= DriftPose::halfPeriod ? cycle : 2 * DriftPose::halfPeriod - cycle;
    const double k = easeInOut(leg / DriftPose::halfPeriod);
    return {1.05 + (1.35 - 1.05) * k, -0.17 + (0.24 + 0.17) * k, QPointF(50 * k, -10 * k)};
}
