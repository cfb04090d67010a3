// The MPRIS bridge against our own test player on a private session bus.
#include "BridgeTestSupport.h"
#include "MprisBridge.h"
#include "SessionBusEnvironment.h"
#include "TestPlayerProcess.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A namespace-scope variable is used for its initialiser, which registers the bus before
// RUN_ALL_TESTS starts. GoogleTest then owns the object and deletes it itself, so nothing here may
// delete it through this pointer.
const auto* const environment = testing::AddGlobalTestEnvironment(new SessionBusEnvironment);

// Gives the value the D-Bus type of an object path instead of a string. The cases need both, as
// players differ in which of the two they send for a track id, and the bridge has to tell them
// apart when it seeks.
QVariant objectPath(const char* path)
{
    return QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(path)));
}

// The session bus is looked up at each call, so this may only be called from inside a test, once
// the environment has put the private bus in place. In the tests the bridge is mostly made after
// its player, which means it finds that player already there.
std::unique_ptr<MprisBridge> bridgeFor(const QString& player)
{
    return std::make_unique<MprisBridge>(QDBusConnection::sessionBus(), player);
}

TEST(MprisBridge, PlayerNotRunningGivesNotRunningAndNothingLaunchesIt)
{
    // An activatable service under the player's name: any call made with auto-start would
    // launch it, and it would leave the marker file behind.
    const QString marker = SessionBusEnvironment::bus->serviceFolder() + QStringLiteral("/launched");
    QFile service(SessionBusEnvironment::bus->serviceFolder() + QStringLiteral("/spotify.service"));
    ASSERT_TRUE(service.open(QIODevice::WriteOnly));
    // The command only touches a file and never takes the bus name. An activation therefore shows
    // up as the marker, not as a running player.
    service.write(QStringLiteral("[D-BUS Service]\nName=org.mpris.MediaPlayer2.spotify\nExec=/usr/bin/touch %1\n").arg(marker).toUtf8());
    service.close();
    // The bus daemon reads service files when it loads its configuration, so it is told to read
    // them again. Without a successful reply, a missing marker could simply mean that the service
    // was unknown.
    ASSERT_TRUE(QDBusConnection::sessionBus().interface()->call(QStringLiteral("ReloadConfig")).type() == QDBusMessage::ReplyMessage);

    auto bridge = bridgeFor("spotify");
    const Instant before = wallClockNow();
    const PlayerSample snapshot = pollAndWait(*bridge);
    EXPECT_EQ(snapshot.state, PlaybackState::notRunning);
    EXPECT_FALSE(snapshot.trackID || snapshot.track || snapshot.failed || snapshot.permissionDenied);
    // A sample carries its time even when there is no player to ask.
    EXPECT_GE(snapshot.sampledAt, before);
    EXPECT_FALSE(bridge->isRunning());
    // Commands take another way through the bridge than polls do, so each of them has to be shown
    // not to launch the player as well.
    for (const auto command : {PlayerCommand::Command::playPause, PlayerCommand::Command::next, PlayerCommand::Command::previous})
        runAndWait(*bridge, command);
    // Activation happens in another process and takes a moment. Checking at once would pass even
    // if a launch were under way.
    QTest::qWait(500);
    EXPECT_FALSE(QFile::exists(marker)) << "the bridge launched the player";

    // The check can see a launch: a call with auto-start does leave the marker.
    QDBusMessage ping = QDBusMessage::createMethodCall("org.mpris.MediaPlayer2.spotify", "/", "org.freedesktop.DBus.Peer", "Ping");
    // Sent without waiting for the answer, because the launched command never takes the name and
    // no proper reply can come. Method calls allow auto-start unless told otherwise, which is what
    // makes this one launch the service.
    QDBusConnection::sessionBus().asyncCall(ping, 5000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
}

// What a player sends, followed by what the bridge must make of it. The sent values are variants
// so that each case picks the exact type that goes over the bus: the same position may arrive as
// int, qlonglong or qulonglong.
struct ShapeCase {
    const char* name;
    QStringList playerArguments;
    QVariant trackid;
    QVariant artist;
    QVariant length;
    const char* artUrl;
    QVariant position;
    const char* status;
    // expected
    PlaybackState state;
    // The id after the bridge has normalised it, which is not always the one sent:
    // "/com/spotify/track/T2" is expected back as "spotify:track:T2", while "/org/example/track/7"
    // stays as it is.
    const char* trackID;
    double positionSeconds;
    TrackInfo track;
};

class MprisBridgeShapes : public testing::TestWithParam<ShapeCase> {};

// Polls twice: first without a known track, which must bring the full details, then with the id
// just read, which must bring the id alone.
TEST_P(MprisBridgeShapes, ReadsWhatThePlayerSends)
{
    const ShapeCase& c = GetParam();
    TestPlayerProcess player("spotify", c.playerArguments);
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata(c.trackid, "Song", c.artist, "Album", c.length, QString::fromLatin1(c.artUrl))));
    ASSERT_TRUE(player.setPosition(c.position));
    ASSERT_TRUE(player.setPlaybackStatus(QString::fromLatin1(c.status)));

    auto bridge = bridgeFor("spotify");
    // Times taken on both sides of the poll bracket the sample's own time, so a time from before
    // the request or after the answer is caught.
    const Instant before = wallClockNow();
    const PlayerSample fresh = pollAndWait(*bridge);
    const Instant after = wallClockNow();
    EXPECT_TRUE(bridge->isRunning());
    EXPECT_EQ(fresh.state, c.state);
    EXPECT_EQ(fresh.trackID, QString::fromLatin1(c.trackID));
    EXPECT_DOUBLE_EQ(fresh.position, c.positionSeconds);
    EXPECT_EQ(fresh.track, c.track);
    EXPECT_FALSE(fresh.failed || fresh.permissionDenied);
    EXPECT_GE(fresh.sampledAt, before);
    EXPECT_LE(fresh.sampledAt, after);

    // Naming the track the caller already has makes the bridge leave out the details, so an empty
    // track here means "unchanged", not "no track".
    const PlayerSample known = pollAndWait(*bridge, QString::fromLatin1(c.trackID));
    EXPECT_EQ(known.trackID, QString::fromLatin1(c.trackID));
    EXPECT_FALSE(known.track);
    EXPECT_EQ(player.callLog().count("GetAll"), 3) << "one for its names, one a poll";
}

