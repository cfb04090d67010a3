// The player model with the real MPRIS bridge, against our test player on a private bus: a
// well-behaved player, and one acting out each quirk real players have.
#include "../lyrics/LyricTestLines.h"
#include "ModelFakes.h"
#include "MprisBridge.h"
#include "OverlaySettings.h"
#include "PlayerModel.h"
#include "ServiceLoaders.h"
#include "SessionBusEnvironment.h"
#include "TestPlayerProcess.h"

#include "LyricsService.h"

#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The model following the player setting `player` with the real bridge, started.
struct FollowingModel {
    FollowingModel(const QString& player, LyricsLoader& lyrics)
        : bridge(QDBusConnection::sessionBus(), player)
        , model({.settings = settings, .bridge = bridge, .lyricsLoader = lyrics, .artworkLoader = &artwork})
    {
        model.start();
    }

    MemorySettingsStore defaults;
    OverlaySettings settings{defaults};
    MprisBridge bridge;
    FakeArtworkLoader artwork;
    PlayerModel model;
};

// A test player playing a 200 s track from `from` seconds, with its clock running.
bool playFrom(TestPlayerProcess& player, double from, const QString& url = {})
{
    // Lengths and positions travel in microseconds: the 200 s track is 200'000'000, and a start at
    // 30 s becomes 30'000'000.
    QVariantMap metadata = trackMetadata("/t/1", "Song", QStringList{"Artist"}, "Album", qlonglong(200'000'000), "");
    if (!url.isEmpty())
        metadata.insert("xesam:url", url);
    // The chain stops at the first step that fails. The status comes last, so that the track and
    // the position are in place when the player's clock starts to run.
    return player.isReady() && player.setMetadata(metadata) && player.setPosition(qlonglong(from * 1e6))
        && player.setPlaybackStatus("Playing");
}

// A line every half second for the whole track.
LyricsState halfSecondLines()
{
    LyricLines lines;
    // 400 lines half a second apart fill the 200 s track, with the last one at 199.5 s.
    for (int i = 0; i < 400; ++i)
        lines.append({i, i * 0.5, std::nullopt, QStringLiteral("Line %1").arg(i), {}});
    return LyricsState::synced(lines, false);
}

// How far the model's position is from where the player really is, now.
double modelError(const PlayerModel& model, TestPlayerProcess& player)
{
    // Asking the player takes time, and its answer belongs to some moment in between. The model is
    // asked about the middle of that span, so a trip of 40 ms blurs the result by 20 ms at most. A
    // positive result means that the model is ahead.
    const Instant before = wallClockNow();
    const double truth = player.truePosition();
    const Instant after = wallClockNow();
    return model.rawPosition(before + (after - before) / 2) - truth;
}

// Watches the model until the player's clock reaches `until` seconds: whether the position or
// the shown line ever went back, and how far the position was from the player's at worst.
struct BackwardsWatch {
    bool positionWentBack = false;
    bool lineWentBack = false;
    double worstError = 0;

    bool watchUntil(const PlayerModel& model, TestPlayerProcess& player, double until)
    {
        double lastPosition = -1;
        int highestLine = noLine;
        return QTest::qWaitFor([&] {
            const Instant before = wallClockNow();
            const double truth = player.truePosition();
            const Instant after = wallClockNow();
            const double position = model.rawPosition(before + (after - before) / 2);
            const int line = model.expectedLine();
            positionWentBack |= position < lastPosition - 1e-3;
            lineWentBack |= line < highestLine;
            worstError = std::max(worstError, std::abs(position - truth));
            lastPosition = std::max(lastPosition, position);
            highestLine = std::max(highestLine, line);
            return truth >= until;
        }, 30000);
    }
};

