/*
 * Computes how the three gap dots fill, swell and how wide their row gets, from progress and text
 * scale alone.
 */
#include "GapDots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::array<GapDot, 3> gapDots(double progress)
{
    std::array<GapDot, 3> dots;
    for (int i = 0; i < 3; ++i) {
        const double f = std::min(std::max(3 * progress - i, 0.0), 1.0);
        dots[i] = {0.25 + 0.75 * f, 0.8 + 0.3 * f, 0.9 * f};
    }
    return dots;
}

double gapPulse(double progress) { return 1 + 0.08 * std::sin(10 * std::numbers::pi * progress); }

GapDotsRow gapDotsRow(double ui)
{
    return {10 * ui, 9 * ui, 6 * ui};
}

double GapDotsRow::width() const
{
    // Both must match the peaks of gapDots() (0.8 + 0.3) and gapPulse() (1 + 0.08).
    constexpr double fullScale = 1.1;
    constexpr double widestSwell = 1.08;
    return std::ceil((centre(2) + diameter / 2 * fullScale + glowRadius) * widestSwell) + 1;
}
