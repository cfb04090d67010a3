/*
 * Checks the rules behind following a player, as pure functions fed with fixed times, so nothing
 * here waits or needs an event loop. A clock extrapolates the position from an anchor; each new
 * reading is compared with it and is ignored, blended in over a slew, or taken as a new anchor.
 * The lyric functions turn such a position into the line to show and the delay until the next
 * change. Separate tables cover how often to poll and when two sets of track details mean the same
 * song.
 */
#include "LyricStep.h"
#include "PlaybackClock.h"
#include "PollInterval.h"
#include "SongIdentity.h"

#include "../lyrics/LyricTestLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
const Instant t0{Seconds{1'700'000'000}};
Instant after(double seconds) { return t0 + Seconds{seconds}; }
} // namespace

// Hidden, the interval is 1.99 whatever the state. Visible, it is 0.99 unless playing, then 0.49,
// and 0.19 once less than 3 seconds remain. The remaining time matters only in that last case, as
// paused with 1 left and hidden shows.
TEST(PollInterval, EachRowOfTheTable)
{
    using enum PlaybackState;
    struct Case {
        bool visible;
        PlaybackState state;
        double remaining;
        double interval;
    };
    for (const Case& c : {Case{false, playing, 100, 1.99}, Case{false, paused, 1, 1.99}, Case{true, paused, 100, 0.99},
                          Case{true, stopped, 1, 0.99}, Case{true, notRunning, 0, 0.99}, Case{true, playing, 3, 0.49},
                          Case{true, playing, 100, 0.49}, Case{true, playing, 2.999, 0.19}, Case{true, playing, 0, 0.19}}) {
        EXPECT_EQ(pollInterval(c.visible, c.state, c.remaining), c.interval)
            << c.visible << " " << playbackStateName(c.state).toStdString() << " " << c.remaining;
    }
}

TEST(PlaybackClock, SlewWeightIsASmoothstepOverTheSlewDuration)
{
    struct Case {
        double elapsed;
        double weight;
    };
    // With x as the elapsed share of 0.8 s, the weight is 3x² - 2x³: 0.2 s gives x = 0.25 and
    // 0.1875 - 0.03125 = 0.15625. Times outside the slew are clamped to 0 or 1, and NaN counts as
    // not begun.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.4, 0.5}, Case{0.2, 0.15625}, Case{0.8, 1}, Case{5, 1},
                          Case{notANumber, 0}}) {
        EXPECT_DOUBLE_EQ(slewWeight(c.elapsed, PlaybackClock::slewDuration), c.weight) << c.elapsed;
    }
}

TEST(PlaybackClock, SlewBlendsAHalfSecondCorrectionIn)
{
    const PlaybackClock old{10, t0, 0, distantPast};
    const double raw = old.runningPosition(after(2)); // 12
    const auto slewed = correctedClock(old, raw, raw + 0.5, after(2), ClockReading::steady, true);
    ASSERT_TRUE(slewed);
    EXPECT_EQ(slewed->slew, 0.5);
    EXPECT_EQ(slewed->slewStart, after(2));
    struct Case {
        double since;
        double ahead;
    };
    // The lead over the old clock is the slew times its weight: after 0.4 s half of 0.5, which is
    // 0.25, and from 0.8 s on the full 0.5.
    for (const Case& c : {Case{0, 0}, Case{0.4, 0.25}, Case{0.8, 0.5}, Case{3, 0.5}}) {
        const Instant at = after(2 + c.since);
        EXPECT_NEAR(slewed->runningPosition(at) - old.runningPosition(at), c.ahead, 1e-6) << c.since;
    }
}

