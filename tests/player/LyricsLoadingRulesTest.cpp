/*
 * Checks, without a player, a network or an event loop, which tracks get a lyrics lookup and when,
 * how long to wait before another try, how the forced results override a real one, and which
 * artwork the cache drops. Most rules are plain functions fed from tables of cases, each with a
 * label or its input printed on failure. The cache tests instead build up a state call by call, so
 * the order of their calls matters. The environment is the one thing the tests could pass on to
 * each other.
 */
#include "ArtworkCache.h"
#include "LyricsLookup.h"
#include "SongIdentity.h"

#include "../lyrics/LyricTestLines.h"

#include <gtest/gtest.h>

using namespace LyricsLookup;

// Attempts count from 1: the first failure waits 3 s, the fourth 45 s, and from the fifth on the
// delay stays at 60 s.
TEST(LyricsLookup, RetryDelaysThenEveryMinute)
{
    const double expected[] = {3, 8, 20, 45, 60, 60, 60};
    for (int attempts = 1; attempts <= 7; ++attempts)
        EXPECT_EQ(retryDelay(attempts), expected[attempts - 1]) << attempts;
}

// The id alone decides, as the tracks have no other field set. An object path from a desktop
// player counts as much as a track id.
TEST(LyricsLookup, AdsEpisodesAndItemsWithoutIdAreNeverLookedUp)
{
    struct Case {
        const char* id;
        bool lookedUp;
    };
    for (const Case& c : {Case{"spotify:track:1", true}, Case{"/org/mpris/track/3", true}, Case{"spotify:ad:1", false},
                          Case{"spotify:episode:1", false}, Case{"", false}}) {
        EXPECT_EQ(isLookedUp(TrackInfo{.id = c.id}), c.lookedUp) << c.id;
    }
}

// Either one is enough: a file can be looked up without a title. A title of spaces counts as none.
TEST(LyricsLookup, ATrackWithNeitherTitleNorFileHasNothingToLookUp)
{
    struct Case {
        const char* name;
        const char* title;
        std::optional<QByteArray> file;
        bool untitled;
    };
    for (const Case& c : {Case{"empty metadata", "", std::nullopt, true}, Case{"blank title", "  ", std::nullopt, true},
                          Case{"title", "Song", std::nullopt, false}, Case{"file", "", QByteArray("/music/a.flac"), false},
                          Case{"both", "Song", QByteArray("/music/a.flac"), false}}) {
        TrackInfo track{.id = "/0", .name = QString::fromUtf8(c.title)};
        track.localPath = c.file;
        EXPECT_EQ(SongIdentity::isUntitled(track), c.untitled) << c.name;
    }
}

// Players may deliver metadata piece by piece, so a track that lacks a part is not settled yet. A
// length of 0 means not known, and a blank artist is the same as a missing one.
TEST(LyricsLookup, ATrackIsLookedUpAtOnceOnlyWithTitleArtistAndLength)
{
    struct Case {
        const char* name;
        const char* title;
        const char* artist;
        double length;
        bool settled;
    };
    for (const Case& c : {Case{"everything", "Song", "Artist", 200, true}, Case{"no length yet", "Song", "Artist", 0, false},
                          Case{"no artist yet", "Song", "", 200, false}, Case{"blank artist", "Song", " ", 200, false},
                          Case{"no title yet", "", "Artist", 200, false}, Case{"nothing", "", "", 0, false}}) {
        const TrackInfo track{.id = "/0", .name = QString::fromUtf8(c.title), .artist = QString::fromUtf8(c.artist), .duration = c.length};
        EXPECT_EQ(isSettled(track), c.settled) << c.name;
    }
}

