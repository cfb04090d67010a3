/*
 * Cuts a lyric line into vertical slices of one opacity each. `slice` gathers the places where the
 * alpha may bend, sorts them, and divides each stretch between two of them as finely as its alpha
 * needs. sliceSweep and sliceFades share it and differ only in whether the highlight counts. The
 * highlight is worked out in line coordinates and the side fades in view coordinates; `pose.shift`
 * leads from one to the other.
 */
#include "AlphaSlices.h"

#include <algorithm>
#include <cmath>

namespace {

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// How far the highlight lights the line at `lineX`: 1 where it is sung, 0 where it is still to
// sing, linearly in between along the ramp.
double litAt(const SweepShape& shape, const SweepPose& pose, double lineX)
{
    const double rampStart = shape.litEnd(pose.maskLeft);
    if (lineX <= rampStart)
        return 1;
    if (lineX >= rampStart + shape.edge || shape.edge <= 0)
        return 0;
    // With the ramp starting at 100 and an edge of 26, a point at 113 is lit 0.5.
    return 1 - (lineX - rampStart) / shape.edge;
}

double highlightAlpha(double lit)
{
    return lerp(SweepShape::dimAlpha, 1, lit);
}

// A line that fits has no fades. Otherwise the alpha climbs from `leftAlpha` at the view's left
// edge to 1 at `fade`, and falls to `rightAlpha` at the right edge; points outside the view take
// the edge's value.
double fadeAlpha(const SweepShape& shape, const SweepPose& pose, double x)
{
    if (!shape.overflows())
        return 1;
    const double fade = shape.fadeFraction() * shape.width;
    if (fade <= 0)
        return 1;
    if (x < fade)
        return lerp(pose.leftAlpha, 1, std::max(x, 0.0) / fade);
    if (x > shape.width - fade)
        return lerp(1, pose.rightAlpha, std::min((x - (shape.width - fade)) / fade, 1.0));
    return 1;
}

// Slices the line from its start to its end in the view, cut at the highlight's ramp when
// `highlighted` and at the side fades.
void slice(const SweepShape& shape, const SweepPose& pose, bool highlighted, AlphaSlices& out)
{
    out.count = 0;
    double from = pose.shift;
    double to = pose.shift + shape.natural;
    if (shape.overflows()) {
        from = std::max(from, 0.0);
        to = std::min(to, shape.width);
    }
    // Negated so that a NaN end returns here too, with `count` already 0.
    if (!(to > from))
        return;

    // Between two neighbouring breaks the alpha is either constant or follows a ramp.
    const double rampStart = shape.litEnd(pose.maskLeft) + pose.shift;
    const double fade = shape.overflows() ? shape.fadeFraction() * shape.width : 0;
    std::array<double, 6> breaks{from, to, rampStart, rampStart + shape.edge, fade, shape.width - fade};
    std::size_t breakCount = 2;
    // Entries 2 and 3 are the ramp's ends, 4 and 5 the fades' inner ends. Those strictly inside
    // the line are packed down in place, which is sound because `breakCount` never passes `i`.
    for (std::size_t i = 2; i < breaks.size(); ++i) {
        const bool counts = i < 4 ? highlighted : fade > 0;
        if (counts && breaks[i] > from && breaks[i] < to)
            breaks[breakCount++] = breaks[i];
    }
    // Insertion sort of at most six values: 0, 300, 100, 126, 24, 276 becomes 0, 24, 100, 126,
    // 276, 300.
    for (std::size_t i = 1; i < breakCount; ++i)
        for (std::size_t j = i; j > 0 && breaks[j - 1] > breaks[j]; --j)
            std::swap(breaks[j - 1], breaks[j]);

    const auto alphaAt = [&](double x) { return highlighted ? sweepAlphaAt(shape, pose, x) : fadeAlpha(shape, pose, x); };
    for (std::size_t i = 0; i + 1 < breakCount; ++i) {
        const double a = breaks[i];
        const double b = breaks[i + 1];
        if (!(b > a))
            continue;
        // Equal ends are not enough: where a rising fade overlaps the falling ramp, their product
        // can match at both ends and differ between them.
        const bool constant = alphaAt(a) == alphaAt(b) && alphaAt((a + b) / 2) == alphaAt(a);
        // A varying stretch of 26 gets ceil(26 / 1.5) = 18 slices; past 30 the count stays at 20
        // and the slices widen.
        const int pieces = constant ? 1 : std::clamp(int(std::ceil((b - a) / AlphaSlices::rampSliceWidth)), 1,
                                                      AlphaSlices::slicesPerStretchLimit);
        const double step = (b - a) / pieces;
        for (int k = 0; k < pieces && out.count < AlphaSlices::capacity; ++k) {
            const double x0 = a + step * k;
            // The last slice ends on `b` itself, so rounding leaves no gap before the next
            // stretch.
            const double x1 = k + 1 == pieces ? b : x0 + step;
            const double middle = (x0 + x1) / 2;
            const double lit = highlighted ? litAt(shape, pose, middle - pose.shift) : 1;
            out.slices[out.count++] = {x0, x1, alphaAt(middle), constant, lit, fadeAlpha(shape, pose, middle)};
        }
    }
}

} // namespace

double sweepAlphaAt(const SweepShape& shape, const SweepPose& pose, double x)
{
    return highlightAlpha(litAt(shape, pose, x - pose.shift)) * fadeAlpha(shape, pose, x);
}

void sliceSweep(const SweepShape& shape, const SweepPose& pose, AlphaSlices& out)
{
    slice(shape, pose, true, out);
}

void sliceFades(const SweepShape& shape, const SweepPose& pose, AlphaSlices& out)
{
    slice(shape, pose, false, out);
}