TEST(PlaybackClock, CorrectionChoice)
{
    const PlaybackClock old{10, t0, 0.2, t0};
    struct Case {
        const char* name;
        double delta;
        ClockReading reading;
        bool playing;
        enum { none, slew, reanchor } expected;
        // Compared only for slews; the rows that leave it out expect the normal duration.
        double slewLength = PlaybackClock::slewDuration;
    };
    using enum ClockReading;
    // Differences up to 0.03 are noise, up to 1.0 ahead they are slewed, and beyond that the clock
    // jumps. Behind while playing, the slew reaches to 3 seconds and lasts 1.5 times the gap, so
    // 0.8 takes 1.2 s, but never less than the normal duration, as -0.04 shows.
    for (const Case& c : {Case{"noise", 0.02, steady, true, Case::none}, Case{"edge of noise", 0.03, steady, true, Case::none},
                          Case{"NaN", notANumber, steady, true, Case::none}, Case{"small ahead", 0.5, steady, true, Case::slew},
                          Case{"small behind", -0.04, steady, true, Case::slew}, Case{"edge of slew", 1.0, steady, true, Case::slew},
                          Case{"jump", 1.5, steady, true, Case::reanchor},
                          // Behind while playing: slewed so slowly that the position never runs backwards.
                          Case{"behind", -0.8, steady, true, Case::slew, 1.2},
                          Case{"stale reading", -1.9, steady, true, Case::slew, 2.85},
                          Case{"edge of stale", -3, steady, true, Case::slew, 4.5},
                          Case{"seek back", -3.5, steady, true, Case::reanchor},
                          Case{"behind while paused", -1.5, steady, false, Case::reanchor},
                          Case{"state or track change", 0, reanchor, true, Case::reanchor},
                          Case{"state or track change behind", -0.5, reanchor, true, Case::reanchor}}) {
        const double raw = 12;
        const auto next = correctedClock(old, raw, raw + c.delta, after(2), c.reading, c.playing);
        switch (c.expected) {
        case Case::none:
            EXPECT_FALSE(next) << c.name;
            break;
        case Case::slew:
            ASSERT_TRUE(next) << c.name;
            // The slew is written as the same subtraction the clock makes, because rounding can
            // make it differ from delta in the last digits. The length is copied from the result
            // here and checked with a tolerance below.
            EXPECT_EQ(*next, (PlaybackClock{raw, after(2), (raw + c.delta) - raw, after(2), next->slewLength})) << c.name;
            EXPECT_NEAR(next->slewLength, c.slewLength, 1e-9) << c.name;
            break;
        case Case::reanchor:
            ASSERT_TRUE(next) << c.name;
            EXPECT_EQ(next->anchorPosition, raw + c.delta) << c.name;
            EXPECT_EQ(next->anchorDate, after(2)) << c.name;
            EXPECT_EQ(next->slew, 0) << c.name;
            break;
        }
    }
}

TEST(PlaybackClock, ACorrectionBackwardsNeverMovesThePositionBack)
{
    // A smoothstep is steepest halfway, at 1.5 divided by its length. A gap of 1.0 spread over 1.5
    // s therefore just cancels the normal speed there. For 0.53 that length would be 0.795, so the
    // normal 0.8 s still applies.
    for (const double behind : {0.1, 0.53, 1.0, 1.9, 3.0}) {
        const PlaybackClock old{10, t0, 0, distantPast};
        const double raw = old.runningPosition(after(2));
        const auto next = correctedClock(old, raw, raw - behind, after(2), ClockReading::steady, true);
        ASSERT_TRUE(next) << behind;
        double previous = next->runningPosition(after(2));
        for (double since = 0.005; since < next->slewLength + 0.5; since += 0.005) {
            const double now = next->runningPosition(after(2 + since));
            // Instants this far from 1970 are exact to a few tenths of a microsecond.
            EXPECT_GE(now, previous - 1e-6) << behind << " s behind, " << since << " s into the slew";
            previous = now;
        }
        // Caught up with the reading once the slew is over.
        EXPECT_NEAR(next->runningPosition(after(2 + next->slewLength + 1)), raw - behind + next->slewLength + 1, 1e-6) << behind;
    }
}

TEST(LyricStep, ExpectedLineFollowsTheFrameOnlyForSyncedLyrics)
{
    const LyricsState synced = LyricsState::synced(linesAt({{5, "One"}, {10, "Two"}}), false);
    struct Case {
        LyricsState lyrics;
        double position;
        int id;
    };
    // A line becomes current a little before its time: the one at 5 is not yet shown at 4.77 but
    // is at 4.781. Before the first line the id is -1, for synced lyrics without lines it is -2,
    // and for plain or loading lyrics it is noLine.
    for (const Case& c : {Case{synced, 1, -1}, Case{synced, 4.77, -1}, Case{synced, 4.781, 0}, Case{synced, 12, 1},
                          Case{LyricsState::synced({}, false), 3, -2}, Case{LyricsState::plain(), 12, noLine},
                          Case{LyricsState::loading(), 12, noLine}}) {
        EXPECT_EQ(expectedLine(c.lyrics, c.position, 60), c.id) << c.position;
    }
}

