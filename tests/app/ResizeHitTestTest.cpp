/*
 * Checks which edges a pointer position grabs on a panel of a given size. Square corner zones give
 * two edges and narrower bands along the sides give one, while the middle and everything beyond
 * the outline give none. The first suites probe these boundaries in the both mode, including
 * panels so low that the zones overlap. The per-mode suite then shows how a resize mode thins out
 * the result, and the last test fixes the bit values behind the edge sets.
 */
#include "PanelPrinters.h"
#include "ResizeHitTest.h"

#include <gtest/gtest.h>

namespace {

using E = ResizeEdges;
const QSizeF panel(600, 92); // window coordinates: x 0…600 left to right, y 0…92 top to bottom

struct HitCase {
    QPointF point;
    ResizeEdges edges;
    // Rows that leave the size out use the 600 x 92 panel; the low-panel rows give their own.
    QSizeF size = panel;
    friend void PrintTo(const HitCase& c, std::ostream* os)
    {
        *os << '(' << c.point.x() << ", " << c.point.y() << ") on " << c.size.width() << " x " << c.size.height();
    }
};

class HitTestInBothMode : public ::testing::TestWithParam<HitCase> {};

} // namespace

TEST_P(HitTestInBothMode, FindsTheEdgesWithExclusiveBoundaries)
{
    // At height 30 the top corner zone ends at 18 and the bottom one starts at 12, so y 13 and 15
    // lie in both and go to the bottom, while y 10 is only in the top one. At height 10 the bands
    // overlap between 3 and 7, so y 5 gives the bottom and y 2 the top.
    EXPECT_EQ(ResizeHitTest::edgesAt(GetParam().point, GetParam().size, ResizeMode::both), GetParam().edges);
}

// The far limits mirror the near ones: 600 - 7 = 593 and 92 - 7 = 85 for the bands, 600 - 18 = 582
// and 92 - 18 = 74 for the corners. A corner needs both coordinates within its reach: 17.9, 18 is
// just out of it and too deep for the left band, so it hits nothing. Points on the outline itself,
// at 0, 600 or 92, still count as inside.
INSTANTIATE_TEST_SUITE_P(
    Inside, HitTestInBothMode,
    ::testing::Values(HitCase{{300, 46}, {}}, HitCase{{100, 30}, {}},
                      // Edge bands are 7 deep, exclusive.
                      HitCase{{6.9, 46}, E::left}, HitCase{{7, 46}, {}}, HitCase{{0, 46}, E::left},
                      HitCase{{593.1, 46}, E::right}, HitCase{{593, 46}, {}}, HitCase{{600, 46}, E::right},
                      HitCase{{300, 6.9}, E::top}, HitCase{{300, 7}, {}}, HitCase{{300, 0}, E::top},
                      HitCase{{300, 85.1}, E::bottom}, HitCase{{300, 85}, {}}, HitCase{{300, 92}, E::bottom},
                      // Corner zones reach 18 along both sides, exclusive; past them the edge bands apply.
                      HitCase{{0, 0}, E::left | E::top}, HitCase{{17.9, 17.9}, E::left | E::top},
                      HitCase{{17.9, 18}, {}}, HitCase{{18, 5}, E::top}, HitCase{{5, 18}, E::left},
                      HitCase{{17.9, 74.1}, E::left | E::bottom}, HitCase{{17.9, 74}, {}}, HitCase{{3, 74}, E::left},
                      HitCase{{582.1, 5}, E::right | E::top}, HitCase{{582, 5}, E::top},
                      HitCase{{582.1, 80}, E::right | E::bottom}, HitCase{{600, 92}, E::right | E::bottom},
                      HitCase{{590, 40}, {}}));

// A tenth of a pixel beyond the outline is already a miss. Testing only for a distance below 7
// from the left would wrongly accept x -0.1, so the bounds need a check of their own.
INSTANTIATE_TEST_SUITE_P(
    Outside, HitTestInBothMode,
    ::testing::Values(HitCase{{-0.1, 46}, {}}, HitCase{{600.1, 46}, {}}, HitCase{{300, -0.1}, {}},
                      HitCase{{300, 92.1}, {}}, HitCase{{-5, -5}, {}}, HitCase{{605, 97}, {}}));

