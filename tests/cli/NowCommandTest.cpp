// tunewisp-cli now against our test MPRIS player on a private session bus.
#include "CliRunner.h"
#include "OverlayBus.h"
#include "SessionBusEnvironment.h"
#include "SettingsStore.h"
#include "TestPlayerProcess.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

// Stands in for the running overlay on the bus: says which player it follows. It answers from a
// thread of its own while the test waits for the command.
class OverlayStandIn final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.tunewisp.Overlay")

public:
    // The name given here is the whole reply to FollowedPlayer, and it must match the end of a
    // test player's bus name, such as "firefox".
    explicit OverlayStandIn(QString followed)
        : m_followed(std::move(followed))
    {
    }

public slots:
    // Q_SCRIPTABLE is what puts this slot on the bus: the object is registered with
    // ExportScriptableSlots, which leaves out slots without the mark.
    Q_SCRIPTABLE QString FollowedPlayer() const { return m_followed; }

private:
    // Set only in the constructor, before the object moves to its thread, so the slot can read it
    // there without a lock.
    QString m_followed;
};

namespace {

// The initializer runs before main, so the environment is registered before the tests start.
// GoogleTest takes ownership of the pointer; nothing here may delete it.
const auto* const environment = testing::AddGlobalTestEnvironment(new SessionBusEnvironment);

// Two browsers playing a song each, as one look at the bus finds them.
struct TwoPlayingBrowsers {
    TestPlayerProcess chromium{"chromium", {"--identity", "Chromium"}};
    TestPlayerProcess firefox{"firefox", {"--identity", "Mozilla Firefox"}};

    // Must succeed before the command is run. Both players get the same track, so the "player"
    // field is what tells them apart in the output. Stops at the first step that fails, which
    // leaves the later player untouched.
    bool playing()
    {
        return std::ranges::all_of(std::initializer_list<TestPlayerProcess*>{&chromium, &firefox}, [](TestPlayerProcess* player) {
            return player->isReady()
                && player->setMetadata(trackMetadata("/tab/1", "Song", QStringList{"A"}, "", qlonglong(100'000'000), ""))
                && player->setPlaybackStatus("Playing");
        });
    }
};

TEST(NowCommand, PrintsTheSnapshotOfThePlayingTrack)
{
    TestPlayerProcess player("spotify", {"--no-seeked", "--identity", "Spotify"});
    ASSERT_TRUE(player.isReady());
    // MPRIS gives lengths in microseconds: 215'500'000 must come out as 215.5 seconds. The length
    // is unsigned here, while the other tests pass qlonglong, so both integer types have to be
    // read. The quotes in the title check the JSON escaping, and the two artists must be joined as
    // "A, B".
    ASSERT_TRUE(player.setMetadata(trackMetadata("spotify:track:x", "Song \"One\"", QStringList{"A", "B"}, "Album", qulonglong(215'500'000),
                                                 "https://open.spotify.com/image/h")));
    // Also microseconds: 12'300'000 is printed as 12.3.
    ASSERT_TRUE(player.setPosition(int(12'300'000)));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));

    const CliResult result = runCli({"now"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Compares the whole output, so a change in key order, spacing or the final newline fails
    // here. The artwork address is expected on another host than the one the player gave, with the
    // same image id.
    EXPECT_EQ(result.out.toStdString(),
              R"({"state":"playing","position":12.3,"trackID":"spotify:track:x","track":{"id":"spotify:track:x","name":"Song \"One\"",)"
              R"("artist":"A, B","album":"Album","duration":215.5,"artworkURL":"https://i.scdn.co/image/h","localPath":null},"permissionDenied":false,"failed":false,)"
              R"("player":"Spotify"})"
              "\n");
}

TEST(NowCommand, APlayerPlayingWithEmptyMetadataIsPlaying)
{
    TestPlayerProcess player("spotify", {"--no-seeked", "--identity", "Spotify"});
    ASSERT_TRUE(player.isReady());
    // With no track id in the metadata, the output is expected to carry the MPRIS NoTrack path,
    // and the state must still follow the playback status.
    ASSERT_TRUE(player.setMetadata({}));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));

    const CliResult result = runCli({"now"});
    EXPECT_TRUE(result.out.startsWith(R"({"state":"playing","position":0,"trackID":"/org/mpris/MediaPlayer2/TrackList/NoTrack",)"))
        << result.out.toStdString();
}

TEST(NowCommand, TwoPlayingPlayersGiveTheSameAnswerOnEveryCall)
{
    TwoPlayingBrowsers browsers;
    ASSERT_TRUE(browsers.playing());
    // A single call could name Chromium by luck; repeated calls show that the choice does not vary
    // between two equal candidates.
    for (int call = 0; call < 6; ++call) {
        const CliResult result = runCli({"now", "--player", "any"});
        EXPECT_TRUE(result.out.contains(R"("player":"Chromium")")) << "call " << call << ": " << result.out.toStdString();
    }
}

