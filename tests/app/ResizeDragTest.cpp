/*
 * Checks the frame a resize drag gives for a pointer position, building a fresh drag for each one.
 * The pointer's offset from its start shifts the dragged edges, the size is held between 260 x 36
 * and 2000 x 1400, and the opposite edges stay put. Hand-picked rows cover edges, corners and
 * fractions, and a sweep checks the same rules over a grid. A separate method moves the whole
 * frame without resizing it.
 */
#include "PanelPrinters.h"
#include "ResizeDrag.h"

#include <gtest/gtest.h>

namespace {

using E = ResizeEdges;

// Global coordinates, y down: the panel spans x 100…700 and y 500…592.
const QRect frame0(100, 500, 600, 92);
// Lies inside the panel, not on an edge: only the offset from this point counts, so an edge moves
// along with the pointer and does not jump to it.
const QPointF pointer0(400, 540);

ResizeDrag dragOf(ResizeEdges edges) { return {frame0, pointer0, edges, QSizeF(260, 36), QSizeF(2000, 1400)}; }

struct DragCase {
    const char* name;
    ResizeEdges edges;
    QPointF move;
    QRect frame;
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

class ResizeStep : public ::testing::TestWithParam<DragCase> {};

} // namespace

TEST_P(ResizeStep, MovesTheDraggedEdgesAndKeepsTheOppositeOnes)
{
    // Fractions widen the frame outwards. Right by 10.4 makes 610.4, which becomes 611 wide. Top
    // by -0.5 puts the edge at 499.5, which goes down to 499, and the height becomes 93 so that
    // the bottom stays at 592.
    EXPECT_EQ(dragOf(GetParam().edges).frameAt(pointer0 + GetParam().move), GetParam().frame);
}

// Movement across the dragged axis is ignored, like the 7 in the first row. When a left or top
// drag hits a limit, the corner follows from the fixed far edge: 700 - 260 = 440, 700 - 2000 =
// -1300, 592 - 36 = 556. Moving the corner by the full offset while holding the size would push
// the panel along.
INSTANTIATE_TEST_SUITE_P(
    Edges, ResizeStep,
    ::testing::Values(DragCase{"left out", E::left, {-50, 7}, {50, 500, 650, 92}},
                      DragCase{"left in", E::left, {40, 0}, {140, 500, 560, 92}},
                      DragCase{"left in past the minimum", E::left, {500, 0}, {440, 500, 260, 92}},
                      DragCase{"left out past the maximum", E::left, {-3000, 0}, {-1300, 500, 2000, 92}},
                      DragCase{"right out", E::right, {30, -9}, {100, 500, 630, 92}},
                      DragCase{"right in past the minimum", E::right, {-500, 0}, {100, 500, 260, 92}},
                      DragCase{"right out past the maximum", E::right, {5000, 0}, {100, 500, 2000, 92}},
                      DragCase{"bottom down", E::bottom, {11, 40}, {100, 500, 600, 132}},
                      DragCase{"bottom up past the minimum", E::bottom, {0, -100}, {100, 500, 600, 36}},
                      DragCase{"top up", E::top, {0, -40}, {100, 460, 600, 132}},
                      DragCase{"top down past the minimum", E::top, {0, 100}, {100, 556, 600, 36}},
                      DragCase{"top up past the maximum", E::top, {0, -2000}, {100, -808, 600, 1400}},
                      DragCase{"no edges", {}, {80, 80}, frame0}));

// The axes are limited separately. Moving the top-left corner by 400, 80 would leave 200 x 12, so
// the size becomes 260 x 36 and the corner lands on 440, 556.
INSTANTIATE_TEST_SUITE_P(
    Corners, ResizeStep,
    ::testing::Values(DragCase{"top-left out", E::left | E::top, {-20, -30}, {80, 470, 620, 122}},
                      DragCase{"top-left in past the minimum", E::left | E::top, {400, 80}, {440, 556, 260, 36}},
                      DragCase{"bottom-right out", E::right | E::bottom, {20, 30}, {100, 500, 620, 122}},
                      DragCase{"bottom-right out past the maximum", E::right | E::bottom, {4000, 4000}, {100, 500, 2000, 1400}},
                      DragCase{"top-right", E::right | E::top, {25, 10}, {100, 510, 625, 82}},
                      DragCase{"bottom-left", E::left | E::bottom, {25, 10}, {125, 500, 575, 102}}));

// Fractional pointer positions give the smallest whole-pixel frame around the exact one.
INSTANTIATE_TEST_SUITE_P(
    Fractions, ResizeStep,
    ::testing::Values(DragCase{"right by 10.4", E::right, {10.4, 0}, {100, 500, 611, 92}},
                      DragCase{"left by 10.4", E::left, {10.4, 0}, {110, 500, 590, 92}},
                      DragCase{"top by -0.5", E::top, {0, -0.5}, {100, 499, 600, 93}}));

TEST(ResizeStep, AMoveTakesTheWholeFrameAlongAtItsSize)
{
    EXPECT_EQ(dragOf({}).movedFrameAt(pointer0 + QPointF(-150, 32)), QRect(-50, 532, 600, 92));
    // Here the corner is rounded, 100.4 to 100 and 499.6 to 500. Taking the surrounding
    // whole-pixel frame, as a resize does, would make the panel grow while it is only being moved.
    EXPECT_EQ(dragOf({}).movedFrameAt(pointer0 + QPointF(0.4, -0.4)), QRect(100, 500, 600, 92)) << "the nearest whole pixel, never another size";
}

TEST(ResizeStep, EveryPointerPositionKeepsTheOppositeEdgesAndTheLimits)
{
    const QRect start(frame0);
    for (const ResizeEdges edges : {ResizeEdges(E::left), ResizeEdges(E::right), ResizeEdges(E::top), ResizeEdges(E::bottom),
                                    E::left | E::top, E::right | E::top, E::left | E::bottom, E::right | E::bottom}) {
        // The ranges run past both limits on each axis: 600 + 2500 is above 2000 and 600 - 2500
        // below 260, 92 + 1600 is above 1400 and 92 - 1600 below 36.
        for (int dx = -2500; dx <= 2500; dx += 125) {
            for (int dy = -1600; dy <= 1600; dy += 100) {
                const QRect f = dragOf(edges).frameAt(pointer0 + QPointF(dx, dy));
                SCOPED_TRACE(testing::PrintToString(edges) + " moved " + std::to_string(dx) + ", " + std::to_string(dy));
                // QRect's right() and bottom() are inclusive: the fixed far edges are x + width and y + height.
                const int fixedX = edges.contains(E::left) ? f.x() + f.width() : f.x();
                // A drag on the left must hold the far edge at 100 + 600 = 700, other drags the
                // near edge at 100.
                const int expectedFixedX = edges.contains(E::left) ? start.x() + start.width() : start.x();
                const int fixedY = edges.contains(E::top) ? f.y() + f.height() : f.y();
                const int expectedFixedY = edges.contains(E::top) ? start.y() + start.height() : start.y();
                // ASSERT ends the test at the first bad position, where EXPECT could report
                // thousands of them.
                ASSERT_EQ(fixedX, expectedFixedX);
                ASSERT_EQ(fixedY, expectedFixedY);
                ASSERT_GE(f.width(), 260);
                ASSERT_LE(f.width(), 2000);
                ASSERT_GE(f.height(), 36);
                ASSERT_LE(f.height(), 1400);
                // Without a left or right edge in the set, sideways movement must leave the width
                // alone; the next check asks the same of the height.
                ASSERT_TRUE(edges.horizontal() || f.width() == start.width());
                ASSERT_TRUE(edges.vertical() || f.height() == start.height());
            }
        }
    }
}
