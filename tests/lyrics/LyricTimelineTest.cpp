/*
 * Pins how a playback time is turned into a lyric frame and how the time of the next change is
 * predicted. frame picks the current line with a small lead, then shows that line, a pause after
 * it or the intro; nextChange has to name the moment when frame moves on to another of these, so
 * one test feeds its result back into frame. Times are in seconds, and the arguments after the
 * lines are position, track duration and lead.
 */
#include "LyricTimeline.h"
#include "LyricsState.h"

#include "LyricTestLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using LyricTimeline::frame;
using LyricTimeline::nextChange;

namespace {
constexpr double lead = 0.22;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
const QString tenChars = QStringLiteral("0123456789");
} // namespace

TEST(LyricFrame, EmptyListIsAGapWithNoChangeAhead)
{
    const LyricFrame f = frame({}, 3, 100, lead);
    EXPECT_EQ(f.id, -2);
    EXPECT_EQ(f.lineIndex, -1);
    EXPECT_TRUE(f.isGap);
    EXPECT_FALSE(f.next);
    EXPECT_FALSE(nextChange({}, 3, 100, lead));
}

TEST(LyricFrame, IntroBeforeTheFirstLine)
{
    // The blank line shares its start with "First", yet the upcoming text has to skip it. At 3 s
    // of a 12 s intro, progress is 3 / 12 = 0.25 and 9 s remain.
    const LyricLines lines = linesAt({{12, ""}, {12, "First"}, {20, "Second"}});
    const LyricFrame f = frame(lines, 3, 0, lead);
    EXPECT_EQ(f.id, -1);
    EXPECT_EQ(f.lineIndex, -1);
    EXPECT_TRUE(f.isGap);
    EXPECT_DOUBLE_EQ(f.gapProgress, 0.25);
    EXPECT_DOUBLE_EQ(f.gapRemaining, 9);
    EXPECT_DOUBLE_EQ(f.gapLength, 12);
    EXPECT_EQ(f.next, QStringLiteral("First"));
    EXPECT_EQ(nextChange(lines, 3, 0, lead), 12 - lead);
}

TEST(LyricFrame, IntroOfALineAtZeroIsComplete)
{
    const LyricLines lines = linesAt({{0.5, "x"}});
    EXPECT_DOUBLE_EQ(frame(lines, -1, 0, 0).gapProgress, 0); // negative ratio clamps to 0
    // An intro of length zero would make the ratio 0 / 0, so it counts as complete instead of
    // giving NaN.
    const LyricLines atZero = linesAt({{0, "x"}});
    EXPECT_DOUBLE_EQ(frame(atZero, -1, 0, 0).gapProgress, 1);
}

TEST(LyricFrame, LeadMakesALineCurrentButProgressWaitsForItsStart)
{
    const LyricLines lines = linesAt({{10, "Hello"}});
    const LyricFrame f = frame(lines, 10 - lead, 0, lead);
    EXPECT_EQ(f.id, 0);
    EXPECT_FALSE(f.isGap);
    EXPECT_EQ(f.text, QStringLiteral("Hello"));
    EXPECT_EQ(f.progress, 0);
}

TEST(LyricFrame, LaterOfTwoEqualStartsWins)
{
    const LyricLines lines = linesAt({{5, "first"}, {5, "second"}});
    EXPECT_EQ(frame(lines, 5, 0, lead).text, QStringLiteral("second"));
    EXPECT_EQ(frame(lines, 4.9, 0, lead).lineIndex, 1);
}

TEST(LyricFrame, LastLineSlotUsesDurationOnlyWhenLonger)
{
    // The last line has no follower, so its slot runs 4 s, to 204, unless the duration is later:
    // 203 changes nothing, 230 extends it.
    EXPECT_EQ(LyricTimeline::nextStart(linesAt({{200, ""}}), 0, 0), 204);
    EXPECT_EQ(LyricTimeline::nextStart(linesAt({{200, ""}}), 0, 203), 204);
    EXPECT_EQ(LyricTimeline::nextStart(linesAt({{200, ""}}), 0, 230), 230);
}

