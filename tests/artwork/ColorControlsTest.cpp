/*
 * Checks the colour adjustment first as arithmetic on one colour, then on a whole image. The
 * parameterised cases pin saturation, brightness and contrast separately against hand-worked
 * results, then the backdrop preset that combines them. The image test takes its expected colour
 * from the same arithmetic, so what it adds is how pixels are unpacked, weighted by alpha and
 * stored.
 */
#include "ColorControls.h"

#include <gtest/gtest.h>

using Artwork::ColorControls;

namespace {

struct ControlsCase {
    const char* name;
    std::array<float, 3> in;
    ColorControls controls;
    std::array<float, 3> expected;
};

class ColorControlsMaths : public ::testing::TestWithParam<ControlsCase> {};

} // namespace

TEST_P(ColorControlsMaths, AdjustsOneColour)
{
    const ControlsCase& c = GetParam();
    const std::array<float, 3> out = Artwork::adjusted(c.in, c.controls);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(out[i], c.expected[i], 1e-6) << "channel " << i;
}

// Controls are listed as saturation, brightness, contrast. The "backdrop" result is the saturation
// 1.55 result less 0.04; with those values pure red would reach 0.2126 + 1.55 × 0.7874 − 0.04 ≈
// 1.39 and the other channels would fall below 0, so both ends must clamp.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorControlsMaths,
    ::testing::Values(
        ControlsCase{"identity", {0.3f, 0.6f, 0.9f}, {}, {0.3f, 0.6f, 0.9f}},
        ControlsCase{"greyKeepsUnderSaturation", {0.5f, 0.5f, 0.5f}, {1.55, 0, 1}, {0.5f, 0.5f, 0.5f}},
        // luma of (0.6, 0.4, 0.4) is 0.44252
        ControlsCase{"saturationExtrapolatesFromLuma", {0.6f, 0.4f, 0.4f}, {1.55, 0, 1}, {0.686614f, 0.376614f, 0.376614f}},
        ControlsCase{"zeroSaturationGivesLuma", {1, 0, 0}, {0, 0, 1}, {0.2126f, 0.2126f, 0.2126f}},
        ControlsCase{"brightnessAddsToEachChannel", {0.5f, 0.25f, 0.04f}, {1, -0.04, 1}, {0.46f, 0.21f, 0}},
        ControlsCase{"contrastScalesDistanceFromHalf", {0.75f, 0.5f, 0.4f}, {1, 0, 2}, {1, 0.5f, 0.3f}},
        ControlsCase{"backdropClampsAVividRed", {1, 0, 0}, Artwork::backdropColorControls, {1, 0, 0}},
        ControlsCase{"backdrop",
                     {0.6f, 0.4f, 0.4f},
                     Artwork::backdropColorControls,
                     {0.646614f, 0.336614f, 0.336614f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorControls, WorkOnUnpremultipliedColourAndKeepAlpha)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(153, 102, 102, 128));
    // A fully transparent pixel has no colour to recover by dividing by alpha; it must come out as
    // exact zeros, not NaN.
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    const QImage out = Artwork::applyColorControls(image, Artwork::backdropColorControls);
    ASSERT_EQ(out.format(), QImage::Format_RGBA32FPx4_Premultiplied);
    const auto* px = reinterpret_cast<const float*>(out.constScanLine(0));
    const float alpha = 128 / 255.0f;
    EXPECT_NEAR(px[3], alpha, 1e-6);
    const std::array<float, 3> expected = Artwork::adjusted({0.6f, 0.4f, 0.4f}, Artwork::backdropColorControls);
    // The output is premultiplied, so alpha is divided out before comparing with the plain colour.
    for (size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(px[c] / alpha, expected[c], 2e-3);
    for (int c = 4; c < 8; ++c)
        EXPECT_EQ(px[c], 0.0f);
}
