// Cross-checks with real MPRIS software: playerctl reads our test player as the bridge does,
// the bridge follows a real mpv with its MPRIS plugin, and the model follows a real mpd through
// mpDris2, whose positions are whole seconds refreshed every two seconds or so.
#include "BridgeTestSupport.h"
#include "ModelFakes.h"
#include "MprisBridge.h"
#include "OverlaySettings.h"
#include "PlayerModel.h"
#include "TestPlayerProcess.h"

#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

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
    const PlayerSample ours = pollAndWait(bridge);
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
    const PlayerSample first = pollUntil(bridge, [](const PlayerSample& s) {
        return s.state == PlaybackState::playing && s.track && s.track->duration > 0;
    });
    ASSERT_TRUE(first.track);
    EXPECT_EQ(first.track->name, "Test Tone");
    EXPECT_EQ(first.track->artist, "Tunewisp");
    EXPECT_EQ(first.track->album, "Fixtures");
    EXPECT_NEAR(first.track->duration, 20, 0.1);
    const QString firstID = *first.trackID;

    const PlayerSample later = pollUntil(bridge, [&](const PlayerSample& s) { return s.position > first.position + 0.5; }, firstID);
    EXPECT_EQ(later.trackID, firstID);
    EXPECT_FALSE(later.track);

    runAndWait(bridge, PlayerCommand::Command::playPause);
    const PlayerSample paused = pollUntil(bridge, [](const PlayerSample& s) { return s.state == PlaybackState::paused; }, firstID);
    // A paused position stays: every sample over half a second reads the same.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        EXPECT_EQ(pollAndWait(bridge, firstID).position, paused.position) << "a paused position stays";
        return (wallClockNow() - paused.sampledAt).count() > 0.5;
    }, 10000));
    runAndWait(bridge, PlayerCommand::Command::playPause);
    pollUntil(bridge, [](const PlayerSample& s) { return s.state == PlaybackState::playing; }, firstID);

    runAndWait(bridge, PlayerCommand::Command::next);
    const PlayerSample next = pollUntil(bridge, [&](const PlayerSample& s) { return s.trackID && *s.trackID != firstID; }, firstID);
    ASSERT_TRUE(next.track);
    EXPECT_EQ(next.track->name, "second.wav");
    runAndWait(bridge, PlayerCommand::Command::previous);
    // Back on the first file; its id may differ from the first time (see TrackRevisions).
    pollUntil(bridge, [&](const PlayerSample& s) { return s.track && s.track->name == "Test Tone"; }, *next.trackID);
}

// Talks to mpd over its socket: one command, its answer up to "OK" (or the "ACK" of an error).
class MpdClient {
public:
    explicit MpdClient(const QString& socket) { m_socket.connectToServer(socket); }

    bool connected() { return m_socket.waitForConnected(5000) && readAnswer().startsWith("OK MPD"); }

    QByteArray command(const QByteArray& line)
    {
        m_socket.write(line + '\n');
        m_socket.flush();
        return readAnswer();
    }

    // Where mpd really is in the song, from its own millisecond clock.
    double elapsed()
    {
        for (const QByteArray& field : command("status").split('\n')) {
            if (field.startsWith("elapsed: "))
                return field.mid(9).toDouble();
        }
        return std::nan("");
    }

private:
    QByteArray readAnswer()
    {
        QByteArray answer;
        while (!answer.endsWith("OK\n") && !answer.startsWith("ACK") && !(answer.startsWith("OK MPD") && answer.endsWith('\n'))) {
            if (!m_socket.waitForReadyRead(5000))
                break;
            answer += m_socket.readAll();
        }
        return answer;
    }

    QLocalSocket m_socket;
};