const QStringList spotifyLike{"--no-seeked"};

// Lengths and positions go in as microseconds and come out as seconds: 215'000'000 becomes 215 and
// 12'300'000 becomes 12.3. Several artists are joined with ", ", and an open.spotify.com image
// address is turned into its i.scdn.co one. The episode's 3'600'000'000 does not fit a signed
// 32-bit integer, so it also catches a length narrowed on the way. GoogleTest builds the test
// names from the case names, which must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Players, MprisBridgeShapes, testing::Values(
    ShapeCase{"spotifyStringIdInt32Position", spotifyLike, "spotify:track:T1", QStringList{"Artist"}, qulonglong(215'000'000),
              "https://open.spotify.com/image/ab67", int(12'300'000), "Playing",
              PlaybackState::playing, "spotify:track:T1", 12.3, {"spotify:track:T1", "Song", "Artist", "Album", 215, "https://i.scdn.co/image/ab67"}},
    ShapeCase{"spotifyTrackPath", spotifyLike, objectPath("/com/spotify/track/T2"), QStringList{"A", "B"}, qulonglong(1'000'000),
              "https://i.scdn.co/image/x", int(0), "Paused",
              PlaybackState::paused, "spotify:track:T2", 0, {"spotify:track:T2", "Song", "A, B", "Album", 1, "https://i.scdn.co/image/x"}},
    ShapeCase{"spotifyAd", spotifyLike, objectPath("/com/spotify/ad/AD1"), QStringList{""}, qulonglong(30'000'000),
              "", int(5'000'000), "Playing",
              PlaybackState::playing, "spotify:ad:AD1", 5, {"spotify:ad:AD1", "Song", "", "Album", 30, ""}},
    ShapeCase{"spotifyEpisode", spotifyLike, objectPath("/com/spotify/episode/E1"), QStringList{"Host"}, qulonglong(3'600'000'000),
              "", int(60'000'000), "Playing",
              PlaybackState::playing, "spotify:episode:E1", 60, {"spotify:episode:E1", "Song", "Host", "Album", 3600, ""}},
    ShapeCase{"wellBehavedInt64", {}, objectPath("/org/example/track/7"), QStringList{"A", "B", "C"}, qlonglong(200'000'000),
              "file:///music/cover.jpg", qlonglong(42'500'000), "Playing",
              PlaybackState::playing, "/org/example/track/7", 42.5, {"/org/example/track/7", "Song", "A, B, C", "Album", 200, "file:///music/cover.jpg"}},
    ShapeCase{"doublePositionAndUint64", {}, "track-9", QStringList{"Solo"}, 90'000'000.0,
              "", qulonglong(1'250'000), "Paused",
              PlaybackState::paused, "track-9", 1.25, {"track-9", "Song", "Solo", "Album", 90, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MprisBridge, StoppedIsStoppedAndPlayingWithoutATrackIsPlaying)
{
    TestPlayerProcess player("spotify");
    ASSERT_TRUE(player.isReady());
    auto bridge = bridgeFor("spotify");
    // The player gets a track and a position of 3 s before it stops, so the empty track and the
    // position of 0 below can only come from the bridge dropping them.
    ASSERT_TRUE(player.setMetadata(trackMetadata("spotify:track:x", "Song", QStringList{"A"}, "Album", qulonglong(1'000'000), "")));
    ASSERT_TRUE(player.setPosition(int(3'000'000)));
    ASSERT_TRUE(player.setPlaybackStatus("Stopped"));
    PlayerSample s = pollAndWait(*bridge);
    EXPECT_EQ(s.state, PlaybackState::stopped);
    EXPECT_FALSE(s.trackID || s.track || s.failed);
    EXPECT_EQ(s.position, 0);

    // Playing before it names a track: the status is the player's, the track the unnamed one.
    ASSERT_TRUE(player.setMetadata({{"mpris:trackid", objectPath("/org/mpris/MediaPlayer2/TrackList/NoTrack")}}));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    s = pollAndWait(*bridge);
    EXPECT_EQ(s.state, PlaybackState::playing);
    EXPECT_EQ(s.trackID, "/org/mpris/MediaPlayer2/TrackList/NoTrack");
    // The details are present but blank, unlike the stopped sample above, which has none at all.
    ASSERT_TRUE(s.track);
    EXPECT_TRUE(s.track->name.isEmpty() && s.track->artist.isEmpty());
    EXPECT_FALSE(s.failed);
}

// One way for a reply to go wrong, by error name or by lateness, and the flag it must raise. In
// these cases exactly one of the two flags is expected, so a refusal can be told from any other
// failure.
struct ErrorCase {
    const char* name;
    const char* errorName;
    int delayMs;
    bool permissionDenied;
    bool failed;
};

class MprisBridgeErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(MprisBridgeErrors, BecomeFlags)
{
    TestPlayerProcess player("spotify");
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata("spotify:track:x", "Song", QStringList{"A"}, "Album", qulonglong(1'000'000), "")));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    auto bridge = bridgeFor("spotify");
    ASSERT_TRUE(pollAndWait(*bridge).trackID); // the player is followed before it turns odd
    ASSERT_TRUE(player.setReplyError(QString::fromLatin1(GetParam().errorName)));
    // The reply held back for 4000 ms has to count as failed, so the bridge must give up on it
    // before it arrives.
    ASSERT_TRUE(player.setReplyDelay(GetParam().delayMs));

    const PlayerSample s = pollAndWait(*bridge);
    EXPECT_EQ(s.permissionDenied, GetParam().permissionDenied);
    EXPECT_EQ(s.failed, GetParam().failed);
    // Stopped and not notRunning: the player still owns its name on the bus, it just gave no
    // usable answer. Nothing from the good sample before may linger in this one either.
    EXPECT_EQ(s.state, PlaybackState::stopped);
    EXPECT_FALSE(s.trackID || s.track);
    EXPECT_EQ(s.position, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MprisBridgeErrors, testing::Values(
    ErrorCase{"accessDenied", "org.freedesktop.DBus.Error.AccessDenied", 0, true, false},
    ErrorCase{"otherError", "org.example.Player.Error.Broken", 0, false, true},
    ErrorCase{"unknownMethod", "org.freedesktop.DBus.Error.UnknownMethod", 0, false, true},
    ErrorCase{"noAnswerWithinTwoSeconds", "", 4000, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MprisBridge, CommandsReachThePlayer)
{
    TestPlayerProcess player("spotify");
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata("spotify:track:x", "Song", QStringList{"A"}, "Album", qulonglong(1'000'000), "")));
    ASSERT_TRUE(player.setPlaybackStatus("Paused"));
    auto bridge = bridgeFor("spotify");
    for (const auto command : {PlayerCommand::Command::playPause, PlayerCommand::Command::next, PlayerCommand::Command::previous})
        runAndWait(*bridge, command);
    // The log also holds the property reads the bridge makes for itself. They are taken out so
    // that the comparison covers just the commands, in the order they were given.
    QStringList commands = player.callLog();
    commands.removeAll("GetAll");
    commands.removeAll("Get");
    EXPECT_EQ(commands, (QStringList{"PlayPause", "Next", "Previous"}));
    // The player began paused, so the toggle left it playing, and the bridge must see that state
    // afterwards.
    EXPECT_EQ(pollAndWait(*bridge).state, PlaybackState::playing);
}

// A seek names the playing track to SetPosition, or goes by the way there with Seek where the
// player names no track as an object path or lacks SetPosition; a player that cannot seek stays.
TEST(MprisBridge, SeeksInThePlayersOwnTerms)
{
    // The method is the one expected to do the seek, empty where none may be called. The position
    // is where the player must end up, in seconds.
    struct Case {
        const char* name;
        QStringList arguments;
        QVariant trackid;
        const char* method;
        double position;
        bool canSeek;
    };
    for (const Case& c : {Case{"setPosition", {}, objectPath("/org/tunewisp/track/1"), "SetPosition", 42.5, true},
                          Case{"noSetPosition", {"--no-set-position"}, objectPath("/org/tunewisp/track/1"), "Seek", 42.5, true},
                          Case{"noObjectPath", {}, "spotify:track:x", "Seek", 42.5, true},
                          Case{"cannotSeek", {"--cannot-seek"}, objectPath("/org/tunewisp/track/1"), "", 10, false}}) {
        TestPlayerProcess player("spotify", c.arguments);
        ASSERT_TRUE(player.isReady()) << c.name;
        ASSERT_TRUE(player.setMetadata(trackMetadata(c.trackid, "Song", QStringList{"A"}, "Album", qulonglong(200'000'000), "")));
        ASSERT_TRUE(player.setPosition(qlonglong(10'000'000)));
        // Paused, so the player's clock stands still at 10 s and the end position can be compared
        // exactly. Reaching 42.5 s by Seek takes an offset of 32.5 s, while SetPosition takes the
        // target itself.
        ASSERT_TRUE(player.setPlaybackStatus("Paused"));
        auto bridge = bridgeFor("spotify");
        EXPECT_EQ(pollAndWait(*bridge).canSeek, c.canSeek) << c.name;
        seekAndWait(*bridge, 42.5);
        EXPECT_DOUBLE_EQ(player.truePosition(), c.position) << c.name;
        const QStringList calls = player.callLog();
        for (const char* method : {"SetPosition", "Seek"}) {
            const bool wanted = qstrcmp(method, c.method) == 0;
            // Each method must be in the log exactly when it was wanted, with one exception: a
            // player without SetPosition is still asked for it first, so that case logs both
            // calls. For the player that cannot seek, neither name matches the empty method, so
            // neither call may appear.
            EXPECT_EQ(calls.contains(QLatin1String(method)), wanted || (c.arguments.contains("--no-set-position") && qstrcmp(method, "SetPosition") == 0))
                << c.name << " " << method;
        }
    }
}

TEST(MprisBridge, WatcherReportsChangesLaunchAndExit)
{
    // The bridge and the spies exist before the player does, so its launch cannot slip by unseen.
    auto bridge = bridgeFor("spotify");
    QSignalSpy launched(bridge.get(), &PlayerBridge::launched);
    QSignalSpy terminated(bridge.get(), &PlayerBridge::terminated);
    QSignalSpy changed(bridge.get(), &PlayerBridge::changed);
    EXPECT_EQ(pollAndWait(*bridge).state, PlaybackState::notRunning);

    TestPlayerProcess player("spotify");
    ASSERT_TRUE(player.isReady());
    EXPECT_TRUE(QTest::qWaitFor([&] { return launched.count() == 1; }, 10000));
    EXPECT_TRUE(bridge->isRunning());

    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 1; }, 10000)) << "PropertiesChanged";
    // The count so far is the baseline: only a change reported after this point can satisfy the
    // wait that follows, so the status change is not mistaken for the seek.
    const qsizetype afterStatus = changed.count();
    ASSERT_TRUE(player.setPosition(qlonglong(30'000'000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() > afterStatus; }, 10000)) << "Seeked";

    player.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminated.count() == 1; }, 10000));
    EXPECT_FALSE(bridge->isRunning());
    EXPECT_EQ(pollAndWait(*bridge).state, PlaybackState::notRunning);
    // Quitting, and the poll after it, must not be reported as another launch.
    EXPECT_EQ(launched.count(), 1);
}

