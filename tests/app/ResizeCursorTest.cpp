/*
 * Checks which resize cursor an edge set gets for a panel size, and which Qt shape can show it.
 * The edges fix the cursor's position. Its directions come from comparing the size with the
 * minimum and maximum: outward when the panel can only grow, inward when it can only shrink, both
 * when it can do either. The shape test then separates shape(), which respects the directions,
 * from twoWayShape(), which does not.
 */
#include "PanelPrinters.h"
#include "ResizeEdges.h"

#include <gtest/gtest.h>

namespace {

using E = ResizeEdges;
using P = ResizeCursor::Position;
using D = ResizeCursor::Directions;
const QSizeF minimum(260, 36);
const QSizeF maximum(2000, 1400);

struct CursorCase {
    ResizeEdges edges;
    QSizeF size;
    ResizeCursor cursor;
    friend void PrintTo(const CursorCase& c, std::ostream* os)
    {
        PrintTo(c.edges, os);
        *os << " at " << c.size.width() << " x " << c.size.height();
    }
};

class CursorChoice : public ::testing::TestWithParam<CursorCase> {};

} // namespace

TEST_P(CursorChoice, PointsOnlyWhereThePanelCanStillGo)
{
    // A top-left corner at 260 x 92 keeps both directions, because the height can still shrink
    // though the width cannot. An empty edge set has no dimension that could grow or shrink, so it
    // gets outward, the same answer as a panel with no room either way.
    EXPECT_EQ(GetParam().edges.cursor(GetParam().size, minimum, maximum), GetParam().cursor);
}

// Only the dragged dimension counts: at 2000 x 92 the top edge still goes both ways. A size within
// half a pixel of a limit is taken as being at it, so 260.5 and 1999.5 give one direction while
// 260.6 and 1999.4 give two.
INSTANTIATE_TEST_SUITE_P(
    Edges, CursorChoice,
    ::testing::Values(CursorCase{E::left, {600, 92}, {P::left, D::both}}, CursorCase{E::left, {260, 92}, {P::left, D::outward}},
                      CursorCase{E::left, {260.5, 92}, {P::left, D::outward}}, CursorCase{E::left, {260.6, 92}, {P::left, D::both}},
                      CursorCase{E::left, {2000, 92}, {P::left, D::inward}}, CursorCase{E::left, {1999.5, 92}, {P::left, D::inward}},
                      CursorCase{E::left, {1999.4, 92}, {P::left, D::both}}, CursorCase{E::right, {260, 1400}, {P::right, D::outward}},
                      CursorCase{E::right, {2000, 36}, {P::right, D::inward}}, CursorCase{E::top, {600, 36}, {P::top, D::outward}},
                      CursorCase{E::top, {2000, 92}, {P::top, D::both}}, CursorCase{E::bottom, {600, 1400}, {P::bottom, D::inward}},
                      CursorCase{E::bottom, {260, 36.4}, {P::bottom, D::outward}}));

// A corner can still shrink (grow) while either of its dimensions can.
INSTANTIATE_TEST_SUITE_P(
    Corners, CursorChoice,
    ::testing::Values(CursorCase{E::left | E::top, {600, 92}, {P::topLeft, D::both}},
                      CursorCase{E::left | E::top, {260, 36}, {P::topLeft, D::outward}},
                      CursorCase{E::left | E::top, {260, 92}, {P::topLeft, D::both}},
                      CursorCase{E::right | E::top, {2000, 1400}, {P::topRight, D::inward}},
                      CursorCase{E::right | E::top, {2000, 92}, {P::topRight, D::both}},
                      CursorCase{E::left | E::bottom, {600, 36}, {P::bottomLeft, D::both}},
                      CursorCase{E::right | E::bottom, {260, 1400}, {P::bottomRight, D::both}}));

// Sets the hit test never gives still get a cursor: at the bottom, with the directions the rule gives.
INSTANTIATE_TEST_SUITE_P(
    OtherSets, CursorChoice,
    ::testing::Values(CursorCase{{}, {600, 92}, {P::bottom, D::outward}},
                      CursorCase{E::left | E::right, {600, 92}, {P::bottom, D::both}},
                      CursorCase{E::top | E::bottom, {600, 1400}, {P::bottom, D::inward}}));

TEST(ResizeCursor, OutwardWinsWhenTheSizeCanNeitherGrowNorShrink)
{
    // Equal limits pin the width at 300, so neither way is open. The parentheses around the
    // expected cursor stop the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(ResizeEdges(E::left).cursor({300, 92}, {300, 36}, {300, 1400}), (ResizeCursor{P::left, D::outward}));
}

TEST(ResizeCursor, QtShapesOnlyForTwoWayCursors)
{
    struct Case {
        P position;
        Qt::CursorShape shape;
    };
    // Opposite corners share a diagonal: top left and bottom right take the FDiag shape, the other
    // two BDiag. Swapping them would point the arrows across the corner instead of out of it.
    for (const Case& c : {Case{P::left, Qt::SizeHorCursor}, Case{P::right, Qt::SizeHorCursor}, Case{P::top, Qt::SizeVerCursor},
                          Case{P::bottom, Qt::SizeVerCursor}, Case{P::topLeft, Qt::SizeFDiagCursor},
                          Case{P::bottomRight, Qt::SizeFDiagCursor}, Case{P::topRight, Qt::SizeBDiagCursor},
                          Case{P::bottomLeft, Qt::SizeBDiagCursor}}) {
        SCOPED_TRACE(int(c.position));
        EXPECT_EQ(ResizeCursor({c.position, D::both}).shape(), c.shape);
        // A one-way cursor has no value here because these Qt shapes have an arrow at both ends
        // and would promise a direction that is closed.
        EXPECT_EQ(ResizeCursor({c.position, D::outward}).shape(), std::nullopt);
        EXPECT_EQ(ResizeCursor({c.position, D::inward}).shape(), std::nullopt);
        EXPECT_EQ(ResizeCursor({c.position, D::inward}).twoWayShape(), c.shape);
        EXPECT_EQ(ResizeCursor({c.position, D::outward}).twoWayShape(), c.shape);
    }
}
