// Choosing the player: the bridge's automatic choice, its list of players and its names for
// them, against test players on the private bus that MprisBridgeTest.cpp sets up.
#include "BridgeTestSupport.h"
#include "MprisBridge.h"
#include "SettingReading.h"
#include "TestPlayerProcess.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QString prefix = QStringLiteral("org.mpris.MediaPlayer2.");

// A test player with a track, an Identity and a desktop entry.
struct NamedPlayer {
    // Starts the process first, then sets metadata and status in turn; ready stays false if one of
    // these steps fails, and tests must check it before going on. The track id is built from the
    // name, so "vlc" gives "/vlc/1" and a sample shows which player it came from. The length is in
    // microseconds, as MPRIS has it, so this is 200 seconds.
    NamedPlayer(const QString& name, const QString& identity, const QString& desktopEntry, const QString& status)
        : process(name, {"--identity", identity, "--desktop-entry", desktopEntry})
    {
        ready = process.isReady()
            && process.setMetadata(trackMetadata("/" + name + "/1", "From " + identity, QStringList{"A"}, "Album", qlonglong(200'000'000), ""))
            && process.setPlaybackStatus(status);
    }

    TestPlayerProcess process;
    bool ready = false;
};

TEST(PlayerChoiceOnTheBus, AutomaticFollowsSpotifyWhileItIsOpenElseThePlayerThatPlayed)
{
    NamedPlayer vlc("vlc", "VLC media player", "vlc", "Playing");
    ASSERT_TRUE(vlc.ready);
    MprisBridge bridge(QDBusConnection::sessionBus(), QString());
    PlayerSample s = pollAndWait(bridge);
    EXPECT_EQ(s.trackID, "/vlc/1");
    EXPECT_EQ(s.playerName, "VLC media player");
    EXPECT_EQ(bridge.followedName(), "vlc");

    {
        // Lives only in this block: leaving it ends the player, after which the bridge must return
        // to the one still open.
        NamedPlayer spotify("spotify", "Spotify", "spotify", "Paused");
        ASSERT_TRUE(spotify.ready);
        // Polls again and again, because the bridge learns of a new player through bus signals
        // that arrive some time after the process is ready.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pollAndWait(bridge).trackID == QStringLiteral("/spotify/1"); }, 10000))
            << "Spotify wins, playing or not";
        EXPECT_EQ(pollAndWait(bridge).playerName, "Spotify");
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return pollAndWait(bridge).trackID == QStringLiteral("/vlc/1"); }, 10000));
}

TEST(PlayerChoiceOnTheBus, ASettingFindsItsPlayerByAnyOfItsNamesWhateverTheCase)
{
    NamedPlayer lollypop("Lollypop", "Lollypop", "org.gnome.Lollypop", "Playing");
    NamedPlayer celluloid("io.github.celluloid_player.Celluloid", "Celluloid", "io.github.celluloid_player.Celluloid", "Paused");
    ASSERT_TRUE(lollypop.ready && celluloid.ready);
    struct Case {
        const char* setting;
        const char* trackID;
    };
    // The settings match a bus name, a desktop entry in other letter case, a short name and a full
    // bus name including the prefix.
    for (const Case& c : {Case{"lollypop", "/Lollypop/1"}, Case{"ORG.GNOME.LOLLYPOP", "/Lollypop/1"}, Case{"celluloid", "/io.github.celluloid_player.Celluloid/1"},
                          Case{"org.mpris.MediaPlayer2.io.github.celluloid_player.Celluloid", "/io.github.celluloid_player.Celluloid/1"}}) {
        // A new bridge for each row, so that no earlier choice carries over, and the text goes
        // through playerChoice first.
        MprisBridge bridge(QDBusConnection::sessionBus(), SettingReading::playerChoice(QString::fromUtf8(c.setting)));
        EXPECT_EQ(pollAndWait(bridge).trackID, QString::fromUtf8(c.trackID)) << c.setting;
    }
}

