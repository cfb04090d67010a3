// The osascript bridge with a fake osascript first on PATH, answering from fixture files.
#include "AppleScriptText.h"
#include "BridgeTestSupport.h"
#include "OsascriptBridge.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Gives each test its own temporary folder with a copy of the fake osascript, the answers it
// should give and the log of its calls. Tests write answers first, then drive the bridge, then
// read back which scripts ran and with what text.
class OsascriptFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        const QString bin = m_folder.filePath("bin");
        QDir().mkpath(bin);
        ASSERT_TRUE(QFile::copy(TUNEWISP_FAKE_OSASCRIPT, bin + "/osascript"));
        // The fake's folder goes in front so that it is found before a real osascript; the old
        // PATH stays behind it so that other programs are still found.
        qputenv("PATH", (bin + ':').toUtf8() + qgetenv("PATH"));
        qputenv("FAKE_OSASCRIPT_DIR", m_folder.path().toUtf8());
        const QString program = QStandardPaths::findExecutable("osascript");
        // Stops the test before a real osascript could be run in place of the fake.
        ASSERT_EQ(program, bin + "/osascript");
        // The callback reads the flag each time it is asked, so a test can change it after the
        // bridge has been built.
        m_bridge = std::make_unique<OsascriptBridge>(program, [this] { return m_spotifyRunning.load(); });
    }

    // Sets what the fake prints, its error text and its exit status for one kind of script: quick,
    // track or command. The files are overwritten, so a second call within a test replaces the
    // earlier answer for the polls that follow.
    void answer(const char* kind, const QByteArray& out, int exitStatus = 0, const QByteArray& err = {})
    {
        write(QString::fromLatin1(kind) + ".out", out);
        write(QString::fromLatin1(kind) + ".err", err);
        write(QString::fromLatin1(kind) + ".exit", QByteArray::number(exitStatus));
    }

    void write(const QString& name, const QByteArray& content)
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // One entry per script run, oldest first, made of the kind and the arguments. The log doesn't
    // exist until a script has run, so a missing file means no calls rather than an error.
    QStringList calls() const
    {
        QFile file(m_folder.filePath("calls"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QString lastScript(const char* kind) const
    {
        QFile file(m_folder.filePath(QString::fromLatin1(kind) + ".script"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_folder;
    std::atomic<bool> m_spotifyRunning{true};
    // Declared last and so destroyed first, while the folder and the flag its callback reads still
    // exist.
    std::unique_ptr<OsascriptBridge> m_bridge;
};

TEST_F(OsascriptFixture, NewTrackRunsBothScriptsInSourceForm)
{
    answer("quick", "{\"playing\", 12.5, \"spotify:track:abc\"}\n");
    // The script reports the length in milliseconds, so 215000 becomes 215 seconds below, and the
    // escaped quotes have to come out as plain ones in the title.
    answer("track", "{\"spotify:track:abc\", \"Song \\\"Live\\\"\", \"Artist\", \"Album\", 215000, \"https://i.scdn.co/image/h\"}\n");
    const Instant before = wallClockNow();
    const PlayerSample s = pollAndWait(*m_bridge);
    EXPECT_EQ(s.state, PlaybackState::playing);
    EXPECT_EQ(s.position, 12.5);
    EXPECT_EQ(s.trackID, "spotify:track:abc");
    EXPECT_EQ(s.track, (TrackInfo{"spotify:track:abc", "Song \"Live\"", "Artist", "Album", 215, "https://i.scdn.co/image/h"}));
    EXPECT_FALSE(s.failed || s.permissionDenied);
    EXPECT_GE(s.sampledAt, before);
    EXPECT_LE(s.sampledAt, wallClockNow());
    EXPECT_EQ(calls(), (QStringList{"quick -s s", "track -s s"}));
    EXPECT_EQ(lastScript("quick"), AppleScript::quickScript);
    EXPECT_EQ(lastScript("track"), AppleScript::trackScript);
}

TEST_F(OsascriptFixture, KnownTrackRunsOnlyTheQuickScript)
{
    // The id matches the one passed to the poll, so the caller already has the details and the
    // second script is left out.
    answer("quick", "{\"paused\", 3, \"spotify:track:abc\"}");
    const PlayerSample s = pollAndWait(*m_bridge, QStringLiteral("spotify:track:abc"));
    EXPECT_EQ(s.state, PlaybackState::paused);
    EXPECT_EQ(s.position, 3);
    EXPECT_FALSE(s.track);
    EXPECT_EQ(calls(), QStringList{"quick -s s"});
}

TEST_F(OsascriptFixture, TrackScriptIdWinsAndItsFailureLeavesNoDetails)
{
    // The two scripts run one after the other, so the track can change in between. The details
    // belong to the later id, so that id has to replace the one from the quick script.
    answer("quick", "{\"playing\", 1.0, \"spotify:track:old\"}");
    answer("track", "{\"spotify:track:new\", \"N\", \"A\", \"B\", 1000, \"\"}");
    PlayerSample s = pollAndWait(*m_bridge);
    EXPECT_EQ(s.trackID, "spotify:track:new");
    ASSERT_TRUE(s.track);

    // With the second script failing, the sample falls back on the quick script's id. It isn't
    // marked as failed, because state and position are still good.
    answer("track", "", 1, "execution error: Can't get current track. (-1728)");
    s = pollAndWait(*m_bridge);
    EXPECT_EQ(s.trackID, "spotify:track:old");
    EXPECT_FALSE(s.track);
    EXPECT_FALSE(s.failed);

    // Three items where six are needed: a short list is dropped whole instead of giving a
    // half-filled track.
    answer("track", "{\"spotify:track:old\", \"N\", \"A\"}");
    s = pollAndWait(*m_bridge);
    EXPECT_EQ(s.trackID, "spotify:track:old");
    EXPECT_FALSE(s.track);
}

// One answer of the quick script and the sample it must lead to: out, exitStatus, err and hang
// describe the fake's behaviour, the remaining fields the expected result.
struct QuickCase {
    const char* name;
    QByteArray out;
    int exitStatus;
    QByteArray err;
    bool hang;
    PlaybackState state;
    bool permissionDenied;
    bool failed;
};

class OsascriptQuickAnswers : public OsascriptFixture, public testing::WithParamInterface<QuickCase> {};

TEST_P(OsascriptQuickAnswers, BecomeSnapshots)
{
    const QuickCase& c = GetParam();
    answer("quick", c.out, c.exitStatus, c.err);
    if (c.hang)
        write("quick.hang", "");
    // A script that never answers ends only when the bridge gives up on it, so this wait has to
    // outlast the bridge's own limit.
    const PlayerSample s = pollAndWait(*m_bridge, std::nullopt, 30000);
    EXPECT_EQ(s.state, c.state);
    EXPECT_EQ(s.permissionDenied, c.permissionDenied);
    EXPECT_EQ(s.failed, c.failed);
    EXPECT_FALSE(s.trackID || s.track);
    EXPECT_EQ(s.position, 0);
    EXPECT_EQ(calls(), QStringList{"quick -s s"}) << "no details query without a track";
}

// An answer that arrives with exit status 0 but can't be used counts as stopped, not as a failure.
// With exit status 1 the error number decides: -1743 means permission denied and leaves failed
// unset, while other numbers, or none at all, set failed.
INSTANTIATE_TEST_SUITE_P(Fixtures, OsascriptQuickAnswers, testing::Values(
    QuickCase{"stopped", "{\"stopped\"}\n", 0, "", false, PlaybackState::stopped, false, false},
    QuickCase{"twoItems", "{\"playing\", 4.5}\n", 0, "", false, PlaybackState::stopped, false, false},
    QuickCase{"notAList", "\"playing\"\n", 0, "", false, PlaybackState::stopped, false, false},
    QuickCase{"garbled", "{\"playing\", 4.5, \"spotify:track:x\"\n", 0, "", false, PlaybackState::stopped, false, false},
    QuickCase{"emptyId", "{\"playing\", 4.5, \"\"}\n", 0, "", false, PlaybackState::stopped, false, false},
    QuickCase{"notPermitted", "", 1, "27:73: execution error: Not authorized to send Apple events to Spotify. (-1743)\n", false, PlaybackState::stopped, true, false},
    QuickCase{"otherError", "", 1, "27:73: execution error: Spotify got an error: Can't get player state. (-1728)\n", false, PlaybackState::stopped, false, true},
    QuickCase{"appleEventTimedOut", "", 1, "0:90: execution error: Spotify got an error: AppleEvent timed out. (-1712)\n", false, PlaybackState::stopped, false, true},
    QuickCase{"errorWithoutNumber", "", 1, "osascript: something went wrong\n", false, PlaybackState::stopped, false, true},
    QuickCase{"neverAnswers", "", 0, "", true, PlaybackState::stopped, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OsascriptFixture, SpotifyNotRunningRunsNoScript)
{
    m_spotifyRunning = false;
    // An answer lies ready, so a script run by mistake would show up both in the state and in the
    // call log.
    answer("quick", "{\"playing\", 1.0, \"spotify:track:x\"}");
    EXPECT_FALSE(m_bridge->isRunning());
    const PlayerSample s = pollAndWait(*m_bridge);
    EXPECT_EQ(s.state, PlaybackState::notRunning);
    EXPECT_EQ(s.playerName, "Spotify") << "the texts say Spotify isn't open";
    // The command's completion has to be called even though no script runs, or this wait would not
    // end well.
    runAndWait(*m_bridge, PlayerCommand::Command::playPause);
    EXPECT_EQ(calls(), QStringList());
}

TEST_F(OsascriptFixture, CommandsRunTheirScript)
{
    EXPECT_TRUE(m_bridge->isRunning());
    // The command fails on purpose: its completion must still arrive, since a caller has no other
    // sign that it is over.
    answer("command", "", 1, "execution error: Spotify got an error. (-1708)");
    runAndWait(*m_bridge, PlayerCommand::Command::next);
    EXPECT_EQ(lastScript("command"), "with timeout of 3 seconds\ntell application id \"com.spotify.client\" to next track\nend timeout");
    EXPECT_EQ(calls(), QStringList{"command -s s"});
}

TEST_F(OsascriptFixture, ASeekSetsThePlayersPosition)
{
    bool done = false;
    // With this default locale a locale-aware conversion would write 72,250, which is no
    // AppleScript number. The script must contain 72.250.
    QLocale::setDefault(QLocale::German); // a decimal comma anywhere else
    m_bridge->seek(72.25, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(lastScript("command"), "with timeout of 3 seconds\ntell application id \"com.spotify.client\" to set player position to 72.250\nend timeout");
    EXPECT_EQ(calls(), QStringList{"command -s s"});
}

TEST_F(OsascriptFixture, ScriptsRunOneAtATimeInOrder)
{
    answer("quick", "{\"playing\", 1.0, \"spotify:track:x\"}");
    std::vector<QString> order;
    // All three requests are made without waiting for one another, so the bridge has to queue them
    // itself.
    m_bridge->run(PlayerCommand::Command::playPause, [&] { order.push_back("playpause"); });
    // Passing the id that the quick script reports keeps this poll to one script, which makes
    // three calls in total.
    m_bridge->poll(QStringLiteral("spotify:track:x"), [&](const PlayerSample&) { order.push_back("poll"); });
    m_bridge->run(PlayerCommand::Command::next, [&] { order.push_back("next"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }, 20000));
    EXPECT_EQ(order, (std::vector<QString>{"playpause", "poll", "next"}));
    EXPECT_EQ(calls(), (QStringList{"command -s s", "quick -s s", "command -s s"}));
}

TEST(OsascriptProcessCheck, SeesAProcessNamedSpotifyWithoutTalkingToIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fake = folder.filePath("Spotify");
    // A copy of sleep under the name Spotify gives a harmless process that the check can find by
    // its name alone.
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable("sleep"), fake));
    // Holds only if no real Spotify runs on the machine during the test.
    EXPECT_FALSE(OsascriptBridge::spotifyProcessRunning());
    QProcess spotify;
    spotify.start(fake, {"30"});
    ASSERT_TRUE(spotify.waitForStarted(10000));
    EXPECT_TRUE(OsascriptBridge::spotifyProcessRunning());
    spotify.kill();
    // Waiting lets the killed process be reaped, so that it is gone from the process list before
    // the last check.
    spotify.waitForFinished(5000);
    EXPECT_FALSE(OsascriptBridge::spotifyProcessRunning());
}

} // namespace