// A real mpd playing a generated song into a null output at real speed, with mpDris2 giving it
// an MPRIS name on the private bus.
class RealMpd : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir(m_folder.path()).mkpath("music"));
        const QString song = m_folder.filePath("music/song.flac");
        runTool("sox", {"-n", "-r", "44100", "-c", "2", song, "synth", "60", "sine", "440", "vol", "0.3"});
        runTool("metaflac", {"--set-tag=TITLE=Test Tone", "--set-tag=ARTIST=Tunewisp", "--set-tag=ALBUM=Fixtures", song});
        QFile config(m_folder.filePath("mpd.conf"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("music_directory \"%1\"\ndb_file \"%2\"\nbind_to_address \"%3\"\nzeroconf_enabled \"no\"\n"
                                    "audio_output {\n  type \"null\"\n  name \"silence\"\n  sync \"yes\"\n}\n")
                         .arg(m_folder.filePath("music"), m_folder.filePath("database"), socket())
                         .toUtf8());
        config.close();

        m_mpd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_mpd.setStandardErrorFile(m_folder.filePath("mpd.log"));
        m_mpd.start("mpd", {"--no-daemon", "--stderr", config.fileName()});
        ASSERT_TRUE(m_mpd.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket()); }, 20000)) << "mpd did not open its socket";
        m_client = std::make_unique<MpdClient>(socket());
        ASSERT_TRUE(m_client->connected());
        // The first start scans the music folder; the song can be queued once it is known.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_client->command("add song.flac").startsWith("OK"); }, 20000));

        m_mpDris2.setStandardOutputFile(QProcess::nullDevice());
        m_mpDris2.setStandardErrorFile(m_folder.filePath("mpDris2.log"));
        m_mpDris2.start("mpDris2", {"--host=" + socket(), "--music-dir=" + m_folder.filePath("music")});
        ASSERT_TRUE(m_mpDris2.waitForStarted(10000));
        ASSERT_TRUE(waitForBusName("org.mpris.MediaPlayer2.mpd", true, 20000)) << "mpDris2 did not register its MPRIS name";
    }

    void TearDown() override
    {
        for (QProcess* process : {&m_mpDris2, &m_mpd}) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    QString socket() const { return m_folder.filePath("socket"); }

    QTemporaryDir m_folder;
    QProcess m_mpd;
    QProcess m_mpDris2;
    std::unique_ptr<MpdClient> m_client;
};

TEST_F(RealMpd, WholeSecondStalePositionsKeepTheLinesInTimeAndNeverGoBack)
{
    MemorySettingsStore defaults;
    OverlaySettings settings{defaults};
    MprisBridge bridge(QDBusConnection::sessionBus(), QString()); // automatic finds it
    FakeLyricsLoader lyrics;
    FakeArtworkLoader artwork;
    PlayerModel model({.settings = settings, .bridge = bridge, .lyricsLoader = lyrics, .artworkLoader = &artwork});
    model.start();
    ASSERT_TRUE(m_client->command("play").startsWith("OK"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::playing && !lyrics.requests.empty(); }, 20000));
    EXPECT_EQ(model.track()->name, "Test Tone");
    EXPECT_EQ(model.playerName(), "Music Player Daemon");
    LyricLines lines;
    for (int i = 0; i < 120; ++i)
        lines.append({i, i * 0.5, std::nullopt, QStringLiteral("Line %1").arg(i), {}});
    lyrics.answer(LyricsState::synced(lines, false));

    // From the third second on, for eight seconds of the song.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_client->elapsed() >= 3; }, 20000));
    double lastPosition = -1;
    int highestLine = noLine;
    double worstError = 0;
    bool wentBack = false;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const Instant before = wallClockNow();
        const double truth = m_client->elapsed();
        const Instant after = wallClockNow();
        const double position = model.rawPosition(before + (after - before) / 2);
        wentBack |= position < lastPosition - 1e-3 || model.expectedLine() < highestLine;
        lastPosition = std::max(lastPosition, position);
        highestLine = std::max(highestLine, model.expectedLine());
        // Once the steps are known (a few readings in).
        if (truth >= 6)
            worstError = std::max(worstError, std::abs(position - truth));
        return truth >= 11;
    }, 30000));
    EXPECT_FALSE(wentBack) << "the position or the shown line went back";
    // mpDris2's readings are whole seconds up to two seconds old; taken as they come, the
    // position was measured a second off.
    EXPECT_LT(worstError, 0.8);
}

} // namespace