// One look at the bus cannot tell which of two playing players started last; the overlay, which
// saw them start, can: `now` names the one it follows, unless told which to sample.
TEST(NowCommand, NamesThePlayerTheRunningOverlayFollows)
{
    TwoPlayingBrowsers browsers;
    ASSERT_TRUE(browsers.playing());
    QThread thread;
    thread.start();
    OverlayStandIn overlay(QStringLiteral("firefox"));
    // Done before the object is registered, so that no call is delivered to the test's own thread,
    // which is blocked while the command runs. The object has no parent, as moveToThread requires.
    overlay.moveToThread(&thread);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object comes before the service name: whoever sees the name on the bus finds the object
    // already answering.
    ASSERT_TRUE(bus.registerObject(OverlayBus::objectPath, &overlay, QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(bus.registerService(OverlayBus::serviceName));

    for (int call = 0; call < 3; ++call) {
        const CliResult result = runCli({"now"});
        EXPECT_TRUE(result.out.contains(R"("player":"Mozilla Firefox")")) << "call " << call << ": " << result.out.toStdString();
    }
    // The overlay still says firefox at this point, so this shows that the option wins over it.
    EXPECT_TRUE(runCli({"now", "--player", "chromium"}).out.contains(R"("player":"Chromium")")) << "a player named is the one sampled";

    // The bus is shared with the later tests, which would otherwise find an overlay that follows
    // firefox. The thread must have finished before its QThread is destroyed, or Qt aborts the
    // program.
    bus.unregisterService(OverlayBus::serviceName);
    bus.unregisterObject(OverlayBus::objectPath);
    thread.quit();
    thread.wait();
}

TEST(NowCommand, PrintsTheLocalPathOfAFileUrl)
{
    TestPlayerProcess player("spotify", {"--no-seeked"});
    ASSERT_TRUE(player.isReady());
    QVariantMap metadata = trackMetadata("/0", "Song", QStringList{"A"}, "Album", qlonglong(1'000'000), "");
    // The path must be percent-decoded as UTF-8: %C3%A9 becomes é, %20 a space and %23 a # that
    // belongs to the file name instead of starting a URL fragment.
    metadata.insert("xesam:url", "file:///music/Caf%C3%A9%20Song%231.flac");
    ASSERT_TRUE(player.setMetadata(metadata));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));

    const CliResult result = runCli({"now"});
    EXPECT_TRUE(result.out.contains(R"("localPath":"/music/Café Song#1.flac"})")) << result.out.toStdString();
}

TEST(NowCommand, FollowsThePlayerSettingUnlessTheOptionNamesAnother)
{
    TestPlayerProcess player("vlc", {"--identity", "VLC media player"});
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata("/vlc/1", "Song", QStringList{"A"}, "Album", qlonglong(1'000'000), "")));
    ASSERT_TRUE(player.setPlaybackStatus("Paused"));

    const QString pausedVlc = R"({"state":"paused","position":0,"trackID":"/vlc/1",)";
    // The name Spotify is expected although no such player is on the bus, so it cannot come from a
    // player's Identity.
    const QString notRunning = R"({"state":"notRunning","position":0,"trackID":null,"track":null,"permissionDenied":false,"failed":false,)"
                               R"("player":"Spotify"})"
                               "\n";
    // No setting: automatic, and Spotify is not open.
    const CliResult automatic = runCli({"now"});
    EXPECT_TRUE(automatic.out.startsWith(pausedVlc)) << automatic.out.toStdString();
    EXPECT_TRUE(automatic.out.endsWith(R"("player":"VLC media player"})" "\n")) << automatic.out.toStdString();
    // A setting that names a closed player gives notRunning; the command does not fall back to the
    // paused VLC.
    QSettingsStore().setValue("player", "spotify");
    EXPECT_EQ(runCli({"now"}).out, notRunning);
    // The option beats the setting, which is still spotify, and matches the Identity "VLC media
    // player" whatever the case.
    EXPECT_TRUE(runCli({"now", "--player", "vlc media player"}).out.startsWith(pausedVlc));
    EXPECT_TRUE(runCli({"now", "--player", "any"}).out.startsWith(pausedVlc));
    // Case does not matter in the setting either: VLC finds the player started as vlc.
    QSettingsStore().setValue("player", "VLC");
    EXPECT_TRUE(runCli({"now"}).out.startsWith(pausedVlc));
    EXPECT_EQ(runCli({"now", "--player", "spotify"}).out, notRunning);
    // The setting outlives this test, and later ones run `now` without --player, so it has to go.
    QSettingsStore().remove("player");
}

TEST(NowCommand, FollowsThePlayerNamedInTheSettingsFileWrittenByHand)
{
    TestPlayerProcess player("mpv");
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata("/mpv/1", "Song", QStringList{"A"}, "Album", qlonglong(1'000'000), "")));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));

    // QSettings keeps its native files on Linux under the config folder as
    // organization/application.conf.
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile settings(folder + QStringLiteral("/Tunewisp.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // QSettings reads keys without a group from the [General] section.
    settings.write("[General]\nplayer=mpv\n");
    // Closing flushes the text to disk before the command reads it.
    settings.close();

    const CliResult result = runCli({"now"});
    // Removed before the checks, so the file is gone for the next tests whatever the output was.
    QFile::remove(settings.fileName());
    EXPECT_TRUE(result.out.startsWith(R"({"state":"playing",)")) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(R"("trackID":"/mpv/1")")) << result.out.toStdString();
}

TEST(NowCommand, RefusedQueryExitsWithFailure)
{
    TestPlayerProcess player("spotify");
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setReplyError("org.freedesktop.DBus.Error.AccessDenied"));
    const CliResult result = runCli({"now"});
    // A refusal still prints a full snapshot. The state is stopped, not notRunning, since the
    // player is on the bus, and permissionDenied is set while failed stays false.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, R"({"state":"stopped","position":0,"trackID":null,"track":null,"permissionDenied":true,"failed":false,)"
                          R"("player":"Spotify"})" // it refused to say its Identity too
                          "\n");
}

TEST(NowCommand, RejectsBadArguments)
{
    // A missing value, a blank value and a stray word are all usage errors, with exit code 64,
    // apart from the 2 of a refused query. No player is needed for this.
    EXPECT_EQ(runCli({"now", "--player"}).exitCode, 64);
    EXPECT_EQ(runCli({"now", "--player", " "}).exitCode, 64);
    EXPECT_EQ(runCli({"now", "extra"}).exitCode, 64);
}

} // namespace

#include "NowCommandTest.moc"
