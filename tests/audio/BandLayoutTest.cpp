/*
 * Checks which spectrum bins each band covers at several sample rates. A bin is rate / 1024 wide
 * and ranges are half-open, so {1, 2} is bin 1 alone. The first test pins exact ranges, and the
 * second checks the limits that code summing over the bands can rely on.
 */
#include "BandLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BandCase {
    float rate;
    int band;
    BandLayout::BinRange bins;
};

class BandLayoutTest : public testing::TestWithParam<BandCase> {};

TEST_P(BandLayoutTest, BandCoversItsBins)
{
    const BandCase c = GetParam();
    EXPECT_EQ(BandLayout::build(c.rate)[c.band], c.bins) << "band " << c.band << " at " << c.rate << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Rates, BandLayoutTest,
                         testing::Values(
                             // At 48 kHz the lowest bands share bins 1 to 3 (bin 0, DC, is never used).
                             BandCase{48000, 0, {1, 2}}, BandCase{48000, 4, {1, 2}}, BandCase{48000, 5, {2, 3}},
                             BandCase{48000, 6, {2, 3}}, BandCase{48000, 7, {3, 4}}, BandCase{48000, 8, {3, 4}},
                             BandCase{48000, 12, {7, 9}}, BandCase{48000, 24, {69, 82}}, BandCase{48000, 31, {248, 298}},
                             BandCase{44100, 31, {270, 325}},
                             // At 8 kHz a bin is 7.8 Hz wide, so 40 Hz falls in bin 5.
                             BandCase{8000, 0, {5, 6}}),
                         [](const testing::TestParamInfo<BandCase>& info) {
                             // The cast drops the decimals: test names may not contain a point.
                             return "band" + std::to_string(info.param.band) + "At" + std::to_string(int(info.param.rate)) + "Hz";
                         });

TEST(BandLayout, EveryBandIsNonEmptyAndInRange)
{
    for (const float rate : {8000.0f, 22050.0f, 44100.0f, 48000.0f, 96000.0f, 192000.0f}) {
        for (const BandLayout::BinRange bins : BandLayout::build(rate)) {
            // Bin 0 stays out and the exclusive end is at most 511. Low rates strain the upper
            // limit: band 31 reaches about 14 kHz at 48 kHz, far above the 4 kHz that an 8 kHz
            // stream can hold.
            EXPECT_GE(bins.lo, 1);
            EXPECT_LT(bins.lo, bins.hi);
            EXPECT_LE(bins.hi, 511);
        }
    }
}

} // namespace