TEST(LyricsLookup, SwitchesReplaceTheResultAndTheGapWins)
{
    const LyricsState found = LyricsState::synced(linesAt({{1, "a"}}), false);
    EXPECT_EQ(overridden(found, 200, {}), found);
    EXPECT_EQ(overridden(found, 200, {.forceNoLyrics = true}), LyricsState::notFound());
    EXPECT_EQ(overridden(LyricsState::failed(), 200, {.forceNoLyrics = true}), LyricsState::notFound());

    // With both switches on, the gap is used and not the missing lyrics. For 200 s it has an empty
    // line at 0 and "Outro" one second before the end, at 199.
    const LyricsState gap = overridden(LyricsState::failed(), 200, {.forceNoLyrics = true, .forceGap = true});
    EXPECT_EQ(gap, LyricsState::synced(linesAt({{0, ""}, {199, "Outro"}}), false));
    // 0.5 - 1 would be negative, so the start is held at 0.
    EXPECT_EQ(forcedGap(0.5).lines[1].start, 0); // a very short track keeps the lines in order
}

// The value is compared as text, neither trimmed nor read as a number, so "01" and " 1" leave the
// switch off.
TEST(LyricsLookup, SwitchesCountOnlyWhenExactlyOne)
{
    struct Case {
        const char* value;
        bool set;
    };
    for (const Case& c : {Case{"1", true}, Case{"true", false}, Case{"01", false}, Case{" 1", false}, Case{"", false}}) {
        qputenv("TUNEWISP_FORCE_GAP", c.value);
        EXPECT_EQ(Overrides::fromEnvironment().forceGap, c.set) << c.value;
    }
    // The variable belongs to the whole process, so it is removed here and cannot reach a later
    // test.
    qunsetenv("TUNEWISP_FORCE_GAP");
    EXPECT_FALSE(Overrides::fromEnvironment().forceGap);
}

namespace {
// Brightness serves as a label that tells one bundle from another.
ArtworkBundle bundle(double brightness) { return ArtworkBundle{.brightness = brightness}; }
QString trackID(int i) { return QStringLiteral("t%1").arg(i); }
} // namespace

// The third argument of remember() names the current track. Ten entries go in, so the two oldest,
// t0 and t1, fall out; order() lists the oldest first.
TEST(ArtworkCache, KeepsTheEightMostRecentlyUsed)
{
    ArtworkCache cache;
    for (int i = 0; i < 10; ++i)
        cache.remember(bundle(i), trackID(i), trackID(i));
    EXPECT_EQ(cache.size(), 8);
    EXPECT_EQ(cache.order(), (QStringList{"t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9"}));
    EXPECT_FALSE(cache.find("t1"));
    EXPECT_EQ(cache.find("t9")->brightness, 9);

    // Without this, t2 would be the oldest and the next one to go; now t3 is.
    cache.touch("t2"); // used again: now the newest
    cache.remember(bundle(10), "t10", "t10");
    EXPECT_TRUE(cache.find("t2"));
    EXPECT_FALSE(cache.find("t3"));
}

TEST(ArtworkCache, NeverEvictsTheCurrentTrack)
{
    ArtworkCache cache;
    cache.remember(bundle(0), "current", "current");
    // The eighth load makes nine entries. The current track is the oldest but is passed over, so
    // t1 goes.
    for (int i = 1; i <= 8; ++i)
        cache.remember(bundle(i), trackID(i), "current"); // late loads of other tracks
    EXPECT_EQ(cache.size(), 8);
    EXPECT_TRUE(cache.find("current"));
    EXPECT_FALSE(cache.find("t1"));

    ArtworkCache noCurrent;
    for (int i = 0; i < 9; ++i)
        noCurrent.remember(bundle(i), trackID(i), std::nullopt);
    EXPECT_FALSE(noCurrent.find("t0"));
    EXPECT_EQ(noCurrent.size(), 8);
}

// The entry also moves to the newest place, and no second one is made under the same id.
TEST(ArtworkCache, RememberingAgainReplacesTheEntry)
{
    ArtworkCache cache;
    cache.remember(bundle(1), "a", "a");
    cache.remember(bundle(2), "b", "b");
    cache.remember(bundle(3), "a", "a");
    EXPECT_EQ(cache.order(), (QStringList{"b", "a"}));
    EXPECT_EQ(cache.find("a")->brightness, 3);
}