TEST(LyricStep, DelayToTheNextBoundaryNeverBelowFourMilliseconds)
{
    const LyricsState synced = LyricsState::synced(linesAt({{5, "One"}, {10, "Two"}}), false);
    // The line at 5 is due at 4.78, which is 0.78 away from 4.
    EXPECT_NEAR(*lyricStepDelay(synced, 4, 60), 0.78, 1e-9);
    EXPECT_EQ(*lyricStepDelay(synced, 4.778, 60), minimumStepDelay); // 2 ms away
    EXPECT_FALSE(lyricStepDelay(synced, 100, 60));                   // nothing changes any more
    EXPECT_FALSE(lyricStepDelay(LyricsState::plain(), 4, 60));
    EXPECT_FALSE(lyricStepDelay(LyricsState::synced({}, false), 4, 60));
}

TEST(PlaybackClock, RunsAtTheRateAReadingBrings)
{
    const Instant start{Seconds{1000}};
    const PlaybackClock normal{.anchorPosition = 10, .anchorDate = start};
    // From 12 at two seconds, two more seconds at rate 1.5 add 3 and give 15.
    const auto faster = correctedClock(normal, 12, 12, start + Seconds{2}, ClockReading::steady, true, 1.5);
    ASSERT_TRUE(faster) << "a new rate re-anchors even where the position agrees";
    EXPECT_DOUBLE_EQ(faster->runningPosition(start + Seconds{4}), 15);
    // At rate 0 the clock takes the reading of 14 and still shows it five seconds later.
    const auto standing = correctedClock(*faster, 15, 14, start + Seconds{4}, ClockReading::steady, true, 0);
    ASSERT_TRUE(standing);
    EXPECT_DOUBLE_EQ(standing->runningPosition(start + Seconds{9}), 14);
    // At normal speed a gap of 0.5 would be slewed, but a slew backwards hides in the forward
    // motion, and here there is none.
    const auto stillStanding = correctedClock(*standing, 14, 13.5, start + Seconds{9}, ClockReading::steady, true, 0);
    ASSERT_TRUE(stillStanding) << "standing, a correction backwards cannot be slewed in";
    EXPECT_DOUBLE_EQ(stillStanding->runningPosition(start + Seconds{9}), 13.5);

    struct Case {
        double rate;
        double used;
    };
    // Zero is kept because a player may stand still; negative, NaN and infinite rates fall back to
    // 1.
    for (const Case& c : {Case{1.5, 1.5}, Case{0, 0}, Case{-1, 1}, Case{std::nan(""), 1}, Case{INFINITY, 1}})
        EXPECT_EQ(usableRate(c.rate), c.used) << c.rate;
    // 1.5 times the gap of 1, divided by the rate of 0.5, gives 3.
    EXPECT_DOUBLE_EQ(slewLengthFor(-1, 0.5), 3) << "at half speed the position stands still at worst";
}

TEST(SongIdentity, ASongIsItsTitleArtistAndFileWhateverItsId)
{
    const TrackInfo song{"/org/mpris/MediaPlayer2/firefox", "Song", "Artist", "", 0, ""};
    TrackInfo later = song;
    // Id, duration and artwork address all change, yet title and artist still match, so it is the
    // same song.
    later.id += "#3";
    later.duration = 200;
    later.artworkURL = "file:///tmp/cover";
    EXPECT_TRUE(SongIdentity::sameSong(song, later)) << "a later step of its details";
    EXPECT_NE(SongIdentity::artworkKey(song), SongIdentity::artworkKey(later));
    TrackInfo next = later;
    next.name = "Next";
    EXPECT_FALSE(SongIdentity::sameSong(later, next));
    EXPECT_NE(SongIdentity::artworkKey(later), SongIdentity::artworkKey(next)) << "the same id and cover file, another song";
    // Without a title, the file's path is what tells two songs apart.
    TrackInfo otherFile = song;
    otherFile.name.clear();
    otherFile.localPath = QByteArray("/music/b.flac");
    TrackInfo file = otherFile;
    file.localPath = QByteArray("/music/a.flac");
    EXPECT_FALSE(SongIdentity::sameSong(file, otherFile));
}
