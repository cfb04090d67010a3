// tunewisp-cli follow against a real mpv on a private session bus, with lyrics from a local server.
#include "CliRunner.h"
#include "LocalHttpServer.h"
#include "SessionBusEnvironment.h"
#include "TestPlayerProcess.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const auto* const environment = testing::AddGlobalTestEnvironment(new SessionBusEnvironment);

void runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    ASSERT_TRUE(tool.waitForFinished(30000)) << program.toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << program.toStdString();
}

const QByteArray record = R"({"id":7,"trackName":"Test Tone","artistName":"Tunewisp","albumName":"Fixtures","duration":12,)"
                          R"("instrumental":false,"plainLyrics":"First line","syncedLyrics":)"
                          R"("[00:01.00]First line\n[00:02.50]Second line\n[00:04.00]Third line\n"})";

} // namespace

TEST(FollowCommand, PrintsTheLinesOfARealPlayersSongInTimeAndEndsOnSignal)
{
    QTemporaryDir folder;
    const QString song = folder.filePath("song.flac");
    runTool("sox", {"-n", "-r", "44100", "-c", "2", song, "synth", "12", "sine", "440", "vol", "0.3"});
    runTool("metaflac", {"--set-tag=TITLE=Test Tone", "--set-tag=ARTIST=Tunewisp", "--set-tag=ALBUM=Fixtures", song});

    LocalHttpServer server;
    server.setHandler([](const LocalHttpServer::Request& request) {
        if (request.path == u"/api/get" && request.query.queryItemValue("track_name") == u"Test Tone")
            return LocalHttpServer::Response{200, record};
        return LocalHttpServer::Response{200, "[]"};
    });

    QProcess mpv;
    mpv.setStandardOutputFile(QProcess::nullDevice());
    mpv.start("mpv", {"--no-video", "--ao=null", "--no-terminal", "--pause", song});
    ASSERT_TRUE(mpv.waitForStarted(10000));
    ASSERT_TRUE(waitForBusName("org.mpris.MediaPlayer2.mpv", true, 20000));

    QProcess follow;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TUNEWISP_LYRICS_URL", server.baseUrl().toString());
    follow.setProcessEnvironment(environment);
    follow.start(QStringLiteral(TUNEWISP_CLI), {"follow", "--player", "mpv"});
    ASSERT_TRUE(follow.waitForStarted(10000));

    QString output;
    const auto waitFor = [&](const QString& text) {
        return QTest::qWaitFor([&] {
            output += QString::fromUtf8(follow.readAllStandardOutput());
            return output.contains(text);
        }, 20000);
    };
    EXPECT_TRUE(waitFor("(paused)")) << output.toStdString();
    runTool("playerctl", {"-p", "mpv", "play"});
    EXPECT_TRUE(waitFor("Third line")) << output.toStdString();

    follow.terminate();
    ASSERT_TRUE(follow.waitForFinished(10000));
    EXPECT_EQ(follow.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(follow.exitCode(), 0);
    output += QString::fromUtf8(follow.readAllStandardOutput());

    const QStringList lines = output.trimmed().split(u'\n');
    EXPECT_EQ(lines.value(0), QStringLiteral("(paused)")) << "the state the player is in from the first line on";
    const qsizetype first = lines.indexOf("[00:01] First line");
    ASSERT_GE(first, 0) << output.toStdString();
    EXPECT_EQ(lines.mid(first, 3), (QStringList{"[00:01] First line", "[00:02] Second line", "[00:04] Third line"}));
    EXPECT_TRUE(lines.contains("(paused)"));

    mpv.terminate();
    mpv.waitForFinished(5000);
}
