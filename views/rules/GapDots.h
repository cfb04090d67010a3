#pragma once

#include <array>

// One of the three gap dots: its white's opacity, its scale about its centre, and the opacity of
// its accent-coloured glow.
struct GapDot {
    double opacity = 0;
    double scale = 0;
    double glow = 0;

    bool operator==(const GapDot&) const = default;
};

// The dots at a progress of 0 … 1 through an instrumental gap: each fills over its third of it.
std::array<GapDot, 3> gapDots(double progress);

// The scale of the whole row: five slow swells over a gap.
double gapPulse(double progress);
