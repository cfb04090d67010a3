/*
 * Checks the arithmetic of the beat bars without drawing anything: how many bars a width gets,
 * then their position, height and opacity, then the reuse of the output vector. Bars are 2 wide
 * with a gap of 2.5 throughout, so an area 30 wide gives the seven bars that most expectations
 * count on.
 */
#include "BeatBarsGeometry.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Bands = std::array<float, 32>;

Bands filled(float level)
{
    Bands bands;
    bands.fill(level);
    return bands;
}

std::vector<BeatBar> layout(const Bands& bands, float beat, bool kick, QSizeF area)
{
    std::vector<BeatBar> bars;
    layoutBeatBars(bands, beat, kick, area, 2, 2.5, bars);
    return bars;
}

struct HeightCase {
    const char* name;
    float level;
    float beat;
    bool kick;
    QSizeF area;
    double height;
    double opacity;
};

} // namespace

TEST(BeatBars, CountWhatFitsButAtLeastFour)
{
    // n bars need 4.5·n − 2.5: eight need exactly 33.5, so 33.4 still gives seven. Below four
    // bars' room, even at zero or negative width, the count stays four.
    const struct {
        double width;
        int count;
    } cases[] = {{30, 7}, {33.4, 7}, {33.5, 8}, {10, 4}, {0, 4}, {-5, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(beatBarCount(c.width, 2, 2.5), c.count) << c.width;
}

// Opacity is 0.32 + 0.68·v, untouched by the kick. Half with the kick: 0.55·40·1.18 = 25.96 high.
TEST(BeatBars, HeightsFollowTheLevelsWithinTheArea)
{
    // Heights are (0.9·v + 0.1)·H·boost, boost 1 + 0.18·beat with the kick, within [bar width, H].
    for (const HeightCase& c : {HeightCase{"silent", 0, 0, true, {30, 40}, 4, 0.32},
                                HeightCase{"silent and low: the bar width", 0, 0, true, {30, 10}, 2, 0.32},
                                HeightCase{"half without the kick", 0.5, 1, false, {30, 40}, 22, 0.66},
                                HeightCase{"half with the kick", 0.5, 1, true, {30, 40}, 25.96, 0.66},
                                HeightCase{"full with the kick: clamped", 1, 1, true, {30, 40}, 40, 1}}) {
        SCOPED_TRACE(c.name);
        const std::vector<BeatBar> bars = layout(filled(c.level), c.beat, c.kick, c.area);
        ASSERT_EQ(bars.size(), 7u);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_DOUBLE_EQ(bars[i].x, 4.5 * double(i));
            EXPECT_EQ(bars[i].width, 2);
            EXPECT_NEAR(bars[i].height, c.height, 1e-5);
            EXPECT_NEAR(bars[i].y, (c.area.height() - c.height) / 2, 1e-5);
            EXPECT_NEAR(bars[i].opacity, c.opacity, 1e-6);
        }
    }
}

TEST(BeatBars, StretchTheBandsFromLowestToHighest)
{
    // Each band's level is its index over 31, so a bar's opacity tells which band it sampled: bar
    // 3 reads band 15.5, level 0.5, opacity 0.66.
    Bands ramp;
    for (std::size_t k = 0; k < ramp.size(); ++k)
        ramp[k] = float(k) / 31;
    // Seven bars sit at bands 0, 5.17, 10.33, 15.5, 20.67, 25.83 and 31, interpolated between neighbours.
    const std::vector<BeatBar> bars = layout(ramp, 0, false, {30, 40});
    ASSERT_EQ(bars.size(), 7u);
    for (std::size_t i = 0; i < bars.size(); ++i)
        EXPECT_NEAR(bars[i].opacity, 0.32 + 0.68 * double(i) / 6, 1e-6) << i;
}

TEST(BeatBars, ReuseTheCallersStorage)
{
    std::vector<BeatBar> bars;
    // Room for 64 keeps seven bars from reallocating, so a changed address means the vector was
    // replaced. The second, narrower call must also drop the three surplus bars.
    bars.reserve(64);
    const BeatBar* storage = bars.data();
    layoutBeatBars(filled(0.3f), 0, true, {30, 40}, 2, 2.5, bars);
    layoutBeatBars(filled(0.6f), 0, true, {10, 40}, 2, 2.5, bars);
    EXPECT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars.data(), storage);
}
