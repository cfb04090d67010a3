/*
 * Checks the sizes of the hover controls, which all derive from one control diameter, and the fade
 * that keeps text out from under them. Sizes are expressed through a unit of diameter / 34, so the
 * default control of 34 has unit 1. The fade is given as two fractions of the text's width.
 */
#include "HoverGeometry.h"

#include <gtest/gtest.h>

namespace {

struct GeometryCase {
    double control;
    double pillWidth, pillHeight, closeDiameter, closeSpacing, clusterWidth, glyphSize, playGlyphSize;
};

struct FadeCase {
    const char* name;
    bool hovering;
    double width, reserved, feather;
    FadeStops stops;
};

} // namespace

TEST(HoverGeometry, ScalesWithTheControlDiameter)
{
    // At 34 the pill is three buttons, two spacings of 2 and two paddings of 5: 102 + 4 + 10 =
    // 116. The cluster adds the close button and its spacing: 116 + 6 + 33 = 155. The close
    // diameter is cut to a whole number: 33 · 1.6 = 52.8 gives 52.
    for (const GeometryCase& c : {GeometryCase{34, 116, 44, 33, 6, 155, 13, 17},
                                  // A narrow bar: u ≈ 0.47, the spacing held at 4.
                                  GeometryCase{16, 52 + 160 / 34.0, 16 + 160 / 34.0, 15, 4, 71 + 160 / 34.0, 13 * 16 / 34.0,
                                               17 * 16 / 34.0},
                                  GeometryCase{54.4, 183.2, 70.4, 52, 10, 245.2, 20.8, 27.2}}) {
        SCOPED_TRACE(c.control);
        const HoverGeometry g = HoverGeometry::of(c.control);
        EXPECT_DOUBLE_EQ(g.unit, c.control / 34);
        EXPECT_EQ(g.button, c.control);
        EXPECT_EQ(g.buttonSpacing, 2);
        EXPECT_DOUBLE_EQ(g.pillPadding, 5 * c.control / 34);
        EXPECT_DOUBLE_EQ(g.pillWidth, c.pillWidth);
        EXPECT_DOUBLE_EQ(g.pillHeight, c.pillHeight);
        EXPECT_EQ(g.closeDiameter, c.closeDiameter);
        EXPECT_EQ(g.closeSpacing, c.closeSpacing);
        EXPECT_DOUBLE_EQ(g.clusterWidth, c.clusterWidth);
        EXPECT_DOUBLE_EQ(g.glyphSize, c.glyphSize);
        EXPECT_DOUBLE_EQ(g.playGlyphSize, c.playGlyphSize);
    }
}

TEST(HoverGeometry, DefaultIsTheDefaultControl)
{
    EXPECT_EQ(HoverGeometry{}, HoverGeometry::of(34));
}

TEST(HoverFade, KeepsTheReservedEndClear)
{
    // For 400 wide with 100 reserved and a feather of 40, the text is clear from 300 / 400 = 0.75
    // and opaque until 260 / 400 = 0.65. Stops that would be negative are held at 0.
    for (const FadeCase& c : {FadeCase{"not hovering", false, 300, 155, 24, {1, 1}},
                              FadeCase{"hovering", true, 400, 100, 40, {0.65, 0.75}},
                              FadeCase{"a feather longer than the free part", true, 400, 300, 200, {0, 0.25}},
                              FadeCase{"reserved as wide as the text", true, 100, 100, 24, {0, 0}},
                              FadeCase{"reserved wider than the text", true, 100, 155, 24, {0, 0}},
                              FadeCase{"a width below 1 counts as 1", true, 0.5, 0.25, 0.5, {0.25, 0.75}}}) {
        SCOPED_TRACE(c.name);
        const FadeStops stops = hoverFadeStops(c.hovering, c.width, c.reserved, c.feather);
        EXPECT_DOUBLE_EQ(stops.opaqueUntil, c.stops.opaqueUntil);
        EXPECT_DOUBLE_EQ(stops.clearFrom, c.stops.clearFrom);
    }
}
