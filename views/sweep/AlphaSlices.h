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
    double alpha = 0;    // at the slice's middle
    bool steady = false; // the whole stretch has this one alpha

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

// Fills `out` with the slices that draw the line at `pose`. Allocates nothing.
void sliceSweep(const SweepShape& shape, const SweepPose& pose, AlphaSlices& out);