// The private bus is the one MprisBridgeTest.cpp sets up for this whole program.
TEST(ModelOnTheBus, APlayingPlayerIsPlayingFromTheFirstChangeOn)
{
    TestPlayerProcess player("mpv");
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata("/mpv/1", "Song", QStringList{"Artist"}, "Album", qlonglong(200'000'000), "")));
    ASSERT_TRUE(player.setPosition(int(30'000'000)));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));

    MemorySettingsStore defaults;
    OverlaySettings settings{defaults};
    MprisBridge bridge(QDBusConnection::sessionBus(), QStringLiteral("mpv"));
    FakeLyricsLoader lyrics;
    FakeArtworkLoader artwork;
    PlayerModel model({.settings = settings, .bridge = bridge, .lyricsLoader = lyrics, .artworkLoader = &artwork});

    // What an observer sees at each change: every notification must find the whole sample in.
    QList<std::pair<PlaybackState, bool>> seen;
    for (const auto changed : {&PlayerModel::stateChanged, &PlayerModel::trackChanged, &PlayerModel::lyricsChanged,
                               &PlayerModel::clockChanged, &PlayerModel::artChanged})
        QObject::connect(&model, changed, &model, [&] { seen.append({model.state(), model.track().has_value()}); });

    model.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::playing; }, 10000));
    ASSERT_FALSE(seen.isEmpty());
    for (const auto& [state, hasTrack] : seen) {
        EXPECT_EQ(state, PlaybackState::playing);
        EXPECT_TRUE(hasTrack);
    }
    EXPECT_NEAR(model.rawPosition(wallClockNow()), 30, 1);
}

TEST(QuirkyPlayersOnTheBus, WholeSecondPositionsStillKeepTheLinesAhead)
{
    TestPlayerProcess player("rhythmbox", {"--steps", "1"});
    ASSERT_TRUE(playFrom(player, 30));
    FakeLyricsLoader lyrics;
    FollowingModel following("rhythmbox", lyrics);
    const PlayerModel& model = following.model;

    // Close to the true position, and staying close for 2.5 s: taken at face value, readings are
    // up to a second late, differently at every sample.
    Instant closeSince = distantFuture;
    // closeSince holds the moment the error last came within 0.25 s, or distantFuture while it is
    // larger. One bad sample starts the count again: close from 4.0 s, off at 5.5 s and close
    // again from 6.0 s ends the wait at 8.5 s, not at 6.5 s.
    const bool keptClose = QTest::qWaitFor([&] {
        const Instant now = wallClockNow();
        if (std::abs(modelError(model, player)) > 0.25)
            closeSince = distantFuture;
        else if (closeSince == distantFuture)
            closeSince = now;
        return closeSince != distantFuture && (now - closeSince).count() >= 2.5;
    }, 20000);
    EXPECT_TRUE(keptClose) << "last error " << modelError(model, player);
}

TEST(QuirkyPlayersOnTheBus, StalePositionsNeverBringALineBack)
{
    TestPlayerProcess player("mpd", {"--steps", "1", "--stale", "2"});
    ASSERT_TRUE(playFrom(player, 30));
    FakeLyricsLoader lyrics;
    FollowingModel following("mpd", lyrics);
    // The model asks for lyrics once it has the track. Answering earlier would take a request from
    // an empty list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lyrics.requests.empty(); }, 10000));
    lyrics.answer(halfSecondLines());

    BackwardsWatch watch;
    // Seven seconds of playing cover many readings, each of which may be behind what the model
    // already shows, and about fourteen line changes.
    ASSERT_TRUE(watch.watchUntil(following.model, player, 37));
    EXPECT_FALSE(watch.positionWentBack);
    EXPECT_FALSE(watch.lineWentBack);
    // Readings up to two seconds old, yet the clock keeps close to the truth.
    EXPECT_LT(std::abs(modelError(following.model, player)), 0.7);
}

TEST(QuirkyPlayersOnTheBus, ASeekIsNotUndoneByTheReadsThatContradictIt)
{
    TestPlayerProcess player("strawberry", {"--seek-lag", "300"});
    ASSERT_TRUE(playFrom(player, 10));
    FakeLyricsLoader lyrics;
    FollowingModel following("strawberry", lyrics);
    const PlayerModel& model = following.model;
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::playing; }, 10000));

    ASSERT_TRUE(player.setPosition(qlonglong(73'000'000)));
    // The watch starts when the model has taken the seek. From there on, believing a read of 0
    // would pull the position back from about 73 s and set the flag. The lyrics request stays
    // unanswered, so the position alone is judged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rawPosition(wallClockNow()) > 72.5; }, 10000));
    BackwardsWatch watch;
    ASSERT_TRUE(watch.watchUntil(model, player, 75));
    EXPECT_FALSE(watch.positionWentBack) << "the reads of 0 after the seek were taken";
    EXPECT_LT(std::abs(modelError(model, player)), 0.3);
}

