/*
 * Pins down where the panel's top-left corner goes: centred near the bottom of the first listed
 * area, at a saved origin, or pushed back into view. Each of the three functions has its own
 * parameterised suite, whose rows carry the input and the expected corner. The last two share a
 * rule with the first: a panel that meets no area goes to the bottom-centre place, and with no
 * area at all to the fixed point 420, 738.
 */
#include "PanelPlacement.h"
#include "PanelPrinters.h"

#include <gtest/gtest.h>

namespace {

const QSize panel(600, 92);
// Two screens side by side; the primary has a 32-pixel top bar and a 48-pixel dock at the bottom.
const QRect primary(0, 32, 1920, 1000);
const QRect second(1920, 0, 2560, 1440);

struct PlacementCase {
    const char* name;
    QList<QRect> areas;
    QSize size;
    QPoint origin;
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class BottomCenter : public ::testing::TestWithParam<PlacementCase> {};

} // namespace

TEST_P(BottomCenter, CentresOnThePrimaryAreaSeventyAboveItsBottom)
{
    EXPECT_EQ(PanelPlacement::bottomCenter(GetParam().size, GetParam().areas), GetParam().origin);
}

// The first area in the list counts as the primary. y is the area's bottom less 70 less the
// panel's height: 1080 - 70 - 92 = 918, and with bars 32 + 1000 - 162 = 870. x takes half the
// leftover width: 1319 / 2 gives 659, and -80 / 2 gives -40, so a wide panel sticks out equally on
// both sides. The empty list gives what a 1440 x 900 area at 0, 0 would.
INSTANTIATE_TEST_SUITE_P(
    Screens, BottomCenter,
    ::testing::Values(PlacementCase{"one screen", {QRect(0, 0, 1920, 1080)}, panel, {660, 918}},
                      PlacementCase{"bars and dock", {primary, second}, panel, {660, 870}},
                      PlacementCase{"primary listed first", {second, primary}, panel, {2900, 1278}},
                      PlacementCase{"odd leftover width", {QRect(0, 0, 1920, 1080)}, {601, 100}, {659, 910}},
                      PlacementCase{"panel wider than the screen", {QRect(0, 0, 1920, 1080)}, {2000, 92}, {-40, 918}},
                      PlacementCase{"no screen", {}, panel, {420, 738}}));

namespace {

struct OriginCase {
    const char* name;
    std::optional<QPoint> saved;
    QList<QRect> areas;
    QPoint origin;
    friend void PrintTo(const OriginCase& c, std::ostream* os) { *os << c.name; }
};

class InitialOrigin : public ::testing::TestWithParam<OriginCase> {};

} // namespace

TEST_P(InitialOrigin, KeepsASavedOriginOnlyWhileThePanelMeetsAScreen)
{
    EXPECT_EQ(PanelPlacement::initialOrigin(GetParam().saved, panel, GetParam().areas), GetParam().origin);
}

// One shared pixel is enough to keep a saved origin. At x -599 the 600-wide panel still covers
// column 0, at -600 it ends on column -1. At y -59 its 92 rows end on row 32, the area's first, at
// -60 on row 31.
INSTANTIATE_TEST_SUITE_P(
    Saved, InitialOrigin,
    ::testing::Values(OriginCase{"never saved", std::nullopt, {primary, second}, {660, 870}},
                      OriginCase{"on the primary", QPoint(100, 200), {primary, second}, {100, 200}},
                      OriginCase{"on the second screen", QPoint(3000, 900), {primary, second}, {3000, 900}},
                      OriginCase{"second screen unplugged", QPoint(3000, 900), {primary}, {660, 870}},
                      OriginCase{"partly off the left side", QPoint(-599, 500), {primary}, {-599, 500}},
                      OriginCase{"just left of the primary", QPoint(-600, 500), {primary}, {660, 870}},
                      OriginCase{"just above the area", QPoint(100, -60), {primary}, {660, 870}},
                      OriginCase{"one row into the area", QPoint(100, -59), {primary}, {100, -59}},
                      OriginCase{"below everything", QPoint(100, 5000), {primary, second}, {660, 870}},
                      OriginCase{"no screen known", QPoint(100, 200), {}, {420, 738}}));

namespace {

struct KeptCase {
    const char* name;
    QRect frame;
    QList<QRect> areas;
    QPoint origin;
    friend void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }
};

class KeptInView : public ::testing::TestWithParam<KeptCase> {};

// One 1280 x 800 screen left of a shrunken second screen, as after a resolution change.
const QRect laptop(0, 0, 1280, 800);

} // namespace

TEST_P(KeptInView, MovesThePanelOnlyAsFarAsTheScreensAskIt)
{
    EXPECT_EQ(PanelPlacement::keptInView(GetParam().frame, GetParam().areas), GetParam().origin);
}

// Each axis moves on its own and by the least that fits: 1280 - 600 = 680, 800 - 92 = 708. At x
// 1800 the panel has 120 columns on the primary and 480 on the second screen, so it moves right to
// 1920. A 1500-wide panel cannot fit in 1280, so its left edge takes precedence and lands on 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, KeptInView,
    ::testing::Values(KeptCase{"inside stays", QRect(QPoint(100, 200), panel), {laptop}, {100, 200}},
                      KeptCase{"gone off the right goes to the bottom centre", QRect(QPoint(1900, 600), panel), {laptop}, {340, 638}},
                      KeptCase{"no screen at all", QRect(QPoint(1900, 600), panel), {}, {420, 738}},
                      KeptCase{"half past the right edge moves left", QRect(QPoint(1000, 600), panel), {laptop}, {680, 600}},
                      KeptCase{"past the bottom moves up", QRect(QPoint(100, 760), panel), {laptop}, {100, 708}},
                      KeptCase{"past the top-left moves in", QRect(QPoint(-50, -20), panel), {laptop}, {0, 0}},
                      KeptCase{"the screen it overlaps most", QRect(QPoint(1800, 100), panel), {primary, second}, {1920, 100}},
                      KeptCase{"larger than the screen keeps its corner in view", QRect(QPoint(-100, 50), QSize(1500, 92)), {laptop}, {0, 50}}));
