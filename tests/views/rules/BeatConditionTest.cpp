/*
 * Pins when the beat is shown: beats must be on, the frame must be a long enough gap with time
 * left, and the audio levels must be both recent and recently loud. Each case becomes one run of
 * the parameterized test, which builds a frame and levels from it and compares the verdict. Ages
 * are subtracted from a fixed time, so no result depends on the clock.
 */
#include "BeatCondition.h"

#include <gtest/gtest.h>

namespace {

const Instant now{Seconds{1.8e9}};

struct BeatCase {
    const char* name;
    bool beatsOn;
    bool isGap;
    double gapLength;
    double gapRemaining;
    double updatedAge; // seconds before now
    double lastLoudAge;
    bool shows;
    friend void PrintTo(const BeatCase& c, std::ostream* os) { *os << c.name; }
};

class BeatCondition : public ::testing::TestWithParam<BeatCase> {};

} // namespace

TEST_P(BeatCondition, NeedsALongGapAndLiveAudio)
{
    const BeatCase& c = GetParam();
    LyricFrame frame;
    frame.isGap = c.isGap;
    frame.gapLength = c.gapLength;
    frame.gapRemaining = c.gapRemaining;
    AudioBeat::Levels levels;
    levels.updated = now - Seconds(c.updatedAge);
    levels.lastLoud = now - Seconds(c.lastLoudAge);
    EXPECT_EQ(showsBeat(c.beatsOn, frame, levels, now), c.shows);
}

// The gap limits sit between neighbouring rows: a gap of exactly 3 s counts, while 0.7 s remaining
// is already too little and 0.71 s still enough.
INSTANTIATE_TEST_SUITE_P(
    Gaps, BeatCondition,
    ::testing::Values(BeatCase{"a gap of 2.9 s never", true, true, 2.9, 2.5, 0, 0, false},
                      BeatCase{"a gap of 3 s", true, true, 3, 2.9, 0.1, 0.3, true},
                      BeatCase{"0.71 s before the next line", true, true, 3, 0.71, 0.1, 0.3, true},
                      BeatCase{"0.7 s before the next line", true, true, 3, 0.7, 0.1, 0.3, false},
                      BeatCase{"beats off", false, true, 8, 5, 0.1, 0.3, false},
                      BeatCase{"not a gap", true, false, 8, 5, 0.1, 0.3, false}));

// An age equal to its limit already fails; each row moves one age and keeps the other inside its
// limit.
INSTANTIATE_TEST_SUITE_P(
    Levels, BeatCondition,
    ::testing::Values(BeatCase{"published 0.49 s ago", true, true, 8, 5, 0.49, 0.3, true},
                      BeatCase{"published 0.5 s ago", true, true, 8, 5, 0.5, 0.3, false},
                      BeatCase{"loud 1.49 s ago", true, true, 8, 5, 0.1, 1.49, true},
                      BeatCase{"quiet for 1.5 s", true, true, 8, 5, 0.1, 1.5, false}));

TEST(LevelsLive, NeverPublishedLevelsAreNotLive)
{
    EXPECT_FALSE(levelsLive(AudioBeat::Levels{}, now));
}
