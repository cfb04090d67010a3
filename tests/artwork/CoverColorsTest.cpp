/*
 * Checks how an accent colour is chosen from a cover, in two stages. The first set of cases calls
 * the scoring and lifting rules directly on HSB values. The second runs whole generated covers
 * through Artwork::process and compares the accent and average brightness in the bundle, so it
 * also covers scaling, the choice between pixels and the fallback colour. A change to the rules in
 * the first set shifts the expected accents in the second.
 */
#include "Artwork.h"
#include "CoverColors.h"
#include "TestCovers.h"

#include <gtest/gtest.h>

using Artwork::Hsb;

namespace {

struct ScoreCase {
    const char* name;
    Hsb color;
    double score;
    Hsb lifted;
};

class AccentRules : public ::testing::TestWithParam<ScoreCase> {};

} // namespace

// Hue and brightness are compared almost exactly because lifting either passes them through or
// replaces them with a floor; saturation is multiplied, so it gets a small tolerance.
TEST_P(AccentRules, ScoreAndLift)
{
    const ScoreCase& c = GetParam();
    EXPECT_NEAR(Artwork::accentScore(c.color), c.score, 1e-12);
    const Hsb lifted = Artwork::liftedAccent(c.color);
    EXPECT_DOUBLE_EQ(lifted.hue, c.lifted.hue);
    EXPECT_NEAR(lifted.saturation, c.lifted.saturation, 1e-12);
    EXPECT_DOUBLE_EQ(lifted.brightness, c.lifted.brightness);
}

// The expected scores follow 0.7 × saturation + 0.3 × brightness, less 1 when brightness is below
// 0.2: "vivid" gives 0.56 + 0.27 = 0.83. Lifting raises saturation to at least 0.35, multiplies it
// by 1.1 and caps it at 1, so 0.35 becomes 0.385, and raises brightness to at least 0.85.
INSTANTIATE_TEST_SUITE_P(Colours, AccentRules,
                         ::testing::Values(ScoreCase{"vivid", {0.3, 0.8, 0.9}, 0.83, {0.3, 0.88, 0.9}},
                                           ScoreCase{"saturationCappedAtOne", {0.1, 0.95, 1}, 0.965, {0.1, 1, 1}},
                                           ScoreCase{"dullGetsTheSaturationFloor", {0.5, 0.35, 0.6}, 0.425, {0.5, 0.385, 0.85}},
                                           ScoreCase{"justAboveTheFloorIsScaled", {0.5, 0.36, 0.6}, 0.432, {0.5, 0.396, 0.85}},
                                           ScoreCase{"darkLosesOne", {0.6, 1, 0.19}, 0.7 + 0.057 - 1, {0.6, 1, 0.85}},
                                           ScoreCase{"brightnessTwoTenthsIsNotDark", {0.6, 1, 0.2}, 0.76, {0.6, 1, 0.85}},
                                           ScoreCase{"black", {0, 0, 0}, -1, {0, 0.385, 0.85}}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct CoverCase {
    const char* name;
    QImage cover;
    Hsb accent;
    double brightness;
    double brightnessTolerance = 1e-9; // covers with edges inside blur a little when scaled
};

class CoverOfKnownColour : public ::testing::TestWithParam<CoverCase> {};

// Both halves are 32 columns wide, so each colour carries half of the average brightness.
QImage halves(QColor left, QColor right)
{
    QImage image = TestCovers::solid(right, 64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixelColor(x, y, left);
    return image;
}

// The corner is 20 × 20 of 80 × 80 pixels, which is the 1/16 share the expected average relies on.
QImage greyWithAVividCorner()
{
    QImage image = TestCovers::solid(QColor(200, 200, 200), 80, 80);
    for (int y = 60; y < 80; ++y)
        for (int x = 60; x < 80; ++x)
            image.setPixelColor(x, y, QColor(0, 128, 255));
    return image;
}

} // namespace

TEST_P(CoverOfKnownColour, GivesItsAccentAndBrightness)
{
    const CoverCase& c = GetParam();
    const std::optional<ArtworkBundle> bundle = Artwork::process(c.cover);
    // Stops here when no bundle is returned, since the lines below dereference the optional.
    ASSERT_TRUE(bundle);
    const Hsb accent = Artwork::toHsb(bundle->accent);
    EXPECT_NEAR(accent.hue, c.accent.hue, 2e-3);
    EXPECT_NEAR(accent.saturation, c.accent.saturation, 1e-3);
    EXPECT_NEAR(accent.brightness, c.accent.brightness, 1e-4);
    EXPECT_EQ(bundle->accent.alphaF(), 1.0f);
    EXPECT_NEAR(bundle->brightness, c.brightness, c.brightnessTolerance);
}

// Brightness is the luma average: red and green halves give (0.2126 + 0.7152) / 2 = 0.4639. Dark
// blue scores about 0.7 + 0.05 − 1 = −0.25 and still wins over the fallback, whereas black at −1
// does not, so the start score must lie between those two.
INSTANTIATE_TEST_SUITE_P(
    Covers, CoverOfKnownColour,
    ::testing::Values(
        // Nothing beats the start score, so the violet fallback is lifted: saturation 0.5/0.95 × 1.1.
        CoverCase{"pureBlack", TestCovers::solid(Qt::black), {0.7, 0.55 / 0.95, 0.95}, 0},
        CoverCase{"pureWhite", TestCovers::solid(Qt::white), {0, 0.385, 1}, 1},
        CoverCase{"saturatedRed", TestCovers::solid(QColor(255, 0, 0)), {0, 1, 1}, 0.2126},
        CoverCase{"midGrey", TestCovers::solid(QColor(128, 128, 128)), {0, 0.385, 0.85}, 128 / 255.0},
        CoverCase{"darkBlueIsStillLiftedToLight", TestCovers::solid(QColor(0, 0, 40)), {2.0 / 3, 1, 0.85}, 0.0722 * 40 / 255},
        // Red and green score the same; the first pixel in reading order wins.
        CoverCase{"tieGoesToTheEarlierPixel", halves(QColor(255, 0, 0), QColor(0, 255, 0)), {0, 1, 1}, 0.4639, 0.005},
        CoverCase{"tieGoesToTheEarlierPixelSwapped", halves(QColor(0, 255, 0), QColor(255, 0, 0)), {1.0 / 3, 1, 1}, 0.4639, 0.005},
        // (0, 128, 255) has hue (4 − 128/255)/6; the average is 15/16 grey and 1/16 blue.
        CoverCase{"aVividCornerBeatsALargeDullArea", greyWithAVividCorner(), {(4 - 128 / 255.0) / 6, 1, 1}, 0.7622, 0.005}),
    [](const auto& info) { return std::string(info.param.name); });
