/*
 * Checks the arithmetic that turns a panel's wanted frame into layer-shell anchors and margins,
 * picks the output it belongs to, and reads the pointer during a drag. Everything is plain
 * rectangles and points, so no compositor is involved. Frames and outputs share one coordinate
 * space, while margins count from the edges of the chosen output.
 */
#include "LayerPlacement.h"

#include <gtest/gtest.h>

namespace {

using LayerPlacement::bottom;
using LayerPlacement::left;

// Writes a placement as one line, so that a mismatch shows anchors, margins and frame together.
std::string text(const LayerPlacement::Placement& p)
{
    const QMargins m = p.margins;
    return "anchors " + std::to_string(p.anchors) + " margins l" + std::to_string(m.left()) + " t" + std::to_string(m.top()) + " r" +
           std::to_string(m.right()) + " b" + std::to_string(m.bottom()) + " frame " + std::to_string(p.frame.x()) + "," +
           std::to_string(p.frame.y()) + " " + std::to_string(p.frame.width()) + "x" + std::to_string(p.frame.height());
}

} // namespace

TEST(LayerPlacement, AnchorsTheBottomAndTheLeftUnlessCentredAndKeepsTheFrameInsideItsOutput)
{
    struct Case {
        const char* name;
        QRect frame;
        QRect output;
        LayerPlacement::Placement expected;
    };
    const QRect hd(0, 0, 1280, 720);
    const QRect right(1280, 0, 1920, 1080); // a second output beside the first
    // Margins are listed left, top, right, bottom, and only anchored edges have one. On the second
    // output the left margin is 1380 - 1280 = 100 and the bottom one 1080 - (900 + 92) = 88. Past
    // the right edge, x is pulled back to 1280 - 600 = 680. A frame cut to the whole output counts
    // as centred, so it loses the left anchor.
    for (const Case& c : {
             // 1280 - 600 = 680, half of it 340; the bottom edge 70 above the output's.
             Case{"the default place", {340, 558, 600, 92}, hd, {bottom, {0, 0, 0, 70}, {340, 558, 600, 92}}},
             Case{"an odd half goes left, as the default place does", {339, 558, 601, 92}, hd, {bottom, {0, 0, 0, 70}, {339, 558, 601, 92}}},
             Case{"a pixel off the centre", {341, 558, 600, 92}, hd, {bottom | left, {341, 0, 0, 70}, {341, 558, 600, 92}}},
             Case{"moved up and left", {100, 200, 700, 120}, hd, {bottom | left, {100, 0, 0, 400}, {100, 200, 700, 120}}},
             Case{"on the second output", {1380, 900, 600, 92}, right, {bottom | left, {100, 0, 0, 88}, {1380, 900, 600, 92}}},
             Case{"centred on the second output", {1940, 918, 600, 92}, right, {bottom, {0, 0, 0, 70}, {1940, 918, 600, 92}}},
             Case{"past the right edge: inside it", {1000, 300, 600, 92}, hd, {bottom | left, {680, 0, 0, 328}, {680, 300, 600, 92}}},
             Case{"below the bottom: on it", {100, 700, 600, 92}, hd, {bottom | left, {100, 0, 0, 0}, {100, 628, 600, 92}}},
             Case{"above the top: at it", {100, -50, 600, 92}, hd, {bottom | left, {100, 0, 0, 628}, {100, 0, 600, 92}}},
             Case{"off the output: the bottom centre", {3000, 3000, 600, 92}, hd, {bottom, {0, 0, 0, 70}, {340, 558, 600, 92}}},
             Case{"larger than the output: cut to it", {-20, -20, 2000, 1400}, hd, {bottom, {0, 0, 0, 0}, {0, 0, 1280, 720}}},
             Case{"taller than the output", {100, 50, 600, 1000}, hd, {bottom | left, {100, 0, 0, 0}, {100, 0, 600, 720}}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(LayerPlacement::of(c.frame, c.output)), text(c.expected));
    }
}

TEST(LayerPlacement, TheOutputIsTheOneTheFrameOverlapsMostElseThePrimary)
{
    const QList<QRect> outputs{{0, 0, 1280, 720}, {1280, 0, 1920, 1080}};
    struct Case {
        QRect frame;
        qsizetype output;
    };
    // The frame at x 1000 has 280 px of its width on the first output and 320 on the second, so it
    // belongs to the second; at x 900 it is 380 against 220, so the first. The one at x 5000
    // touches neither and falls back to index 0.
    for (const Case& c : {Case{{340, 558, 600, 92}, 0}, Case{{1000, 300, 600, 92}, 1}, Case{{900, 300, 600, 92}, 0},
                          Case{{5000, 0, 600, 92}, 0}, Case{{1500, 900, 600, 92}, 1}}) {
        EXPECT_EQ(LayerPlacement::outputFor(c.frame, outputs), c.output) << c.frame.x() << "," << c.frame.y();
    }
    // With no outputs the answer is still 0, so a caller has to check for an empty list before
    // using it as an index.
    EXPECT_EQ(LayerPlacement::outputFor({0, 0, 10, 10}, {}), 0);
}

// The pointer going 25 px up and left per event from (640, 604), the panel shown 50 px up and left
// of where it was at the press: whether the compositor counts from the surface's place now or from
// its place at the press, the pointer is read where it went, (565, 529).
TEST(LayerPlacement, APointerInADragIsReadFromTheSurfacesPlaceNowOrAtThePress)
{
    const QPoint pressOrigin(340, 558);
    const QPoint shownOrigin(290, 508);
    // The prediction only decides between the two readings and is not returned itself: the last
    // check predicts (640, 604) and still expects (615, 579).
    const QPointF predicted(565, 529);
    // From the place now: 290 + 275 = 565 and 508 + 21 = 529. From the place at the press it would
    // be (615, 579), 50 px off the prediction each way.
    EXPECT_EQ(LayerPlacement::pointerInDrag({275, 21}, shownOrigin, pressOrigin, predicted), QPointF(565, 529));
    // From the place at the press: 340 + 225 = 565 and 558 - 29 = 529. A negative coordinate is
    // valid here, as the pointer may be above the surface's origin.
    EXPECT_EQ(LayerPlacement::pointerInDrag({225, -29}, shownOrigin, pressOrigin, predicted), QPointF(565, 529)) << "as Sway counts";
    // Before the surface has moved both readings agree.
    EXPECT_EQ(LayerPlacement::pointerInDrag({275, 21}, pressOrigin, pressOrigin, {640, 604}), QPointF(615, 579));
}
