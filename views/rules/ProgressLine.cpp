/*
 * Computes a fill width, replacing NaN before std::clamp, which would pass it on.
 */
#include "ProgressLine.h"

#include <algorithm>
#include <cmath>

double progressFillWidth(double progress, double width, double height)
{
    const double p = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    return std::max(p * width, height);
}
