/*
 * Checks the plain value types behind a player reading, with no bus or player process: how bad
 * durations and positions are cleaned up, when two tracks are equal, and what each way of building
 * a sample fills in.
 */
#include "PlayerSample.h"

#include <gtest/gtest.h>

#include <limits>

TEST(TrackInfo, DurationFromMilliseconds)
{
    EXPECT_EQ(durationFromMilliseconds(500), 0.5);
    // Negative, NaN and infinite lengths all become 0, so later arithmetic on a duration sees a
    // finite number.
    EXPECT_EQ(durationFromMilliseconds(-1), 0);
    EXPECT_EQ(durationFromMilliseconds(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(durationFromMilliseconds(std::numeric_limits<double>::infinity()), 0);
}

TEST(TrackInfo, EqualityAndKinds)
{
    const TrackInfo a{"spotify:track:1", "Song", "Artist", "Album", 200, ""};
    TrackInfo b = a;
    EXPECT_EQ(a, b);
    // Only the duration differs, 200 against 200.5, and that alone makes the tracks unequal.
    b.duration = 200.5;
    EXPECT_NE(a, b);
    // Only the id is set, so the kind has to come from it.
    EXPECT_TRUE(TrackInfo{.id = "spotify:ad:9"}.isAd());
    EXPECT_TRUE(TrackInfo{.id = "spotify:episode:9"}.isEpisode());
    EXPECT_FALSE(a.isAd() || a.isEpisode());
}

TEST(PlayerSample, StandardSnapshots)
{
    const Instant at{Seconds{1000}};
    struct Case {
        PlayerSample snapshot;
        PlaybackState state;
        bool permissionDenied;
        bool failed;
    };
    // A refusal and a failure both read as stopped; only their flags tell them from a real stop.
    for (const Case& c : {Case{PlayerSample::notRunning(at), PlaybackState::notRunning, false, false},
                          Case{PlayerSample::stopped(at), PlaybackState::stopped, false, false},
                          Case{PlayerSample::refused(at), PlaybackState::stopped, true, false},
                          Case{PlayerSample::failure(at), PlaybackState::stopped, false, true}}) {
        EXPECT_EQ(c.snapshot.state, c.state);
        EXPECT_EQ(c.snapshot.position, 0);
        EXPECT_FALSE(c.snapshot.trackID);
        EXPECT_FALSE(c.snapshot.track);
        EXPECT_EQ(c.snapshot.permissionDenied, c.permissionDenied);
        EXPECT_EQ(c.snapshot.failed, c.failed);
        EXPECT_EQ(c.snapshot.sampledAt, at);
    }
}

TEST(PlayerSample, ActiveSanitisesPositionAndTakesTheTracksId)
{
    const Instant at{Seconds{5}};
    EXPECT_EQ(PlayerSample::active(PlaybackState::playing, -0.5, "a", std::nullopt, at).position, 0);
    EXPECT_EQ(PlayerSample::active(PlaybackState::paused, std::numeric_limits<double>::quiet_NaN(), "a", std::nullopt, at).position, 0);

    // Without track details the given id is kept and the track stays empty.
    const PlayerSample known = PlayerSample::active(PlaybackState::playing, 12.5, "spotify:track:1", std::nullopt, at);
    EXPECT_EQ(known.position, 12.5);
    EXPECT_EQ(known.trackID, QStringLiteral("spotify:track:1"));
    EXPECT_FALSE(known.track);

    // When details come along, their id replaces the "old" one passed beside them.
    const PlayerSample fresh = PlayerSample::active(PlaybackState::playing, 1, "old", TrackInfo{.id = "spotify:track:2"}, at);
    EXPECT_EQ(fresh.trackID, QStringLiteral("spotify:track:2"));
    ASSERT_TRUE(fresh.track);
}
