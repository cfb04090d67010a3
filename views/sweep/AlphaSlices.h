#pragma once

#include "SweepPose.h"

#include <array>
#include <cstddef>

// The line is drawn as vertical slices of its typeset image, each at one opacity: together they
// make the highlight's soft ramp and the side fades without a shader, so every scene-graph
// backend draws them alike. Where the alpha is constant one slice covers the whole stretch;
// where it varies, slices at most `rampSliceWidth` wide follow it.
struct AlphaSlice {
    double x0 = 0;       // left end in the view, points
    double x1 = 0;       // right end in the view, points
    double alpha = 0;    // at the slice's middle: the side fades' times the highlight's
    bool steady = false; // the whole stretch has this one alpha
    double lit = 1;      // how far the highlight lights the slice, from 0 (still to sing) to 1 (sung)
    double fade = 1;     // the side fades' alpha alone

    bool operator==(const AlphaSlice&) const = default;
};

struct AlphaSlices {
    static constexpr double rampSliceWidth = 1.5;
    static constexpr int slicesPerStretchLimit = 20;
    static constexpr std::size_t capacity = 8 * slicesPerStretchLimit;

    std::array<AlphaSlice, capacity> slices;
    std::size_t count = 0;
};

// The combined alpha of highlight and side fades at `x` in the view.
double sweepAlphaAt(const SweepShape& shape, const SweepPose& pose, double x);

// Fills `out` with the slices that draw the line's glyphs at `pose`. Allocates nothing.
void sliceSweep(const SweepShape& shape, const SweepPose& pose, AlphaSlices& out);

// Fills `out` with the slices that draw what lies under the glyphs (their outline and shadow),
// which the highlight never lights: only the side fades change their alpha. Allocates nothing.
void sliceFades(const SweepShape& shape, const SweepPose& pose, AlphaSlices& out);
