/*
 * Turns reported times into seconds fit for arithmetic: 215500 ms gives 215.5, while NaN or -1
 * gives 0.
 */
#include "TrackInfo.h"

#include <cmath>

double durationFromMilliseconds(double milliseconds)
{
    const double seconds = milliseconds / 1000;
    return std::isfinite(seconds) && seconds >= 0 ? seconds : 0;
}

double sanitizedPosition(double seconds)
{
    return std::isfinite(seconds) && seconds >= 0 ? seconds : 0;
}