TEST(PlayerChoiceOnTheBus, ChoosingAnotherPlayerTakesEffectAtOnceAndTheListNeedsNoCall)
{
    NamedPlayer vlc("vlc", "VLC media player", "vlc", "Playing");
    NamedPlayer mpv("mpv", "mpv Media Player", "mpv", "Paused");
    ASSERT_TRUE(vlc.ready && mpv.ready);
    MprisBridge bridge(QDBusConnection::sessionBus(), "vlc");
    EXPECT_EQ(pollAndWait(bridge).trackID, "/vlc/1");

    // Each player logs the calls it receives. Comparing the logs before and after shows that the
    // list is made from what the bridge already knows.
    const QStringList callsBefore = vlc.process.callLog() + mpv.process.callLog();
    const QList<AvailablePlayer> listed = bridge.players();
    // The two flags say whether the player is followed and whether it is open. Here mpv comes
    // first although vlc is the one followed.
    EXPECT_EQ(listed, (QList<AvailablePlayer>{{"mpv", "mpv Media Player", false, true}, {"vlc", "VLC media player", true, true}}));
    EXPECT_EQ(vlc.process.callLog() + mpv.process.callLog(), callsBefore) << "listing asked no player";

    bridge.follow("mpv");
    EXPECT_EQ(bridge.player(), "mpv");
    // The very next poll has to answer from the new player, with no sample of the old one in
    // between.
    const PlayerSample s = pollAndWait(bridge);
    EXPECT_EQ(s.trackID, "/mpv/1");
    EXPECT_EQ(s.playerName, "mpv Media Player");
    EXPECT_EQ(bridge.followedName(), "mpv");
    EXPECT_TRUE(bridge.players()[0].followed);

    // The chosen player quits: it stays in the list and in the texts by the name it had.
    mpv.process.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pollAndWait(bridge).state == PlaybackState::notRunning; }, 10000));
    EXPECT_EQ(pollAndWait(bridge).playerName, "mpv Media Player");
    // Still followed by choice but no longer open, mpv keeps its entry; the followed flag is false
    // while it is gone.
    EXPECT_EQ(bridge.players(), (QList<AvailablePlayer>{{"mpv", "mpv Media Player", false, false}, {"vlc", "VLC media player", false, true}}));
}

TEST(PlayerChoiceOnTheBus, APlayerNamedByItsIdentityCountsAsLaunchedOnceItsNamesAreKnown)
{
    // The bus name is quodlibet, without a space, so this setting matches only the Identity. The
    // bridge has to read that before it can tell that its player has appeared.
    MprisBridge bridge(QDBusConnection::sessionBus(), "quod libet");
    QSignalSpy launched(&bridge, &PlayerBridge::launched);
    QSignalSpy terminated(&bridge, &PlayerBridge::terminated);
    EXPECT_EQ(pollAndWait(bridge).state, PlaybackState::notRunning);
    // With no player seen, the setting's text stands in, its first letter raised.
    EXPECT_EQ(pollAndWait(bridge).playerName, "Quod libet") << "the setting itself, until the player was seen";

    {
        NamedPlayer other("vlc", "VLC media player", "vlc", "Playing");
        NamedPlayer quodLibet("quodlibet", "Quod Libet", "io.github.quodlibet.QuodLibet", "Playing");
        ASSERT_TRUE(other.ready && quodLibet.ready);
        // The other player appears as well, so one signal here means that only the matching one
        // was counted.
        EXPECT_TRUE(QTest::qWaitFor([&] { return launched.count() == 1; }, 10000));
        EXPECT_TRUE(bridge.isRunning());
        EXPECT_EQ(pollAndWait(bridge).playerName, "Quod Libet");
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminated.count() == 1; }, 10000));
    EXPECT_EQ(launched.count(), 1) << "the other player is none of ours";
}

TEST(PlayerChoiceOnTheBus, SeekedPositionsComeFromTheFollowedPlayerOnly)
{
    NamedPlayer followed("mpv", "mpv Media Player", "mpv", "Playing");
    // Paused, so that the automatic choice falls on mpv, which is playing.
    NamedPlayer other("vlc", "VLC media player", "vlc", "Paused");
    ASSERT_TRUE(followed.ready && other.ready);
    MprisBridge bridge(QDBusConnection::sessionBus(), "any");
    ASSERT_EQ(pollAndWait(bridge).trackID, "/mpv/1");
    QSignalSpy seeked(&bridge, &PlayerBridge::seeked);
    QSignalSpy changed(&bridge, &PlayerBridge::changed);

    // The other player seeks first: if its position were passed on, it would be in the spy before
    // the followed player's and the count would be two.
    ASSERT_TRUE(other.process.setPosition(qlonglong(5'000'000)));
    ASSERT_TRUE(followed.process.setPosition(qlonglong(73'000'000)));
    // Signals arrive in the order they were sent: once the second is in, so is the first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return seeked.count() >= 1; }, 10000));
    EXPECT_EQ(seeked.count(), 1);
    // The bus carries microseconds and the signal seconds, so 73'000'000 arrives as 73.0.
    EXPECT_EQ(seeked.at(0).at(0).toDouble(), 73.0);
    EXPECT_EQ(changed.count(), 2) << "any other player's seek may still change which one is followed";
}

} // namespace
