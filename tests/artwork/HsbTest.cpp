/*
 * Checks the conversion from RGB to HSB against known values and then converts the result back.
 * Hue is a fraction of a full turn, so green is 1/3 and blue 2/3. Each case runs both directions,
 * which means a failure on the way back may stem from the first step.
 */
#include "Hsb.h"

#include <gtest/gtest.h>

using Artwork::Hsb;

namespace {

struct HsbCase {
    const char* name;
    double red, green, blue;
    Hsb expected;
};

class HsbConversion : public ::testing::TestWithParam<HsbCase> {};

} // namespace

TEST_P(HsbConversion, MatchesTheHsbModelAndRoundTrips)
{
    const HsbCase& c = GetParam();
    const Hsb hsb = Artwork::toHsb(c.red, c.green, c.blue);
    EXPECT_NEAR(hsb.hue, c.expected.hue, 1e-9);
    EXPECT_NEAR(hsb.saturation, c.expected.saturation, 1e-9);
    EXPECT_NEAR(hsb.brightness, c.expected.brightness, 1e-9);
    const QColor back = Artwork::fromHsb(hsb);
    // The colour must be stored as RGB, not as HSV. QColor keeps 16-bit components, hence the
    // wider tolerance below.
    EXPECT_EQ(back.spec(), QColor::Rgb);
    EXPECT_NEAR(back.redF(), c.red, 1e-4);
    EXPECT_NEAR(back.greenF(), c.green, 1e-4);
    EXPECT_NEAR(back.blueF(), c.blue, 1e-4);
    EXPECT_EQ(back.alphaF(), 1.0f);
}

// Violet has blue as its maximum and a spread of 0.5, so its hue is (4 + 0.1 / 0.5) / 6 = 0.7.
// Pink gives −0.5 / 6, which must wrap to just below 1. Greys have no hue and are expected to
// report 0.
INSTANTIATE_TEST_SUITE_P(Colours, HsbConversion,
                         ::testing::Values(HsbCase{"black", 0, 0, 0, {0, 0, 0}},
                                           HsbCase{"white", 1, 1, 1, {0, 0, 1}},
                                           HsbCase{"grey", 0.5, 0.5, 0.5, {0, 0, 0.5}},
                                           HsbCase{"red", 1, 0, 0, {0, 1, 1}},
                                           HsbCase{"green", 0, 1, 0, {1.0 / 3, 1, 1}},
                                           HsbCase{"blue", 0, 0, 1, {2.0 / 3, 1, 1}},
                                           HsbCase{"violet", 0.55, 0.45, 0.95, {0.7, 0.5 / 0.95, 0.95}},
                                           HsbCase{"pinkJustBelowFullCircle", 1, 0, 0.5, {1 - 0.5 / 6, 1, 1}},
                                           HsbCase{"darkOrange", 0.4, 0.2, 0, {1.0 / 12, 1, 0.4}}),
                         [](const auto& info) { return std::string(info.param.name); });
