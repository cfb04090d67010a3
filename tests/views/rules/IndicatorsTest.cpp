/*
 * Checks the numbers behind the dots of an instrumental gap, the progress line and the springs of
 * animations. Dots, pulse and fill width are compared with tables that include progress outside 0
 * to 1. The dots' row and the springs are checked through relations that must hold at several
 * scales and response times, so their constants can't drift apart unnoticed.
 */
#include "GapDots.h"
#include "ProgressLine.h"
#include "Springs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The two ends of a dot's range, as opacity, scale and glow.
constexpr GapDot empty{0.25, 0.8, 0};
constexpr GapDot full{1, 1.1, 0.9};

void expectDot(const GapDot& actual, const GapDot& expected)
{
    EXPECT_DOUBLE_EQ(actual.opacity, expected.opacity);
    EXPECT_DOUBLE_EQ(actual.scale, expected.scale);
    EXPECT_DOUBLE_EQ(actual.glow, expected.glow);
}

} // namespace

TEST(GapDots, FillOneThirdOfTheGapEach)
{
    // At 0.5 the first third is over and the second dot is halfway through its own: (0.5 − 1/3) ×
    // 3 = 0.5. Each value is then the middle of its range, such as (0.25 + 1) / 2 = 0.625.
    // Progress below 0 or above 1 gives the same dots as the nearer end.
    const struct {
        double progress;
        std::array<GapDot, 3> dots;
    } cases[] = {{0, {empty, empty, empty}},
                 {0.5, {full, GapDot{0.625, 0.95, 0.45}, empty}},
                 {1, {full, full, full}},
                 {-0.2, {empty, empty, empty}},
                 {1.3, {full, full, full}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        const std::array<GapDot, 3> dots = gapDots(c.progress);
        for (int i = 0; i < 3; ++i)
            expectDot(dots[i], c.dots[i]);
    }
}

TEST(GapDots, PulseSwellsFiveTimesOverAGap)
{
    // Five swells make a period of 0.2: the peak comes a quarter in, at 0.05, and the trough at
    // 0.15. 0.85 is four periods later than 0.05. Both ends rest at 1.
    const struct {
        double progress;
        double pulse;
    } cases[] = {{0, 1}, {0.05, 1.08}, {0.15, 0.92}, {0.85, 1.08}, {0.95, 0.92}, {1, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(gapPulse(c.progress), c.pulse, 1e-12) << c.progress;
}

TEST(GapDots, TheRowCoversItsWidestSwellAndNoMore)
{
    for (const double ui : {0.6, 1.0, 2.6}) {
        const GapDotsRow row = gapDotsRow(ui);
        EXPECT_DOUBLE_EQ(row.diameter, 10 * ui);
        EXPECT_DOUBLE_EQ(row.centre(1) - row.centre(0), 19 * ui);
        // The last dot full (scale 1.1) with its glow, the row swollen by 8 %.
        const double widest = (row.centre(2) + 5.5 * ui + 6 * ui) * 1.08;
        EXPECT_GE(row.width(), widest) << ui;
        EXPECT_LE(row.width(), widest + 2) << ui;
    }
}

TEST(ProgressLine, FillIsNeverNarrowerThanItsHeight)
{
    // For a width of 200 and a height of 3, progress 0.01 would fill 2 and is raised to 3. NaN
    // needs its own row, because it compares false with everything and can slip through a plain
    // clamp.
    const struct {
        double progress;
        double fill;
    } cases[] = {{0, 3}, {0.01, 3}, {0.5, 100}, {1, 200}, {1.5, 200}, {-1, 3}, {std::numeric_limits<double>::quiet_NaN(), 3}};
    for (const auto& c : cases)
        EXPECT_EQ(progressFillWidth(c.progress, 200, 3), c.fill) << c.progress;
}

TEST(Springs, KeepTheDesignedPeriodAndDamping)
{
    static_assert(springFor(0.3, 1).stiffness > 0, "usable in constant expressions");
    for (const double response : {0.3, 0.38, 0.55}) {
        SCOPED_TRACE(response);
        const Spring critical = springFor(response, 1);
        // With a mass of 1 the angular frequency is √stiffness, so this is the undamped period.
        // Half the damping ratio halves 2·√k to √k.
        EXPECT_DOUBLE_EQ(2 * std::numbers::pi / std::sqrt(critical.stiffness), response);
        EXPECT_DOUBLE_EQ(critical.damping, 2 * std::sqrt(critical.stiffness)); // critical: c = 2·√(k·m)
        EXPECT_DOUBLE_EQ(springFor(response, 0.5).damping, std::sqrt(critical.stiffness));
    }
}

// The curve runs over a share of the settling time, so one shape fits all responses and only the
// duration differs. For 0.38 s, ω is 2π / 0.38 ≈ 16.53, and 9.23 / 16.53 gives about 0.558 s.
TEST(Springs, OneEasingCurveServesEveryCriticallyDampedSpring)
{
    EXPECT_DOUBLE_EQ(criticallyDampedEasing(0), 0);
    EXPECT_DOUBLE_EQ(criticallyDampedEasing(1), 1);
    // Settled within 0.1 %: (1 + k)·e^(−k) at the end of the curve's time.
    EXPECT_NEAR((1 + springSettleOmegaTimes) * std::exp(-springSettleOmegaTimes), 0.001, 1e-5);
    for (double u = 0.05; u < 1; u += 0.05)
        EXPECT_GT(criticallyDampedEasing(u), criticallyDampedEasing(u - 0.05)) << "no overshoot, no way back";
    // The response of 0.38 s of a line change settles in about 0.56 s.
    EXPECT_NEAR(settleSeconds(springFor(0.38, 1)), 0.558, 0.001);
}
