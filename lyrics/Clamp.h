#pragma once

#include <algorithm>

// 0 for negative values and NaN, 1 above 1.
inline double clamp01(double x)
{
    if (!(x >= 0))
        return 0;
    return std::min(x, 1.0);
}