// One way for a player to name its file, or not to, together with the place of the lyrics and the
// source the model must report for them.
struct LocalLyricsCase {
    const char* name;
    QStringList quirks;
    bool besideTheSong; // else in the lyrics folder
    LyricsState::Source source;
};

class QuirkyPlayersFindLocalLyrics : public testing::TestWithParam<LocalLyricsCase> {};

TEST_P(QuirkyPlayersFindLocalLyrics, WhereverThePlayerSaysTheFileIs)
{
    const LocalLyricsCase& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("music") && QDir(root.path()).mkpath("lyrics"));
    const QString song = root.filePath("music/song.flac");
    // Makes an empty song file, so that the path the player names really exists. The temporary
    // object closes it at the end of the statement.
    QFile(song).open(QIODevice::WriteOnly);
    QFile lrc(c.besideTheSong ? root.filePath("music/song.lrc") : root.filePath("lyrics/Artist - Song.lrc"));
    ASSERT_TRUE(lrc.open(QIODevice::WriteOnly));
    lrc.write("[00:01.00]First line\n[00:03.00]Second line\n");
    // Closing writes out the buffered text, which has to be on disk before the model starts to
    // look for it.
    lrc.close();

    TestPlayerProcess player("player", c.quirks);
    // The player gets a proper file URL in every case. Its quirk arguments decide whether it
    // passes that on, sends a bare path or leaves it out.
    ASSERT_TRUE(playFrom(player, 0, QUrl::fromLocalFile(song).toString()));
    // The service is never reached: the local lines are found first.
    LyricsService service(QUrl("http://127.0.0.1:9"), root.filePath("cache"));
    LyricsServiceLoader lyrics(service, {root.filePath("lyrics")});
    FollowingModel following("player", lyrics);
    ASSERT_TRUE(QTest::qWaitFor([&] { return following.model.lyrics().isSynced(); }, 10000)) << c.name;
    EXPECT_EQ(following.model.lyrics().source, c.source) << c.name;
    EXPECT_EQ(following.model.lyrics().lines.value(0).text, "First line");
}

// With no URL there is no folder to look in beside the song, so that case relies on the file named
// after artist and title in the lyrics folder.
INSTANTIATE_TEST_SUITE_P(Players, QuirkyPlayersFindLocalLyrics, testing::Values(
    LocalLyricsCase{"fileUrl", {}, true, LyricsState::Source::file},
    LocalLyricsCase{"barePath", {"--bare-path"}, true, LyricsState::Source::file},
    LocalLyricsCase{"noUrl", {"--no-url"}, false, LyricsState::Source::folder}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuirkyPlayersOnTheBus, EmptyFirstMetadataIsNotLookedUp)
{
    TestPlayerProcess player("celluloid", {"--empty-first-metadata", "600"});
    ASSERT_TRUE(playFrom(player, 0));
    FakeLyricsLoader lyrics;
    FollowingModel following("celluloid", lyrics);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lyrics.requests.empty(); }, 10000));
    // The list holds every request since the start in order, so a lookup made for the empty
    // metadata would still stand in front of the right one.
    for (const auto& request : lyrics.requests)
        EXPECT_EQ(request.track.name, "Song") << "looked up before its metadata came";
    EXPECT_EQ(following.model.track()->name, "Song");
}

