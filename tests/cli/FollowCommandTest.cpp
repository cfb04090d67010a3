// tunewisp-cli follow against a real mpv on a private session bus, with lyrics from a local server.
#include "BusyService.h"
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

// A song of 12 s made for the test, with tags.
QString makeSong(const QTemporaryDir& folder, const QString& title)
{
    const QString song = folder.filePath("song.flac");
    runTool("sox", {"-n", "-r", "44100", "-c", "2", song, "synth", "12", "sine", "440", "vol", "0.3"});
    runTool("metaflac", {"--set-tag=TITLE=" + title, "--set-tag=ARTIST=Tunewisp", "--set-tag=ALBUM=Fixtures", song});
    return song;
}

// mpv with the song loaded and paused, on the private bus.
struct PausedMpv {
    explicit PausedMpv(const QString& song)
    {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start("mpv", {"--no-video", "--ao=null", "--no-terminal", "--pause", song});
        ready = process.waitForStarted(10000) && waitForBusName("org.mpris.MediaPlayer2.mpv", true, 20000);
    }
    ~PausedMpv()
    {
        process.terminate();
        process.waitForFinished(5000);
    }

    QProcess process;
    bool ready = false;
};

// tunewisp-cli follow with the lyrics service at serviceUrl, and what it printed so far.
struct Follower {
    explicit Follower(const QString& serviceUrl, const QStringList& options = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TUNEWISP_LYRICS_URL", serviceUrl);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TUNEWISP_CLI), QStringList{"follow", "--player", "mpv"} + options);
    }

    bool waitFor(const QString& text)
    {
        return QTest::qWaitFor([&] {
            output += QString::fromUtf8(process.readAllStandardOutput());
            return output.contains(text);
        }, 20000);
    }

    QProcess process;
    QString output;
};

} // namespace

TEST(FollowCommand, PrintsTheLinesOfARealPlayersSongInTimeAndEndsOnSignal)
{
    QTemporaryDir folder;
    const QString song = makeSong(folder, "Test Tone");

    LocalHttpServer server;
    server.setHandler([](const LocalHttpServer::Request& request) {
        if (request.path == u"/api/get" && request.query.queryItemValue("track_name") == u"Test Tone")
            return LocalHttpServer::Response{200, record};
        return LocalHttpServer::Response{200, "[]"};
    });

    PausedMpv mpv(song);
    ASSERT_TRUE(mpv.ready);

    Follower follow(server.baseUrl().toString());
    ASSERT_TRUE(follow.process.waitForStarted(10000));
    QString& output = follow.output;
    EXPECT_TRUE(follow.waitFor("(paused)")) << output.toStdString();
    runTool("playerctl", {"-p", "mpv", "play"});
    EXPECT_TRUE(follow.waitFor("Third line")) << output.toStdString();

    follow.process.terminate();
    ASSERT_TRUE(follow.process.waitForFinished(10000));
    EXPECT_EQ(follow.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(follow.process.exitCode(), 0);
    output += QString::fromUtf8(follow.process.readAllStandardOutput());

    const QStringList lines = output.trimmed().split(u'\n');
    EXPECT_EQ(lines.value(0), QStringLiteral("(paused)")) << "the state the player is in from the first line on";
    const qsizetype first = lines.indexOf("[00:01] First line");
    ASSERT_GE(first, 0) << output.toStdString();
    EXPECT_EQ(lines.mid(first, 3), (QStringList{"[00:01] First line", "[00:02] Second line", "[00:04] Third line"}));
    EXPECT_TRUE(lines.contains("(paused)"));
}

TEST(FollowCommand, SaysTheServiceIsBusyAndPrintsTheLinesAfterItsTime)
{
    QTemporaryDir folder;
    const QString song = makeSong(folder, "Test Tone");
    BusyService busy(2, [](const LocalHttpServer::Request& request) {
        if (request.path == u"/api/get")
            return LocalHttpServer::Response{200, record};
        return LocalHttpServer::Response{200, "[]"};
    });

    PausedMpv mpv(song);
    ASSERT_TRUE(mpv.ready);
    runTool("playerctl", {"-p", "mpv", "play"});
    Follower follow(busy.server.baseUrl().toString());
    ASSERT_TRUE(follow.process.waitForStarted(10000));
    EXPECT_TRUE(follow.waitFor("(the lyrics service is busy (HTTP 429 from 127.0.0.1:")) << follow.output.toStdString();
    EXPECT_TRUE(follow.waitFor("); trying again at ")) << follow.output.toStdString();
    // The song plays on meanwhile: its current line shows once the lyrics are in.
    EXPECT_TRUE(follow.waitFor("] Third line")) << follow.output.toStdString();
    follow.process.terminate();
    follow.process.waitForFinished(10000);
    EXPECT_EQ(busy.tooEarly(), 0);
}

TEST(FollowCommand, PrintsTheLrcBesideALocalSongWithoutTheLyricsService)
{
    QTemporaryDir folder;
    const QString song = makeSong(folder, "Local Tone");
    QFile lrc(folder.filePath("song.lrc"));
    ASSERT_TRUE(lrc.open(QIODevice::WriteOnly));
    lrc.write("[00:01.00]Mine first\n[00:02.50]Mine second\n[00:04.00]Mine third\n");
    lrc.close();

    PausedMpv mpv(song);
    ASSERT_TRUE(mpv.ready);
    runTool("playerctl", {"-p", "mpv", "play"});

    // Nothing listens on port 1 of the loopback address: the service is unreachable.
    Follower follow("http://127.0.0.1:1");
    ASSERT_TRUE(follow.process.waitForStarted(10000));
    EXPECT_TRUE(follow.waitFor("Mine third")) << follow.output.toStdString();
    follow.process.terminate();
    follow.process.waitForFinished(10000);

    const QStringList lines = follow.output.trimmed().split(u'\n');
    EXPECT_TRUE(lines.contains("(looking for the lyrics of \"Local Tone\" by Tunewisp, playing " + song + ")")) << follow.output.toStdString();
    const qsizetype first = lines.indexOf("[00:01] Mine first");
    ASSERT_GE(first, 0) << follow.output.toStdString();
    EXPECT_EQ(lines.mid(first, 3), (QStringList{"[00:01] Mine first", "[00:02] Mine second", "[00:04] Mine third"}));
}

TEST(FollowCommand, RomanizesTheLinesInOtherScriptsUnderThem)
{
    QTemporaryDir folder;
    const QString song = makeSong(folder, "Local Tone");
    QFile lrc(folder.filePath("song.lrc"));
    ASSERT_TRUE(lrc.open(QIODevice::WriteOnly));
    lrc.write("[00:01.00]君の名は\n[00:02.50]Second line\n[00:04.00]ありがとう\n");
    lrc.close();

    PausedMpv mpv(song);
    ASSERT_TRUE(mpv.ready);
    runTool("playerctl", {"-p", "mpv", "play"});

    Follower follow("http://127.0.0.1:1", {"--romanize"});
    ASSERT_TRUE(follow.process.waitForStarted(10000));
    EXPECT_TRUE(follow.waitFor("arigatō\n")) << follow.output.toStdString();
    follow.process.terminate();
    follow.process.waitForFinished(10000);

    const QStringList lines = follow.output.trimmed().split(u'\n');
    const qsizetype first = lines.indexOf("[00:01] 君の名は");
    ASSERT_GE(first, 0) << follow.output.toStdString();
    EXPECT_EQ(lines.mid(first, 5), (QStringList{"[00:01] 君の名は", "        kimi no na wa", "[00:02] Second line", "[00:04] ありがとう",
                                                "        arigatō"}));
}