TEST(MprisBridge, WatcherIgnoresOtherPlayers)
{
    TestPlayerProcess spotify("spotify");
    TestPlayerProcess other("vlc");
    ASSERT_TRUE(spotify.isReady() && other.isReady());
    auto bridge = bridgeFor("spotify");
    QSignalSpy changed(bridge.get(), &PlayerBridge::changed);
    QSignalSpy launched(bridge.get(), &PlayerBridge::launched);
    // The bridge learns who is on the bus asynchronously, so it may not know of its player yet
    // right after it is made.
    ASSERT_TRUE(bridge->isRunning() || QTest::qWaitFor([&] { return bridge->isRunning(); }, 10000));
    (void)pollAndWait(*bridge); // the bridge knows its player's connection once it answered

    ASSERT_TRUE(other.setPlaybackStatus("Playing"));
    ASSERT_TRUE(other.setPosition(qlonglong(1'000'000)));
    // A player that joins while the bridge is watching, besides the one that was there before. Its
    // arrival must not be reported as a launch of ours.
    TestPlayerProcess third("mpv");
    ASSERT_TRUE(third.isReady());
    // Our player's change comes after the others' on the bus, so once it is seen they were too;
    // and once the newcomer is listed by its name, the bridge is done with it.
    ASSERT_TRUE(spotify.setPlaybackStatus("Playing"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 1; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::ranges::any_of(bridge->players(), [](const AvailablePlayer& p) { return p.choice == u"mpv" && p.name == u"mpv"; });
    }, 10000));
    // Exactly one, for our player's own status change. The other player's status and seek would
    // have raised the count. No launch is expected either, since our player was running before the
    // bridge began.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(launched.count(), 0);
}

