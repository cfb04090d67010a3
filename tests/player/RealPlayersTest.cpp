// Cross-checks with real MPRIS software: playerctl reads our test player as the bridge does,
// and the bridge follows a real mpv with its MPRIS plugin.
#include "BridgeTestSupport.h"
#include "MprisBridge.h"
#include "TestPlayerProcess.h"

#include <QDBusObjectPath>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ' ' << arguments.join(' ').toStdString() << " failed: "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

TEST(RealPlayers, PlayerctlReadsTheTestPlayerAsTheBridgeDoes)
{
    TestPlayerProcess player("checkplayer");
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata(QVariant::fromValue(QDBusObjectPath("/org/example/track/7")), "Song Title",
                                                 QStringList{"First", "Second"}, "The Album", qlonglong(201'500'000),
                                                 "https://example.org/cover.jpg")));
    ASSERT_TRUE(player.setPosition(qlonglong(42'500'000)));
    ASSERT_TRUE(player.setPlaybackStatus("Paused")); // playerctl would extrapolate a playing position

    MprisBridge bridge(QDBusConnection::sessionBus(), "checkplayer");
    const SpotifySnapshot ours = pollAndWait(bridge);
    ASSERT_TRUE(ours.track);

    const QStringList theirs = runTool("playerctl", {"-p", "checkplayer", "metadata", "--format",
                                                     "{{mpris:trackid}}\n{{xesam:title}}\n{{artist}}\n{{xesam:album}}\n{{mpris:length}}\n{{mpris:artUrl}}\n{{status}}\n{{position}}"})
                                   .split('\n');
    ASSERT_EQ(theirs.size(), 8) << theirs.join('|').toStdString();
    EXPECT_EQ(u'\'' + ours.trackID.value_or(QString()) + u'\'', theirs[0]); // playerctl quotes object paths
    EXPECT_EQ(ours.track->name, theirs[1]);
    EXPECT_EQ(ours.track->artist, theirs[2]);
    EXPECT_EQ(ours.track->album, theirs[3]);
    EXPECT_EQ(ours.track->duration * 1e6, theirs[4].toDouble());
    EXPECT_EQ(ours.track->artworkURL, theirs[5]);
    EXPECT_EQ(theirs[6], "Paused");
    EXPECT_EQ(ours.state, PlaybackState::paused);
    EXPECT_EQ(ours.position * 1e6, theirs[7].toDouble());

    // And our player obeys a real client's command as it obeys the bridge's.
    runTool("playerctl", {"-p", "checkplayer", "play-pause"});
    EXPECT_TRUE(player.callLog().contains("PlayPause"));
    EXPECT_EQ(pollAndWait(bridge).state, PlaybackState::playing);
    EXPECT_EQ(runTool("playerctl", {"-p", "checkplayer", "status"}), "Playing");
}

// A real mpv playing two generated files with no audio output, followed through its MPRIS plugin.
class RealMpv : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        const QString tagged = m_folder.filePath("first.flac");
        const QString plain = m_folder.filePath("second.wav");
        runTool("sox", {"-n", "-r", "44100", "-c", "2", tagged, "synth", "20", "sine", "440", "vol", "0.3"});
        runTool("metaflac", {"--set-tag=TITLE=Test Tone", "--set-tag=ARTIST=Tunewisp", "--set-tag=ALBUM=Fixtures", tagged});
        runTool("sox", {"-n", "-r", "44100", "-c", "2", plain, "synth", "20", "sine", "660", "vol", "0.3"});
        m_mpv.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_mpv.setStandardOutputFile(QProcess::nullDevice());
        m_mpv.start("mpv", {"--no-video", "--ao=null", "--no-terminal", "--keep-open=yes", tagged, plain});
        ASSERT_TRUE(m_mpv.waitForStarted(10000));
        ASSERT_TRUE(waitForBusName("org.mpris.MediaPlayer2.mpv", true, 20000)) << "mpv did not register its MPRIS name";
    }

    void TearDown() override
    {
        m_mpv.terminate();
        if (!m_mpv.waitForFinished(5000)) {
            m_mpv.kill();
            m_mpv.waitForFinished(5000);
        }
    }

    QTemporaryDir m_folder;
    QProcess m_mpv;
};

TEST_F(RealMpv, BridgeFollowsStatePositionTrackAndCommands)
{
    MprisBridge bridge(QDBusConnection::sessionBus(), "mpv");
    // mpv announces a new file before it knows its length: wait for the complete details.
    const SpotifySnapshot first = pollUntil(bridge, [](const SpotifySnapshot& s) {
        return s.state == PlaybackState::playing && s.track && s.track->duration > 0;
    });
    ASSERT_TRUE(first.track);
    EXPECT_EQ(first.track->name, "Test Tone");
    EXPECT_EQ(first.track->artist, "Tunewisp");
    EXPECT_EQ(first.track->album, "Fixtures");
    EXPECT_NEAR(first.track->duration, 20, 0.1);
    const QString firstID = *first.trackID;

    QTest::qWait(1000);
    const SpotifySnapshot later = pollAndWait(bridge, firstID);
    EXPECT_EQ(later.trackID, firstID);
    EXPECT_FALSE(later.track);
    EXPECT_GT(later.position, first.position) << "the position should advance while playing";

    runAndWait(bridge, "playpause");
    const SpotifySnapshot paused = pollUntil(bridge, [](const SpotifySnapshot& s) { return s.state == PlaybackState::paused; }, firstID);
    QTest::qWait(500);
    EXPECT_EQ(pollAndWait(bridge, firstID).position, paused.position) << "a paused position stays";
    runAndWait(bridge, "playpause");
    pollUntil(bridge, [](const SpotifySnapshot& s) { return s.state == PlaybackState::playing; }, firstID);

    runAndWait(bridge, "next track");
    const SpotifySnapshot next = pollUntil(bridge, [&](const SpotifySnapshot& s) { return s.trackID && *s.trackID != firstID; }, firstID);
    ASSERT_TRUE(next.track);
    EXPECT_EQ(next.track->name, "second.wav");
    runAndWait(bridge, "previous track");
    // Back on the first file; its id may differ from the first time (see TrackRevisions).
    pollUntil(bridge, [&](const SpotifySnapshot& s) { return s.track && s.track->name == "Test Tone"; }, *next.trackID);
}

} // namespace
