/*
 * Tests the geometry of the sweep that lights a lyric line as it is sung. A shape holds the line's
 * fixed measures, a pose is where mask, scroll and side fades stand at one progress, and the
 * slices approximate the resulting alpha with stretches of constant value. The tests follow that
 * order: first the alpha and scroll from shape and pose, then interpolation between sampled poses,
 * then the slices against the exact alpha.
 */
#include "AlphaSlices.h"
#include "SweepPose.h"
#include "SweepShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double n = 200; // a line 200 points wide
constexpr double e = 26;

// The alpha the slices give at x: the slice that covers it, or 0 where none does.
double slicedAlphaAt(const AlphaSlices& slices, double x)
{
    // Each slice includes its left end and excludes its right, so a point on a shared edge belongs
    // to the slice on its right.
    for (std::size_t i = 0; i < slices.count; ++i)
        if (x >= slices.slices[i].x0 && x < slices.slices[i].x1)
            return slices.slices[i].alpha;
    return 0;
}

// Wraps the output parameter of sliceSweep so that a test can use the result in one expression.
AlphaSlices slicesOf(const SweepShape& shape, const SweepPose& pose)
{
    AlphaSlices slices;
    sliceSweep(shape, pose, slices);
    return slices;
}

TEST(SweepShape, HighlightLightsTheSungPartAndDimsTheRest)
{
    const SweepShape shape{.natural = n, .width = 400, .edge = e};
    struct Case {
        double progress;
        double x;
        double alpha;
    };
    // At progress p the lit part ends at (n+e)p − e and the dim part starts at (n+e)p.
    const Case cases[] = {
        {0, 1, SweepShape::dimAlpha},   {0, 199, SweepShape::dimAlpha},
        {1, 1, 1},                      {1, 199, 1},
        {0.5, 86, 1},                   {0.5, 114, SweepShape::dimAlpha},
        {0.5, 199, SweepShape::dimAlpha},
    };
    // With n = 200 and e = 26, progress 0.5 lights up to 113 − 26 = 87 and dims from 113, so 86
    // and 114 lie just outside the ramp. At progress 0 the ramp lies wholly left of the line, and
    // at 1 wholly right of it.
    for (const Case& c : cases) {
        const SweepPose pose = sweepPose(shape, c.progress, true);
        EXPECT_NEAR(sweepAlphaAt(shape, pose, c.x), c.alpha, 1e-9) << "progress " << c.progress << " at " << c.x;
    }
    // Half-way along the ramp the alpha is half-way between lit and dim.
    const SweepPose half = sweepPose(shape, 0.5, true);
    EXPECT_NEAR(sweepAlphaAt(shape, half, (n + e) / 2 - e / 2), (1 + SweepShape::dimAlpha) / 2, 1e-9);
}

TEST(SweepShape, KaraokeOffLightsTheWholeLineButStillScrolls)
{
    const SweepShape shape{.natural = 600, .width = 300, .edge = e};
    const SweepPose pose = sweepPose(shape, 0.2, false);
    // With the highlight on, the dim part would start at 626 × 0.2 = 125.2 and leave 150 dim. The
    // point is also far from both ends, where the side fades could change the alpha.
    EXPECT_DOUBLE_EQ(sweepAlphaAt(shape, pose, 150), 1);
    EXPECT_DOUBLE_EQ(sweepPose(shape, 0.9, false).shift, -300);
}

TEST(SweepShape, OverflowingLineScrollsPastSixtyFivePercentAndStopsAtItsEnd)
{
    const SweepShape shape{.natural = 600, .width = 300, .edge = e};
    EXPECT_TRUE(shape.overflows());
    EXPECT_DOUBLE_EQ(shape.hidden(), 300);
    struct Case {
        double progress;
        double shift;
    };
    // The values fit 600p − 0.65 × 300, held within 0 … 300 and negated. Scrolling therefore
    // starts at p = 195 / 600 = 0.325; 0.5 gives 300 − 195 = 105, and 0.9 would give 345 but stops
    // at the hidden 300.
    const Case cases[] = {{0, 0}, {0.3, 0}, {0.325, 0}, {0.5, -105}, {0.9, -300}, {1, -300}};
    for (const Case& c : cases)
        EXPECT_NEAR(shape.shift(c.progress), c.shift, 1e-9) << c.progress;
}

TEST(SweepShape, SideFadesOpenOnlyWhereMoreThanHalfAPointIsHidden)
{
    const SweepShape shape{.natural = 600, .width = 300, .edge = e};
    // The left side hides as much as the shift, the right side what remains of the 300: at −299.4
    // that is 0.6 and fades, at −299.5 it is exactly 0.5 and does not.
    EXPECT_FALSE(shape.fadesLeft(-0.5));
    EXPECT_TRUE(shape.fadesLeft(-0.6));
    EXPECT_TRUE(shape.fadesRight(-299.4));
    EXPECT_FALSE(shape.fadesRight(-299.5));
    const SweepPose start = sweepPose(shape, 0, true);
    // A side alpha of 1 means no fade there, and 0 a fully open one. At the start text is hidden
    // on the right only, at the end on the left only.
    EXPECT_EQ(start.leftAlpha, 1);
    EXPECT_EQ(start.rightAlpha, 0);
    const SweepPose end = sweepPose(shape, 1, true);
    EXPECT_EQ(end.leftAlpha, 0);
    EXPECT_EQ(end.rightAlpha, 1);
}