TEST(MprisBridge, FollowsTheInstanceOfANamedPlayer)
{
    // A player that runs in several instances adds a suffix to its bus name. The setting "vlc" has
    // to match "vlc.instance4242" all the same.
    TestPlayerProcess player("vlc.instance4242");
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata("/org/videolan/vlc/playlist/3", "Song", QStringList{"A"}, "Album", qlonglong(5'000'000), "")));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    auto bridge = bridgeFor("vlc");
    EXPECT_EQ(pollAndWait(*bridge).trackID, "/org/videolan/vlc/playlist/3");
    // The counterpart: a bridge for a name that nobody carries must not settle for the player that
    // happens to be running.
    auto spotifyBridge = bridgeFor("spotify");
    EXPECT_EQ(pollAndWait(*spotifyBridge).state, PlaybackState::notRunning);
}

TEST(MprisBridge, AnyFollowsThePlayerThatPlays)
{
    TestPlayerProcess a("playera");
    TestPlayerProcess b("playerb");
    ASSERT_TRUE(a.isReady() && b.isReady());
    ASSERT_TRUE(a.setMetadata(trackMetadata("/a/1", "From A", QStringList{"A"}, "Album", qlonglong(5'000'000), "")));
    ASSERT_TRUE(b.setMetadata(trackMetadata("/b/1", "From B", QStringList{"B"}, "Album", qlonglong(5'000'000), "")));
    ASSERT_TRUE(a.setPlaybackStatus("Paused"));
    ASSERT_TRUE(b.setPlaybackStatus("Playing"));

    // Already playing when the bridge starts: found by its first look at each player.
    auto bridge = bridgeFor("any");
    QSignalSpy changed(bridge.get(), &PlayerBridge::changed);
    EXPECT_EQ(pollAndWait(*bridge).trackID, "/b/1");

    // Now both play, and the one that started last wins.
    ASSERT_TRUE(a.setPlaybackStatus("Playing"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 1; }, 10000));
    EXPECT_EQ(pollAndWait(*bridge).trackID, "/a/1");

    // With A paused, the choice falls back to B, which never stopped playing.
    ASSERT_TRUE(a.setPlaybackStatus("Paused"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 2; }, 10000));
    EXPECT_EQ(pollAndWait(*bridge).trackID, "/b/1");

    b.stop();
    // B's exit reaches the bridge some time later, so the poll is repeated until the answer
    // changes. A is still paused, but it is the only player left to follow.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pollAndWait(*bridge).trackID == QStringLiteral("/a/1"); }, 10000));
}

TEST(MprisBridge, CompletionsRunOnceEvenWhenAskedBeforeThePlayersAreKnown)
{
    TestPlayerProcess player("spotify");
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata("spotify:track:x", "Song", QStringList{"A"}, "Album", qulonglong(1'000'000), "")));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    auto bridge = bridgeFor("spotify");
    int polls = 0;
    int commands = 0;
    // Asked right after the bridge is made, before the event loop has had a chance to deliver any
    // reply about the players. The request has to be kept until they are known, not answered as
    // notRunning.
    bridge->poll(std::nullopt, [&](const PlayerSample& s) {
        ++polls;
        EXPECT_EQ(s.trackID, "spotify:track:x");
    });
    bridge->run(PlayerCommand::Command::playPause, [&] { ++commands; });
    // Neither completion may run inside the call that asked for it; callers can rely on getting
    // their answer later, from the event loop.
    EXPECT_EQ(polls + commands, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return polls == 1 && commands == 1; }, 10000));
    // A second answer to either would come before the answer to a later poll.
    (void)pollAndWait(*bridge);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(commands, 1);
}

} // namespace
