#include "FloaterGeometry.h"
#include "ViewPrinters.h"

#include <gtest/gtest.h>

namespace {

struct GeometryCase {
    const char* name;
    FloaterLayout layout;
    QSizeF panel;
    double ui;
    ColumnWidths columns;
    bool hovering;
    FloaterGeometry geometry;
    friend void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }
};

class Geometry : public ::testing::TestWithParam<GeometryCase> {};

} // namespace

// The expected values follow from the metrics of each case: a bar 600 × 92 has padding 19, a
// thumbnail of 54, a gap of 13 and controls of 34 (a cluster 155 wide); a compact panel 300 × 60
// insets its text by 17 and has controls of 38 (a cluster of 172.18); a card 300 × 400 at scale 1
// has padding 22, a thumbnail of 56, a gap of 14 and a cluster of 155 by 44.
TEST_P(Geometry, PlacesTheBlocks)
{
    const GeometryCase& c = GetParam();
    const FloaterGeometry g = FloaterGeometry::of(c.layout, c.panel, c.ui, Metrics::of(c.layout, c.panel, c.ui), c.columns, c.hovering);
    const FloaterGeometry& e = c.geometry;
    EXPECT_EQ(g.showsThumb, e.showsThumb);
    EXPECT_NEAR(g.barRowX, e.barRowX, 1e-9);
    EXPECT_NEAR(g.textColumnWidth, e.textColumnWidth, 1e-9);
    EXPECT_NEAR(g.textVisibleWidth, e.textVisibleWidth, 1e-9);
    EXPECT_NEAR(g.cardWidth, e.cardWidth, 1e-9);
    EXPECT_NEAR(g.cardListHeight, e.cardListHeight, 1e-9);
    EXPECT_NEAR(g.cardHeaderVisibleWidth, e.cardHeaderVisibleWidth, 1e-9);
    EXPECT_NEAR(g.clusterTop, e.clusterTop, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, Geometry,
    ::testing::Values(
        // The column of 400 sits in the middle of the 495 beside the thumbnail: 19 + 47.5.
        GeometryCase{"bar", FloaterLayout::bar, {600, 92}, 1, {400, 520}, false,
                     {.showsThumb = true, .barRowX = 66.5, .textColumnWidth = 400, .textVisibleWidth = 400, .cardWidth = 520,
                      .cardListHeight = 0, .cardHeaderVisibleWidth = 520, .clusterTop = -1}},
        // Hovered, the text clears the cluster, its margin and half a gap (180.5) and is clipped
        // in the middle of the 50-point feather before that: at 394.5, 261 into the column.
        GeometryCase{"bar hovered", FloaterLayout::bar, {600, 92}, 1, {400, 520}, true,
                     {.showsThumb = true, .barRowX = 66.5, .textColumnWidth = 400, .textVisibleWidth = 261, .cardWidth = 520,
                      .cardListHeight = 0, .cardHeaderVisibleWidth = 359.5, .clusterTop = -1}},
        // Narrower than 340, a compact panel has no thumbnail: the column fills the 266 between
        // the insets.
        GeometryCase{"compact narrow", FloaterLayout::compact, {300, 60}, 1, {520, 520}, false,
                     {.showsThumb = false, .barRowX = 17, .textColumnWidth = 266, .textVisibleWidth = 266, .cardWidth = 284,
                      .cardListHeight = 0, .cardHeaderVisibleWidth = 284, .clusterTop = -1}},
        // The card's column is as wide as the panel allows (256); hovered, its header is clipped
        // at 74, and the list takes the 282 under the header.
        GeometryCase{"card hovered", FloaterLayout::card, {300, 400}, 1, {260, 340}, true,
                     {.showsThumb = true, .barRowX = 22, .textColumnWidth = 186, .textVisibleWidth = 0, .cardWidth = 256,
                      .cardListHeight = 282, .cardHeaderVisibleWidth = 74, .clusterTop = 28}},
        // A wide card keeps its column of 340 whole while nothing covers it.
        GeometryCase{"card wide", FloaterLayout::card, {600, 400}, 1, {260, 340}, false,
                     {.showsThumb = true, .barRowX = 22 + (600 - 44 - 70 - 260) / 2.0, .textColumnWidth = 260, .textVisibleWidth = 260,
                      .cardWidth = 340, .cardListHeight = 282, .cardHeaderVisibleWidth = 340, .clusterTop = 28}}));

TEST(ColumnWidths, AreTheWidestLineWithAFloorOr520WithoutLines)
{
    const TrackInfo track{QStringLiteral("spotify:track:cw"), QStringLiteral("Song"), QStringLiteral("Artist"), {}, 200, {}};
    EXPECT_EQ(ColumnWidths::of(LyricsState::loading(), track, 1.5), (ColumnWidths{780, 780}));
    EXPECT_EQ(ColumnWidths::of(LyricsState::synced({}, false), std::nullopt, 1), (ColumnWidths{520, 520}));

    const LyricsState shortLines = LyricsState::synced({LyricLine{.index = 0, .start = 1, .text = QStringLiteral("la")}}, false);
    EXPECT_EQ(ColumnWidths::of(shortLines, track, 1), (ColumnWidths{260, 340}));
    EXPECT_EQ(ColumnWidths::of(shortLines, track, 2), (ColumnWidths{520, 680}));
}
