/*
 * Computes mask position, scroll and fade share from the line's measurements.
 */
#include "SweepShape.h"

#include <algorithm>

double SweepShape::fadeFraction() const
{
    const double fraction = width <= 1 ? fadeWidth : fadeWidth / width;
    return std::min(fraction, maximumFadeFraction);
}

double SweepShape::maskLeft(double progress, bool karaoke) const
{
    // At progress 0 with karaoke, litEnd is -edge, so the ramp finishes exactly at the text's
    // start.
    const double travel = karaoke ? progress - 1 : 0;
    return (natural + edge) * travel - edge;
}

double SweepShape::shift(double progress) const
{
    const double d = hidden();
    if (d <= 0)
        return 0;
    return -std::clamp(natural * progress - scrollStart * visible(), 0.0, d);
}