TEST(ModelOnTheBus, ThePlayerMenuSwitchesPlayersAtOnce)
{
    TestPlayerProcess spotify("spotify", {"--identity", "Spotify"});
    TestPlayerProcess vlc("vlc", {"--identity", "VLC media player"});
    ASSERT_TRUE(spotify.isReady() && vlc.isReady());
    ASSERT_TRUE(spotify.setMetadata(trackMetadata("spotify:track:1", "Spotify Song", QStringList{"A"}, "Album", qlonglong(200'000'000), "")));
    ASSERT_TRUE(spotify.setPlaybackStatus("Paused"));
    ASSERT_TRUE(vlc.setMetadata(trackMetadata("/vlc/1", "VLC Song", QStringList{"B"}, "Album", qlonglong(200'000'000), "")));
    ASSERT_TRUE(vlc.setPlaybackStatus("Playing"));

    FakeLyricsLoader lyrics;
    FollowingModel following(QString(), lyrics);
    PlayerModel& model = following.model;
    const auto showing = [&](const char* song, const char* player) {
        return QTest::qWaitFor([&] { return model.track() && model.track()->name == song && model.playerName() == player; }, 10000);
    };
    EXPECT_TRUE(showing("Spotify Song", "Spotify")) << "automatic: Spotify while it is open";

    following.settings.setPlayer("VLC Media Player");
    EXPECT_TRUE(showing("VLC Song", "VLC media player"));
    EXPECT_EQ(following.defaults.value("player"), QVariant("VLC Media Player"));
    EXPECT_EQ(model.state(), PlaybackState::playing);

    following.settings.setPlayer("automatic");
    EXPECT_TRUE(showing("Spotify Song", "Spotify"));
    EXPECT_FALSE(following.defaults.value("player"));
    spotify.stop();
    EXPECT_TRUE(showing("VLC Song", "VLC media player")) << "automatic: the player that played last once Spotify quits";
}

} // namespace

namespace {

// Keeps watching until the model has stayed within `limit` of the player's true position for
// `seconds` on end; false when that never happens within the deadline.
bool staysClose(const PlayerModel& model, TestPlayerProcess& player, double limit, double seconds)
{
    Instant closeSince = distantFuture;
    return QTest::qWaitFor([&] {
        const Instant now = wallClockNow();
        if (std::abs(modelError(model, player)) > limit)
            closeSince = distantFuture;
        else if (closeSince == distantFuture)
            closeSince = now;
        return closeSince != distantFuture && (now - closeSince).count() >= seconds;
    }, 30000);
}

} // namespace

TEST(BrowsersOnTheBus, TheClockFollowsThePlayersSpeed)
{
    TestPlayerProcess player("chromium", {"--clock"});
    ASSERT_TRUE(playFrom(player, 20));
    FakeLyricsLoader lyrics;
    FollowingModel following("chromium", lyrics);
    ASSERT_TRUE(QTest::qWaitFor([&] { return following.model.state() == PlaybackState::playing; }, 10000));

    ASSERT_TRUE(player.setRate(1.5));
    EXPECT_TRUE(staysClose(following.model, player, 0.15, 3)) << "last error " << modelError(following.model, player);
    ASSERT_TRUE(player.setRate(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return following.model.syncedClock().rate() == 0; }, 10000));
    const double standing = following.model.rawPosition(wallClockNow());
    EXPECT_TRUE(staysClose(following.model, player, 0.15, 1));
    EXPECT_NEAR(following.model.rawPosition(wallClockNow()), standing, 0.15);
}

TEST(BrowsersOnTheBus, DetailsInStepsUnderOneIdAreOneLookupAndTheLastCover)
{
    TestPlayerProcess player("firefox", {"--clock", "--metadata-steps", "40"});
    ASSERT_TRUE(player.isReady());
    const QString tab = QStringLiteral("/org/mpris/MediaPlayer2/firefox");
    ASSERT_TRUE(player.setMetadata(trackMetadata(QVariant::fromValue(QDBusObjectPath(tab)), "First", QStringList{"Artist"}, "",
                                                 qlonglong(200'000'000), "file:///tmp/first.png")));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    FakeLyricsLoader lyrics;
    FollowingModel following("firefox", lyrics);
    PlayerModel& model = following.model;
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.track() && model.track()->artworkURL == "file:///tmp/first.png"; }, 10000));

    ASSERT_TRUE(player.setMetadata(trackMetadata(QVariant::fromValue(QDBusObjectPath(tab)), "Second", QStringList{"Artist"}, "",
                                                 qlonglong(180'000'000), "file:///tmp/second.png")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.track() && model.track()->duration == 180; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.lyrics() != LyricsState::loading() || !lyrics.requests.empty(); }, 10000));
    int lookupsOfSecond = 0;
    for (const auto& request : lyrics.requests)
        lookupsOfSecond += request.track.name == "Second";
    EXPECT_EQ(lookupsOfSecond, 1);
    ASSERT_FALSE(following.artwork.requests.empty());
    EXPECT_EQ(following.artwork.requests.back().url, "file:///tmp/second.png");
}