TEST(SweepShape, FadeFractionIsCappedAtEightPercent)
{
    struct Case {
        double width;
        double fraction;
    };
    // The values fit 24 points as a share of the width, capped at 0.08: 24 / 600 = 0.04, while 24
    // / 200 = 0.12 is capped. Widths of 1 and less check that the cap also holds for tiny views.
    const Case cases[] = {{300, 0.08}, {200, 0.08}, {600, 0.04}, {1, 0.08}, {0.5, 0.08}};
    for (const Case& c : cases)
        EXPECT_NEAR((SweepShape{.natural = 900, .width = c.width}).fadeFraction(), c.fraction, 1e-12) << c.width;
}

TEST(SweepShape, NarrowOrNonFollowingLinesNeitherScrollNorFade)
{
    const SweepShape narrow{.natural = 200, .width = 300};
    const SweepShape still{.natural = 600, .width = 300, .follows = false};
    // One line fits its view and the other is too long but has following turned off; both must
    // stay unshifted with their sides fully opaque.
    for (const SweepShape& shape : {narrow, still}) {
        EXPECT_FALSE(shape.overflows());
        EXPECT_EQ(shape.shift(0.9), 0);
        const SweepPose pose = sweepPose(shape, 0.9, true);
        EXPECT_EQ(pose.leftAlpha, 1);
        EXPECT_EQ(pose.rightAlpha, 1);
    }
}

TEST(SweepPose, InterpolatesLinearlyBetweenSamplesAndHoldsTheLast)
{
    // At 30 samples a second pose i belongs to i / 30 seconds, so 0.5 / 30 falls half-way between
    // the first two and yields the mean of each field. Times before the first or after the last
    // pose take the nearest one, and an empty list gives a default pose.
    const std::vector<SweepPose> poses{{0, 0, 1, 0}, {30, -3, 0, 1}, {60, -6, 0, 1}};
    EXPECT_EQ(poseAt(poses, 30, -1), poses[0]);
    const SweepPose between = poseAt(poses, 30, 0.5 / 30);
    EXPECT_DOUBLE_EQ(between.maskLeft, 15);
    EXPECT_DOUBLE_EQ(between.shift, -1.5);
    EXPECT_DOUBLE_EQ(between.leftAlpha, 0.5);
    EXPECT_DOUBLE_EQ(between.rightAlpha, 0.5);
    EXPECT_EQ(poseAt(poses, 30, 10), poses[2]);
    EXPECT_EQ(poseAt({}, 30, 1), SweepPose{});
}

TEST(AlphaSlices, SlicesFollowTheCombinedAlphaAcrossTheLine)
{
    struct Case {
        const char* name;
        SweepShape shape;
        double progress;
    };
    // The scrolled case stands at −(450 − 195) = −255 and so hides text on both sides; at progress
    // 0.1 the shift is still 0 and only the right side fades.
    const Case cases[] = {
        {"narrow line half sung", {.natural = 200, .width = 400, .edge = 26}, 0.5},
        {"narrow line unsung", {.natural = 200, .width = 400, .edge = 26}, 0},
        {"overflowing line scrolled", {.natural = 900, .width = 300, .edge = 26}, 0.5},
        {"overflowing line at its start", {.natural = 900, .width = 300, .edge = 26}, 0.1},
    };
    for (const Case& c : cases) {
        const SweepPose pose = sweepPose(c.shape, c.progress, true);
        const AlphaSlices slices = slicesOf(c.shape, pose);
        // Asserted rather than expected because the checks below index the first and last slice,
        // and count − 1 would wrap around at zero.
        ASSERT_GT(slices.count, 0u) << c.name;
        ASSERT_LE(slices.count, AlphaSlices::capacity) << c.name;
        // Slices tile the drawn span without gaps or overlaps.
        for (std::size_t i = 1; i < slices.count; ++i)
            EXPECT_DOUBLE_EQ(slices.slices[i].x0, slices.slices[i - 1].x1) << c.name;
        // An overflowing line is sliced across the view, 0 to its width; a line that fits is
        // sliced across its own text, from the shift on.
        const double from = c.shape.overflows() ? 0 : pose.shift;
        const double to = c.shape.overflows() ? c.shape.width : pose.shift + c.shape.natural;
        EXPECT_DOUBLE_EQ(slices.slices[0].x0, from) << c.name;
        EXPECT_DOUBLE_EQ(slices.slices[slices.count - 1].x1, to) << c.name;
        // Stepping follows the true alpha within one slice's change of the ramp.
        const double tolerance = (1 - SweepShape::dimAlpha) * AlphaSlices::rampSliceWidth / c.shape.edge + 0.07;
        for (double x = from + 0.25; x < to; x += 0.5)
            EXPECT_NEAR(slicedAlphaAt(slices, x), sweepAlphaAt(c.shape, pose, x), tolerance) << c.name << " at " << x;
    }
}

TEST(AlphaSlices, ConstantStretchesTakeOneSliceEach)
{
    const SweepShape shape{.natural = 200, .width = 400, .edge = 26};
    EXPECT_EQ(slicesOf(shape, sweepPose(shape, 0, true)).count, 1u);
    EXPECT_EQ(slicesOf(shape, sweepPose(shape, 1, true)).count, 1u);
    // Lit stretch, the ramp in 1.5-point steps, the dim stretch.
    const std::size_t rampSlices = std::size_t(std::ceil(26 / AlphaSlices::rampSliceWidth));
    // At 0.5 the ramp runs from 87 to 113, inside the line, so both constant stretches exist: 26 /
    // 1.5 rounds up to 18 slices, 20 in all.
    EXPECT_EQ(slicesOf(shape, sweepPose(shape, 0.5, true)).count, rampSlices + 2);
}

} // namespace