// Where the zones overlap on a panel lower than two corner zones, the bottom comes first.
INSTANTIATE_TEST_SUITE_P(
    LowPanel, HitTestInBothMode,
    ::testing::Values(HitCase{{10, 10}, E::left | E::top, {600, 30}}, HitCase{{10, 15}, E::left | E::bottom, {600, 30}},
                      HitCase{{590, 13}, E::right | E::bottom, {600, 30}}, HitCase{{300, 5}, E::bottom, {600, 10}},
                      HitCase{{300, 2}, E::top, {600, 10}}));

namespace {

struct ModeCase {
    const char* name;
    QPointF point;
    // The expected edges for the four modes, in the order the rows list them; an empty set means
    // the point starts no resize.
    ResizeEdges both, width, height, locked;
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class HitTestPerMode : public ::testing::TestWithParam<ModeCase> {};

} // namespace

TEST_P(HitTestPerMode, KeepsOnlyTheEdgesTheModeAllows)
{
    const ModeCase& c = GetParam();
    EXPECT_EQ(ResizeHitTest::edgesAt(c.point, panel, ResizeMode::both), c.both);
    EXPECT_EQ(ResizeHitTest::edgesAt(c.point, panel, ResizeMode::width), c.width);
    EXPECT_EQ(ResizeHitTest::edgesAt(c.point, panel, ResizeMode::height), c.height);
    EXPECT_EQ(ResizeHitTest::edgesAt(c.point, panel, ResizeMode::locked), c.locked);
}

// The mode filters the edges after the zones have been found. At 10, 90 the width mode gives left
// although x 10 is beyond the 7-deep band: the corner zone claims the point and only its bottom
// edge is dropped. In the top band the width mode has nothing left to keep.
INSTANTIATE_TEST_SUITE_P(
    Points, HitTestPerMode,
    ::testing::Values(ModeCase{"top-left corner", {5, 5}, E::left | E::top, E::left, E::top, {}},
                      ModeCase{"top-right corner", {595, 10}, E::right | E::top, E::right, E::top, {}},
                      ModeCase{"bottom-left corner", {10, 90}, E::left | E::bottom, E::left, E::bottom, {}},
                      ModeCase{"bottom-right corner", {595, 90}, E::right | E::bottom, E::right, E::bottom, {}},
                      ModeCase{"left edge", {3, 46}, E::left, E::left, {}, {}},
                      ModeCase{"right edge", {597, 46}, E::right, E::right, {}, {}},
                      ModeCase{"top band", {300, 3}, E::top, {}, E::top, {}},
                      ModeCase{"bottom band", {300, 89}, E::bottom, {}, E::bottom, {}},
                      ModeCase{"middle", {300, 46}, {}, {}, {}, {}}, ModeCase{"outside", {-3, 46}, {}, {}, {}, {}}));

TEST(ResizeEdges, CornersAreTheUnionsOfTheirEdges)
{
    // Each edge has a bit of its own, so a corner is a plain union: 1 | 4 = 5 for the top left.
    EXPECT_EQ(ResizeEdges(E::left).bits(), 1);
    EXPECT_EQ(ResizeEdges(E::right).bits(), 2);
    EXPECT_EQ(ResizeEdges(E::top).bits(), 4);
    EXPECT_EQ(ResizeEdges(E::bottom).bits(), 8);
    EXPECT_EQ((E::left | E::top).bits(), 5);
    EXPECT_EQ((E::right | E::top).bits(), 6);
    EXPECT_EQ((E::left | E::bottom).bits(), 9);
    EXPECT_EQ((E::right | E::bottom).bits(), 10);
    // Bits that stand for no edge are dropped, so 0xFF comes out as the four edges, 15.
    EXPECT_EQ(ResizeEdges::fromBits(0xFF), E::left | E::right | E::top | E::bottom);
    EXPECT_TRUE((E::left | E::top).horizontal());
    EXPECT_TRUE((E::left | E::top).vertical());
    EXPECT_FALSE(ResizeEdges(E::right).vertical());
    EXPECT_FALSE(ResizeEdges(E::bottom).horizontal());
    EXPECT_TRUE(ResizeEdges().isEmpty());
}