TEST(BrowsersOnTheBus, APlaceholderCoverGivesWayToTheSongsOwn)
{
    TestPlayerProcess player("chromium", {"--clock", "--placeholder-art", "file:///tmp/logo.png"});
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata("/tab/1", "Song", QStringList{"Artist"}, "", qlonglong(200'000'000), "file:///tmp/cover.png")));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    FakeLyricsLoader lyrics;
    FollowingModel following("chromium", lyrics);
    ArtworkBundle cover;
    cover.brightness = 0.4;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Every cover asked for loads; the one shown must be the song's own.
        while (!following.artwork.requests.empty()) {
            ArtworkBundle bundle;
            bundle.brightness = following.artwork.requests.front().url == "file:///tmp/cover.png" ? 0.4 : 0.9;
            following.artwork.answer(bundle);
        }
        return following.model.track() && following.model.track()->artworkURL == "file:///tmp/cover.png";
    }, 10000));
    while (!following.artwork.requests.empty())
        following.artwork.answer(following.artwork.requests.front().url == "file:///tmp/cover.png" ? cover : ArtworkBundle{.brightness = 0.9});
    ASSERT_TRUE(following.model.art());
    EXPECT_EQ(following.model.art()->brightness, 0.4);
}

TEST(BrowsersOnTheBus, WholeSecondsFromALateStartKeepToTheSeekedPhase)
{
    TestPlayerProcess player("firefox", {"--late-start", "600"});
    ASSERT_TRUE(playFrom(player, 30));
    FakeLyricsLoader lyrics;
    FollowingModel following("firefox", lyrics);
    const PlayerModel& model = following.model;
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::playing; }, 10000));
    // Let it see the whole seconds, then pause and play again, as a listener would.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.truePosition() >= 33; }, 20000));
    ASSERT_TRUE(player.setPlaybackStatus("Paused"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::paused; }, 10000));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::playing; }, 10000));
    EXPECT_TRUE(staysClose(model, player, 0.3, 4)) << "last error " << modelError(model, player);
}

// Spotify announces the next song while its Position still reads where the last one was: no line
// of the new song may show before its time, on any of the changes.
TEST(QuirkyPlayersOnTheBus, ALastSongsLatePositionShowsNoLineOfTheNextSong)
{
    TestPlayerProcess player("spotify", {"--no-seeked", "--stale-after-change", "700"});
    ASSERT_TRUE(playFrom(player, 196));
    FakeLyricsLoader lyrics;
    FollowingModel following("spotify", lyrics);
    const PlayerModel& model = following.model;
    const auto answerLookups = [&] {
        while (!lyrics.requests.empty())
            lyrics.answer(LyricsState::synced(linesAt({{0, "Start"}, {8, "Eight"}, {197, "Late"}}), false));
    };
    ASSERT_TRUE(QTest::qWaitFor([&] {
        answerLookups();
        return model.state() == PlaybackState::playing && model.lyrics().isSynced();
    }, 10000));

    for (int change = 1; change <= 5; ++change) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.truePosition() >= 197.2; }, 20000));
        // Its reads go on within the last line of the next song for a while.
        const QString title = QStringLiteral("Next %1").arg(change);
        ASSERT_TRUE(player.setMetadata(trackMetadata(QStringLiteral("/t/%1").arg(change + 1), title, QStringList{"Artist"}, "Album",
                                                     qlonglong(200'000'000), "")));
        // Watch until the player is two seconds into the new song, well past its stale reads.
        int latestLine = noLine;
        double worstAhead = -1;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            answerLookups();
            if (model.track() && model.track()->name == title && model.lyrics().isSynced()) {
                latestLine = std::max(latestLine, model.expectedLine());
                worstAhead = std::max(worstAhead, modelError(model, player));
            }
            return player.truePosition() >= 2;
        }, 20000));
        EXPECT_EQ(latestLine, 0) << "change " << change << ": only the first line, from the song's start";
        EXPECT_LT(worstAhead, 1) << "change " << change << ": the clock never believed the last song's position";
        EXPECT_TRUE(staysClose(model, player, 0.3, 1)) << "change " << change << ": last error " << modelError(model, player);
        // The next change comes late in this song again.
        ASSERT_TRUE(player.setPosition(qlonglong(196'000'000)));
    }
}

