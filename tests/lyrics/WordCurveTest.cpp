/*
 * Checks WordCurve::progress, which maps a time within a word-timed line to the share of its
 * characters already sung. Word starts act as knots the curve must pass through without falling
 * back or overshooting, and the last argument, the start of the next line, bounds the end of the
 * last word. The final test checks that LyricTimeline::frame takes its progress from the same
 * curve.
 */
#include "LyricTimeline.h"
#include "WordCurve.h"

#include <gtest/gtest.h>

namespace {

LyricLine wordLine(QString text, std::initializer_list<LyricWord> words, std::optional<double> end = std::nullopt)
{
    // The line starts with its first word, so the word list must not be empty.
    return {0, words.begin()->start, end, std::move(text), QList<LyricWord>(words)};
}

const QString twelveChars = QStringLiteral("abcdefghijkl");

} // namespace

TEST(WordCurve, SingleWordWithoutEndRunsForPointEightSeconds)
{
    const LyricLine line = wordLine(twelveChars, {{10, 0, 12}});
    EXPECT_DOUBLE_EQ(WordCurve::progress(line, 10, 20), 0);
    EXPECT_NEAR(WordCurve::progress(line, 10.4, 20), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(WordCurve::progress(line, 10.8, 20), 1);
}

TEST(WordCurve, SingleWordWithEndIsLinearToTheEnd)
{
    const LyricLine line = wordLine(twelveChars, {{10, 0, 12}}, 14);
    for (double t : {10.5, 11.0, 12.0, 13.5})
        EXPECT_NEAR(WordCurve::progress(line, t, 20), (t - 10) / 4, 1e-12) << t;
}

TEST(WordCurve, EndTimeIsBoundedByTheNextLineButKeepsAMinimalSegment)
{
    // An open end would fall at 19.9 + 0.8 = 20.7, but the next line caps it at 20, which puts
    // 19.95 halfway.
    const LyricLine line = wordLine(twelveChars, {{19.9, 0, 12}});
    EXPECT_DOUBLE_EQ(WordCurve::progress(line, 20, 20), 1);
    EXPECT_GT(WordCurve::progress(line, 19.95, 20), 0.49);
    EXPECT_LT(WordCurve::progress(line, 19.95, 20), 0.51);
    // Crowded: the next line starts before the word; the end is pushed 0.05 s past it.
    const LyricLine crowded = wordLine(twelveChars, {{19.9, 0, 12}});
    EXPECT_LT(WordCurve::progress(crowded, 19.94, 19.5), 1);
    EXPECT_DOUBLE_EQ(WordCurve::progress(crowded, 19.95, 19.5), 1);
}

TEST(WordCurve, KnotsAreHitExactlyAndTheCurveIsMonotone)
{
    const LyricLine line = wordLine(twelveChars, {{1, 0, 6}, {3, 6, 6}}, 4.0);
    // Six of twelve characters lie before the second word, so its start is the knot 0.5.
    EXPECT_DOUBLE_EQ(WordCurve::progress(line, 3, 10), 0.5);
    double previous = 0;
    for (int step = 0; step <= 300; ++step) {
        const double t = 1 + step / 100.0;
        const double p = WordCurve::progress(line, t, 10);
        EXPECT_GE(p, previous) << t;
        EXPECT_LE(p, t < 3 ? 0.5 : 1.0) << "overshoots a word boundary at " << t;
        previous = p;
    }
    EXPECT_EQ(WordCurve::progress(line, 4, 10), 1);
}

TEST(WordCurve, WordsStartingTogetherShareOneKnot)
{
    // Both words sweep together between 1 s and the end knot at 3 s.
    const LyricLine line = wordLine(twelveChars, {{1, 0, 6}, {1.0005, 6, 6}}, 3.0);
    // Starts 0.5 ms apart merge; as separate knots they would put progress near 0.5 already at
    // 1.0005, not at the midpoint 2.
    EXPECT_NEAR(WordCurve::progress(line, 2, 10), 0.5, 1e-12);
}

TEST(WordCurve, NothingBeforeTheFirstWordEvenInsideTheLine)
{
    LyricLine line = wordLine(twelveChars, {{12, 0, 12}});
    line.start = 10;
    EXPECT_EQ(WordCurve::progress(line, 11, 20), 0);
}

TEST(WordCurve, LimiterKeepsSteepSegmentsWithinTheirKnots)
{
    // A fast word after a slow one: tangents would overshoot without the limiter.
    const LyricLine line = wordLine(QStringLiteral("aaaaaaaaaaaaaaaaaaab"), {{0, 0, 1}, {5, 1, 18}, {5.1, 19, 1}}, 8.0);
    double previous = 0;
    for (double t = 0; t <= 8; t += 0.005) {
        const double p = WordCurve::progress(line, t, 10);
        EXPECT_GE(p, previous - 1e-15) << t;
        previous = p;
    }
    // 19 of the 20 characters come before the last word, so 0.95 is the ceiling until 5.1.
    EXPECT_LE(WordCurve::progress(line, 5.05, 10), 19.0 / 20);
}

TEST(WordCurve, FrameUsesTheCurveForWordTimedLines)
{
    const LyricLines lines{wordLine(twelveChars, {{10, 0, 12}})};
    EXPECT_NEAR(LyricTimeline::frame(lines, 10.4, 0, 0.22).progress, 0.5, 1e-12);
}
