#include "CardRows.h"
#include "LyricTimeline.h"
#include "ViewPrinters.h"

#include "../../lyrics/LyricTestLines.h"

#include <gtest/gtest.h>

namespace {

// "id:kind:distance" for each row, kinds as p, c, f and d.
QString describe(const QList<CardRow>& rows)
{
    QStringList parts;
    for (const CardRow& row : rows) {
        const char kind = "pcfd"[int(row.kind)];
        parts << QStringLiteral("%1:%2:%3").arg(row.id).arg(QLatin1Char(kind)).arg(row.distance);
    }
    return parts.join(QLatin1Char(' '));
}

// Lines at 10, 20, 30 (empty: an instrumental pause), 40 and 50; each sung in a few seconds.
const LyricLines lines = linesAt({{10, "one"}, {20, "two"}, {30, ""}, {40, "four"}, {50, "five"}});

TEST(CardRows, PastCurrentFutureAndDotsAroundThePlayingPosition)
{
    const struct {
        const char* name;
        double position;
        int before, after;
        const char* rows;
    } cases[] = {
        {"before the first line", 2, 1, 3, "dots-%1:d:0 l0:f:1 l1:f:2 l3:f:3"},
        {"on the first line", 10.5, 1, 3, "l0:c:0 l1:f:1 l3:f:2 l4:f:3"},
        {"on the second line", 20.5, 1, 1, "l0:p:1 l1:c:0 l3:f:1"},
        {"in the pause between lines", 34, 2, 2, "l0:p:2 l1:p:1 dots-%1:d:0 l3:f:1 l4:f:2"},
        {"on the last line", 50.5, 2, 3, "l1:p:2 l3:p:1 l4:c:0"},
        {"after the last line", 90, 1, 3, "l4:p:1 dots-%1:d:0"},
    };
    for (const auto& c : cases) {
        const LyricFrame frame = LyricTimeline::frame(lines, c.position, 120, 0.22);
        EXPECT_EQ(describe(cardRows(sungLines(lines), frame, c.before, c.after)), QString::fromLatin1(c.rows).arg(frame.id)) << c.name;
    }
}

TEST(CardRows, EmptyLinesNeverBecomeRowsAndNoSungLinesLeaveOnlyDots)
{
    EXPECT_EQ(sungLines(lines).size(), 4);
    const LyricLines silent = linesAt({{10, ""}, {20, ""}});
    const LyricFrame gap = LyricTimeline::frame(silent, 15, 60, 0.22);
    ASSERT_TRUE(gap.isGap);
    EXPECT_EQ(describe(cardRows(sungLines(silent), gap, 2, 2)), QStringLiteral("dots-%1:d:0").arg(gap.id));
    LyricFrame notGap = gap;
    notGap.isGap = false;
    EXPECT_TRUE(cardRows({}, notGap, 2, 2).isEmpty());
}

TEST(CardBudget, FitsRowsToTheHeightWithAtLeastOneEachSide)
{
    const struct {
        double height, s;
        bool withLinesBelow;
        CardBudget budget;
    } cases[] = {
        {10, 1, false, {3, 1, 1}},   // no full row fits
        {56, 1, false, {3, 1, 1}},   // one row: 14 + 43.7
        {150, 1, false, {5, 1, 3}},  // three rows
        {300, 1, false, {8, 2, 5}},  // six rows
        {300, 2, false, {5, 1, 3}},  // the same height at twice the scale
        {150, 1, true, {4, 1, 2}},   // two rows with a line below: 14 + 2 × 63.95
        {300, 1, true, {6, 1, 4}},   // four of them
        {10, 1, true, {3, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardBudget::of(c.height, c.s, c.withLinesBelow), c.budget) << c.height << " at " << c.s << (c.withLinesBelow ? " with lines below" : "");
}

TEST(CardRows, FutureRowsFadeWithDistance)
{
    const struct {
        CardRow::Kind kind;
        int distance;
        double opacity;
    } cases[] = {{CardRow::Kind::past, 3, 0.3}, {CardRow::Kind::future, 1, 0.43}, {CardRow::Kind::future, 2, 0.36},
                 {CardRow::Kind::future, 3, 0.29}, {CardRow::Kind::future, 4, 0.22}, {CardRow::Kind::future, 9, 0.22},
                 {CardRow::Kind::current, 0, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(cardRowOpacity(c.kind, c.distance), c.opacity, 1e-9) << int(c.kind) << " " << c.distance;
}

TEST(CardEdges, TopFadeIsShortAndBottomFadeLonger)
{
    EXPECT_EQ(cardEdges(400, 1), (CardEdges{14.0 / 400, 1 - 70.0 / 400}));
    EXPECT_EQ(cardEdges(40, 1), (CardEdges{0.3, 0.7}));  // short lists keep most rows clear
    EXPECT_EQ(cardEdges(0.5, 0.01), (CardEdges{0.14, 0.85}));
}

TEST(CardEdges, ARowShowsByWhereItsMiddleIsInTheListsHeight)
{
    struct Case {
        double y, height, s, alpha;
    };
    // 400 high at s = 1: the top fade ends at 14, the bottom fade begins at 330.
    for (const Case& c : {Case{0, 400, 1, 0}, Case{7, 400, 1, 0.5}, Case{14, 400, 1, 1}, Case{200, 400, 1, 1},
                          Case{365, 400, 1, 0.5}, Case{400, 400, 1, 0}, Case{-10, 400, 1, 0}, Case{450, 400, 1, 0},
                          // The same row in a taller list, and at twice the scale (a top fade of 28).
                          Case{365, 800, 1, 1}, Case{14, 400, 2, 0.5}}) {
        EXPECT_NEAR(cardEdgeAlpha(c.y, c.height, c.s), c.alpha, 1e-9) << c.y << " of " << c.height << " at " << c.s;
    }
}

} // namespace