// A test player with Firefox's track id, paused at 30 s of a 200 s track, at 1.5 times the speed.
bool firefoxPausedAt30(TestPlayerProcess& player)
{
    return player.isReady()
        && player.setMetadata(trackMetadata("/org/mpris/MediaPlayer2/firefox", "Song", QStringList{"Artist"}, "", qlonglong(200'000'000), ""))
        && player.setPosition(qlonglong(30'000'000)) && player.setRate(1.5) && player.setPlaybackStatus("Paused");
}

// Followed from its first play on, before anything shows it counts in whole seconds: once its
// Seeked has told the true phase, the whole seconds ahead of it never pull the clock away.
TEST(BrowsersOnTheBus, TheFirstSeekedOfAPlayerNotYetKnownAsSteppedKeepsTheClock)
{
    TestPlayerProcess player("firefox", {"--late-start", "600"});
    ASSERT_TRUE(firefoxPausedAt30(player));
    FakeLyricsLoader lyrics;
    FollowingModel following("firefox", lyrics);
    const PlayerModel& model = following.model;
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::paused; }, 10000));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    // The sound begins, and its Seeked says so.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.truePosition() > 30 && std::abs(modelError(model, player)) < 0.05; }, 10000));
    double worst = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        worst = std::max(worst, std::abs(modelError(model, player)));
        return player.truePosition() >= 36;
    }, 20000));
    EXPECT_LT(worst, 0.3);
}

// Firefox counts whole seconds from its "playing" event while the sound begins 0.6 s later, and
// says where the sound is with a Seeked then: once it has been seen to, a play waits for that
// Seeked, so the lines neither run ahead nor come back.
TEST(BrowsersOnTheBus, APlayWaitsForTheSeekedThatSaysWhereTheSoundBegins)
{
    TestPlayerProcess player("firefox", {"--late-start", "600"});
    ASSERT_TRUE(firefoxPausedAt30(player));
    FakeLyricsLoader lyrics;
    FollowingModel following("firefox", lyrics);
    const PlayerModel& model = following.model;
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::paused && !lyrics.requests.empty(); }, 10000));
    lyrics.answer(halfSecondLines());

    // Its first play shows that it says where the sound begins.
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.truePosition() >= 34; }, 20000));
    for (int play = 1; play <= 2; ++play) {
        ASSERT_TRUE(player.setPlaybackStatus("Paused"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::paused && std::abs(modelError(model, player)) < 0.01; }, 10000));
        const double from = player.truePosition();
        ASSERT_TRUE(player.setPlaybackStatus("Playing"));
        BackwardsWatch watch;
        ASSERT_TRUE(watch.watchUntil(model, player, from + 4));
        EXPECT_FALSE(watch.positionWentBack) << "play " << play;
        EXPECT_FALSE(watch.lineWentBack) << "play " << play;
        EXPECT_LT(watch.worstError, 0.3) << "play " << play;
    }
}

// Chromium's clock is exact and it sends no Seeked after a play: its plays never wait.
TEST(BrowsersOnTheBus, APlayerThatSendsNoSeekedAfterPlayingRunsFromThePlayOn)
{
    TestPlayerProcess player("chromium", {"--clock"});
    ASSERT_TRUE(playFrom(player, 30));
    ASSERT_TRUE(player.setRate(1.5));
    FakeLyricsLoader lyrics;
    FollowingModel following("chromium", lyrics);
    const PlayerModel& model = following.model;
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::playing && !lyrics.requests.empty(); }, 10000));
    lyrics.answer(halfSecondLines());
    // A seek, as a listener makes one: a Seeked, though not one after a play.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.truePosition() >= 32; }, 20000));
    ASSERT_TRUE(player.setPosition(qlonglong(60'000'000)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(modelError(model, player)) < 0.1; }, 10000));
    for (int play = 1; play <= 2; ++play) {
        ASSERT_TRUE(player.setPlaybackStatus("Paused"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::paused; }, 10000));
        const double from = player.truePosition();
        ASSERT_TRUE(player.setPlaybackStatus("Playing"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::playing; }, 10000));
        BackwardsWatch watch;
        ASSERT_TRUE(watch.watchUntil(model, player, from + 3));
        EXPECT_FALSE(watch.lineWentBack) << "play " << play;
        EXPECT_LT(watch.worstError, 0.3) << "play " << play;
    }
}