TEST(LyricFrame, TrailingGapStartsJustAfterTheHold)
{
    LyricLines lines = linesAt({{5, "x"}, {20, "next"}});
    lines[0].text = tenChars; // E = 5 + max(4, 3.2) = 9; N - E = 11 > 8
    EXPECT_FALSE(frame(lines, 10.5, 0, lead).isGap);

    // The gap opens 1.5 s after the estimated end, at 10.5, so its length is 20 - 10.5 = 9.5 and
    // at 10.6 there are 9.4 s left.
    const LyricFrame gap = frame(lines, 10.6, 0, lead);
    EXPECT_TRUE(gap.isGap);
    EXPECT_EQ(gap.id, 100000);
    EXPECT_EQ(gap.lineIndex, 0);
    EXPECT_TRUE(gap.text.isEmpty());
    EXPECT_DOUBLE_EQ(gap.gapLength, 9.5);
    EXPECT_DOUBLE_EQ(gap.gapRemaining, 9.4);
    EXPECT_EQ(gap.next, QStringLiteral("next"));

    const std::optional<double> change = nextChange(lines, 6, 0, lead);
    ASSERT_TRUE(change);
    // At 10.5 the line still shows, so the change is the very next double; reporting 10.5 itself
    // would wake a timer too early to see the gap.
    EXPECT_EQ(*change, std::nextafter(10.5, 11.0));
    // A timer firing exactly there must already see the gap.
    EXPECT_TRUE(frame(lines, *change, 0, lead).isGap);
    EXPECT_FALSE(frame(lines, 10.5, 0, lead).isGap);
    // Once in the gap, the next change is the following line.
    EXPECT_EQ(nextChange(lines, *change, 0, lead), 20 - lead);
}

TEST(LyricFrame, NoGapWhenTheNextLineIsCloseAndProgressFollowsTheEstimate)
{
    LyricLines lines = linesAt({{5, "x"}, {16, "next"}});
    lines[0].text = tenChars; // N - E = 7: no gap; D = min(1.75, 9.9)
    EXPECT_FALSE(frame(lines, 15, 0, lead).isGap);
    EXPECT_DOUBLE_EQ(frame(lines, 5 + 1.75 / 2, 0, lead).progress, 0.5);
    EXPECT_DOUBLE_EQ(frame(lines, 7, 0, lead).progress, 1);
    EXPECT_EQ(nextChange(lines, 6, 0, lead), 16 - lead);
}

TEST(LyricFrame, GapThresholdOfLinesWithAnEnd)
{
    struct Case {
        double nextStart;
        bool gap;
    };
    for (const Case c : {Case{14, false}, Case{14.5, true}}) {
        LyricLines lines = linesAt({{5, "sung"}, {c.nextStart, "next"}});
        // A next start at 14 leaves exactly 6 and gives no gap, while 14.5 leaves 6.5 and does.
        // The gap again waits 1.5 s after the end, so 9.5 still shows the line.
        lines[0].end = 8; // N - E must exceed 6
        EXPECT_EQ(frame(lines, 9.6, 0, lead).isGap, c.gap) << c.nextStart;
        EXPECT_FALSE(frame(lines, 9.5, 0, lead).isGap);
        EXPECT_DOUBLE_EQ(frame(lines, 6.5, 0, lead).progress, 0.5); // paced by its end
    }
}

TEST(LyricFrame, BlankLineIsAPauseUntilTheNextLine)
{
    const LyricLines lines = linesAt({{20, "before"}, {30, ""}, {42, "after"}});
    const LyricFrame f = frame(lines, 36, 0, lead);
    EXPECT_EQ(f.id, 1);
    EXPECT_TRUE(f.isGap);
    EXPECT_DOUBLE_EQ(f.gapLength, 12);
    EXPECT_DOUBLE_EQ(f.gapProgress, 0.5);
    EXPECT_DOUBLE_EQ(f.gapRemaining, 6);
    EXPECT_EQ(f.next, QStringLiteral("after"));
    EXPECT_EQ(frame(lines, 42 - lead, 0, lead).id, 2);
    EXPECT_EQ(nextChange(lines, 31, 0, lead), 42 - lead);
}

TEST(LyricFrame, NotANumberTimeIsTheIntroWithZeroProgress)
{
    const LyricLines lines = linesAt({{10, "a"}});
    // NaN compares false with every start, so no line counts as started, and progress must still
    // be a plain 0.
    const LyricFrame f = frame(lines, notANumber, 0, lead);
    EXPECT_EQ(f.id, -1);
    EXPECT_EQ(f.gapProgress, 0);
}

TEST(LyricFrame, NextSkipsBlankLinesAndIsAbsentAtTheEnd)
{
    const LyricLines lines = linesAt({{1, "a"}, {2, ""}, {3, "c"}});
    EXPECT_EQ(frame(lines, 1, 0, lead).next, QStringLiteral("c"));
    EXPECT_FALSE(frame(lines, 3, 0, lead).next);
    EXPECT_FALSE(nextChange(lines, 3, 0, lead)); // short last line, no gap: nothing ahead
}

TEST(LyricsStateEquality, IsMemberwiseAndNaNIsUnequal)
{
    LyricLines a = linesAt({{1, "a"}});
    EXPECT_EQ(LyricsState::synced(a, false), LyricsState::synced(a, false));
    EXPECT_NE(LyricsState::synced(a, false), LyricsState::synced(a, true));
    EXPECT_NE(LyricsState::notFound(), LyricsState::failed());
    LyricLines b = a;
    b[0].start = notANumber;
    // Equality reaches into the start times, so one NaN makes a state differ even from a state
    // built from the same lines.
    EXPECT_NE(LyricsState::synced(b, false), LyricsState::synced(b, false));
}
