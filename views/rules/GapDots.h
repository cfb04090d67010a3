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

// The row's sizes at a text scale `ui`: the dots, the space between them and the glow around a
// filled dot.
struct GapDotsRow {
    double diameter = 10;
    double spacing = 9;
    double glowRadius = 6;

    // Dot i's centre from the row's left end, before the swell.
    double centre(int i) const { return glowRadius + diameter / 2 + i * (diameter + spacing); }
    // What the row covers at its widest: swollen at its most, its last dot full and glowing.
    double width() const;
};

GapDotsRow gapDotsRow(double ui);
