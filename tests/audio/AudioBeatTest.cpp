/*
 * Checks how analysed audio levels reach a reader, with and without an output delay. Samples are
 * fed at a time set by hand, the analyser works on its own queue, and the reader then asks for the
 * levels current at another hand-set time. Each helper that feeds or configures synchronises with
 * the queue, so the reads that follow do not race with the analysis.
 */
#include "AudioBeat.h"
#include "Signals.h"

#include <gmock/gmock.h>

#include <atomic>

namespace {

// A wall clock the test moves by hand; the analyser's queue and the reader both read it.
struct ManualClock {
    std::atomic<double> seconds{5000};
    Instant now() const { return Instant{Seconds{seconds.load()}}; }
};

class AudioBeatTest : public testing::Test {
protected:
    // Feeds one hop of a tone at the clock's current time and waits until it is published.
    void feedAt(double seconds)
    {
        clock.seconds = seconds;
        beat.feedExternal(Signals::tone(440, 256 / 48000.0), 48000);
        beat.queue().sync([] {});
    }
    void setDelay(double seconds)
    {
        beat.queue().sync([&] { beat.setOutputDelay(seconds); });
    }
    // Only moves the clock and reads; it may also set the clock back to before the last feed.
    AudioBeat::Levels levelsAt(double seconds)
    {
        clock.seconds = seconds;
        return beat.levels();
    }

    static double secondsOf(Instant t) { return t.time_since_epoch().count(); }

    // The clock is declared before the analyser, whose callback reads it: it is built first and
    // destroyed last.
    ManualClock clock;
    AudioBeat beat{[this] { return clock.now(); }};
};

TEST_F(AudioBeatTest, StartsWithZeroLevelsInTheDistantPast)
{
    EXPECT_EQ(beat.levels(), AudioBeat::Levels{});
    EXPECT_EQ(beat.levels().updated, distantPast);
}

TEST_F(AudioBeatTest, WithoutDelayARecordIsCurrentAtOnce)
{
    feedAt(5001);
    const AudioBeat::Levels levels = beat.levels();
    EXPECT_EQ(levels.updated, Instant{Seconds{5001}});
    EXPECT_EQ(levels.lastLoud, Instant{Seconds{5001}});
    EXPECT_GT(levels.level, 0.5f);
}

TEST_F(AudioBeatTest, DelayedRecordBecomesCurrentWhenDue)
{
    feedAt(5001);
    setDelay(0.1);
    feedAt(5002);
    // The record fed at 5002 with a delay of 0.1 is due at 5002.1, so at 5002.05 the older one
    // still holds. Its timestamps are moved by the delay too.
    EXPECT_EQ(levelsAt(5002.05).updated, Instant{Seconds{5001}});
    const AudioBeat::Levels due = levelsAt(5002.11);
    EXPECT_NEAR(secondsOf(due.updated), 5002.1, 1e-9);
    EXPECT_NEAR(secondsOf(due.lastLoud), 5002.1, 1e-9);
    // Once read, it stays current while newer records wait.
    feedAt(5003);
    EXPECT_NEAR(secondsOf(levelsAt(5003.05).updated), 5002.1, 1e-9);
}

TEST_F(AudioBeatTest, ReaderSkipsToTheNewestDueRecord)
{
    setDelay(1);
    for (int i = 0; i < 5; ++i)
        feedAt(5000 + 0.1 * i);
    // The five records fall due at 5001.0, 5001.1 and so on up to 5001.4. At 5001.25 the reader
    // passes over two of them and gets the one due at 5001.2.
    EXPECT_NEAR(secondsOf(levelsAt(5001.25).updated), 5001.2, 1e-9);
    EXPECT_NEAR(secondsOf(levelsAt(5009).updated), 5001.4, 1e-9);
}

TEST_F(AudioBeatTest, KeepsOnlyThe400NewestDelayedRecords)
{
    setDelay(100);
    // Nothing is read during this loop, as a read could make an early record current and hide the
    // drop. The last feed leaves the clock at 5449, and the reads below turn it back.
    for (int i = 0; i < 450; ++i)
        feedAt(5000 + i);
    // Records 0 to 49 were dropped: when only they would be due, nothing is.
    EXPECT_EQ(levelsAt(5100 + 49).updated, distantPast);
    EXPECT_EQ(levelsAt(5100 + 50).updated, Instant{Seconds{5100 + 50}});
}

TEST_F(AudioBeatTest, FeedExternalKeepsOnlyUsableSampleRates)
{
    beat.feedExternal(Signals::tone(440, 0.01, 0.5, 44100), 44100);
    beat.feedExternal(Signals::tone(440, 0.01, 0.5, 4000), 4000);
    float rate = 0;
    // The rate is read on the queue, after both feeds have been handled.
    beat.queue().sync([&] { rate = beat.analysis().sampleRate(); });
    EXPECT_EQ(rate, 44100.0f);
}

TEST_F(AudioBeatTest, ProcessMixesInterleavedStereoToMono)
{
    // Opposite channels cancel out; equal ones do not.
    std::vector<float> cancelling, equal;
    for (float sample : Signals::tone(440, 0.1)) {
        cancelling.insert(cancelling.end(), {sample, -sample});
        equal.insert(equal.end(), {sample, sample});
    }
    // Both start at values that would fail the checks, so a block that did not run could not pass.
    float levelOfCancelling = 1, levelOfEqual = 0;
    beat.queue().sync([&] {
        // The size is in bytes, four per float, and counts both channels.
        const AudioBuffer buffer{cancelling.data(), std::uint32_t(cancelling.size() * 4), 2};
        beat.process({&buffer, 1});
        levelOfCancelling = beat.analysis().level();
        const AudioBuffer other{equal.data(), std::uint32_t(equal.size() * 4), 2};
        beat.process({&other, 1});
        levelOfEqual = beat.analysis().level();
    });
    EXPECT_EQ(levelOfCancelling, 0.0f);
    EXPECT_GT(levelOfEqual, 0.5f);
}

} // namespace
