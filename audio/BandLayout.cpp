#include "BandLayout.h"

#include <algorithm>
#include <cmath>

namespace BandLayout {

Bands build(float sampleRate)
{
    // Single precision throughout, so the edges land in the same bins on every platform.
    const float binHz = sampleRate * 0.0009765625f;
    const float top = std::min(510.0f * binHz, 14000.0f);
    const float ratio = top / 40.0f;
    Bands bands;
    for (int b = 0; b < bandCount; ++b) {
        const float lowerEdge = 40.0f * std::pow(ratio, float(b) * 0.03125f);
        const float upperEdge = 40.0f * std::pow(ratio, float(b + 1) * 0.03125f);
        int lo = int(lowerEdge / binHz);
        if (lo < 2)
            lo = 1;
        lo = std::min(lo, 510);
        int hi = std::max(int(upperEdge / binHz), lo + 1);
        hi = std::min(hi, 511);
        bands[b] = {lo, hi};
    }
    return bands;
}

} // namespace BandLayout
