#pragma once

// Where the highlight, the scroll and the side fades of one typeset line stand, in points.
// The line is `natural` wide and drawn in a view `width` wide; the highlight is a mask whose lit
// part ends in a soft ramp `edge` wide, over a dimmed rest.
struct SweepShape {
    double natural = 0;
    double width = 0;
    double edge = 26;
    double fadeWidth = 24;
    bool follows = true;

    static constexpr double dimAlpha = 0.38;
    // An overflowing line starts to scroll once its sung point passes this share of the view.
    static constexpr double scrollStart = 0.65;
    static constexpr double maximumFadeFraction = 0.08;

    bool operator==(const SweepShape&) const = default;

    // Only a following line scrolls and fades at its sides when it is wider than the view.
    bool overflows() const { return follows && natural > width; }
    double visible() const { return overflows() ? width : natural; }
    double hidden() const { return natural - visible(); }
    // Full mask width: lit part, ramp and dim part, each as long as the line plus an edge.
    double maskWidth() const { return 2 * (natural + edge) + edge; }
    // The side fades' share of the view width.
    double fadeFraction() const;

    // The mask's left end in the line's coordinates. With karaoke off the line is always lit.
    double maskLeft(double progress, bool karaoke) const;
    // Where the fully lit part ends; the ramp down to the dim alpha follows over `edge`.
    double litEnd(double maskLeft) const { return maskLeft + natural + edge; }
    // How far an overflowing line has scrolled left (zero or negative).
    double shift(double progress) const;
    // The side fades open only while text is hidden on that side by more than half a point.
    bool fadesLeft(double shift) const { return overflows() && shift < -0.5; }
    bool fadesRight(double shift) const { return overflows() && hidden() + shift > 0.5; }
};
