/*
 * Tests how a timeline turns a playback clock into a list of progress values for one lyric line.
 * The clocks here are plain functions of the instant passed in, so no test waits for real time.
 * Sampling gets the last shown progress and a playing flag, and falls back to a single sample when
 * there is nothing to animate.
 */
#include "SweepSamples.h"

#include <gtest/gtest.h>

namespace {

// An arbitrary fixed origin; the clocks use only the distance from it.
const Instant start{Seconds{1000}};

LyricLines twoLines()
{
    LyricLine first;
    first.index = 0;
    first.start = 10;
    first.end = 14;
    first.text = QStringLiteral("first line");
    LyricLine second;
    second.index = 1;
    second.start = 20;
    second.text = QStringLiteral("second line");
    return {first, second};
}

// A clock that plays from `position` at `start`.
SweepTimeline playingFrom(double position, int lineIndex)
{
    return {twoLines(), 60, lineIndex, [position](Instant at) { return position + (at - start).count(); }};
}

TEST(SweepSamples, SamplesThirtyTimesASecondUntilTheLineEnds)
{
    std::vector<double> samples;
    // Position 11 leaves 3 seconds of a line that ends at 14, about 90 samples at 30 a second,
    // hence the bounds of 60 and 120.
    playingFrom(11, 0).sample(start, 0, true, samples);
    ASSERT_GT(samples.size(), 60u);
    EXPECT_LT(samples.size(), 120u);
    EXPECT_GT(samples[0], 0);
    for (std::size_t i = 1; i < samples.size(); ++i)
        EXPECT_GE(samples[i], samples[i - 1]);
    EXPECT_LE(samples.back(), 1);
}

TEST(SweepSamples, StopsAtTheHorizonOfSixtySeconds)
{
    LyricLine longLine;
    longLine.start = 0;
    longLine.end = 500;
    longLine.text = QStringLiteral("a very long held note");
    const SweepTimeline timeline{{longLine}, 600, 0, [](Instant at) { return 1 + (at - start).count(); }};
    std::vector<double> samples;
    timeline.sample(start, 0, true, samples);
    // The clock moves from 1 to 61, far short of the line's end at 500, so the horizon ends the
    // list. The extra one is the sample at the start itself.
    EXPECT_EQ(samples.size(), std::size_t(SweepTimeline::horizonSamples + 1));
}

TEST(SweepSamples, PausedOrAnotherLineGivesOneStillSample)
{
    std::vector<double> samples;
    playingFrom(11, 0).sample(start, 0.4, false, samples);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_GT(samples[0], 0);

    // The clock says line 1 is due, but this view shows line 0: its last progress stays.
    playingFrom(21, 0).sample(start, 0.4, true, samples);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_DOUBLE_EQ(samples[0], 0.4);

    // With no clock the last progress passed in comes back unchanged.
    const SweepTimeline noClock{twoLines(), 60, 0, nullptr};
    noClock.sample(start, 0.7, true, samples);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_DOUBLE_EQ(samples[0], 0.7);
}

TEST(SweepSamples, NeverRunsIntoTheFollowingGap)
{
    // Line 0 ends at 14 and a gap follows until 20: the samples stop before the gap.
    const SweepTimeline timeline = playingFrom(13.5, 0);
    std::vector<double> samples;
    timeline.sample(start, 0, true, samples);
    // The first sample is at time 0, so the last lies size − 1 steps later. Half a second remains
    // until 14, about 15 samples.
    const double lastInstant = double(samples.size() - 1) / SweepTimeline::sampleRate;
    EXPECT_TRUE(timeline.progress(start + Seconds{lastInstant}).has_value());
    EXPECT_LT(samples.size(), 30u);
}

} // namespace
