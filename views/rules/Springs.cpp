/*
 * Divides the critically damped curve by its value at the end, so progress 1 gives exactly 1.
 */
#include "Springs.h"

#include <cmath>

double criticallyDampedEasing(double progress)
{
    const double wt = springSettleOmegaTimes * progress;
    const double end = 1 - (1 + springSettleOmegaTimes) * std::exp(-springSettleOmegaTimes);
    return (1 - (1 + wt) * std::exp(-wt)) / end;
}

double settleSeconds(const Spring& spring)
{
    return springSettleOmegaTimes / std::sqrt(spring.stiffness);
}
