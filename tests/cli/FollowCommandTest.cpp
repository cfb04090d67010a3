// tunewisp-cli follow against a real mpv, and our test player acting out other players, on a
// private session bus, with lyrics from a local server.
#include "BusyService.h"
#include "CliRunner.h"
#include "LocalHttpServer.h"
#include "SessionBusEnvironment.h"
#include "TestPlayerProcess.h"

#include <QDBusObjectPath>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The initializer runs before main, which registers the environment in time for RUN_ALL_TESTS to
// set it up ahead of the first test. GoogleTest owns the object and deletes it, so nothing here
// may. The variable exists only to have a place for the call.
const auto* const environment = testing::AddGlobalTestEnvironment(new SessionBusEnvironment);

// It returns void because the ASSERT macros need that. A failed ASSERT leaves only this function:
// the test is marked as failed, but its caller goes on with the next line.
void runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    ASSERT_TRUE(tool.waitForFinished(30000)) << program.toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << program.toStdString();
}

// In the raw string \n stays as a backslash and an n, which the JSON parser later turns into line
// breaks. The 12 s match the length of the song that makeSong builds.
const QByteArray record = R"({"id":7,"trackName":"Test Tone","artistName":"Tunewisp","albumName":"Fixtures","duration":12,)"
                          R"("instrumental":false,"plainLyrics":"First line","syncedLyrics":)"
                          R"("[00:01.00]First line\n[00:02.50]Second line\n[00:04.00]Third line\n"})";

// A song of 12 s made for the test, with tags.
QString makeSong(const QTemporaryDir& folder, const QString& title)
{
    // The name is fixed, so a folder holds one such song, and lyrics beside it have to be called
    // song.lrc.
    const QString song = folder.filePath("song.flac");
    runTool("sox", {"-n", "-r", "44100", "-c", "2", song, "synth", "12", "sine", "440", "vol", "0.3"});
    runTool("metaflac", {"--set-tag=TITLE=" + title, "--set-tag=ARTIST=Tunewisp", "--set-tag=ALBUM=Fixtures", song});
    return song;
}

// mpv with the song loaded and paused, on the private bus.
struct PausedMpv {
    // Starting paused keeps the song at its beginning until the test says play, however long the
    // rest of the setup takes. With --ao=null no sound device is needed.
    explicit PausedMpv(const QString& song)
    {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start("mpv", {"--no-video", "--ao=null", "--no-terminal", "--pause", song});
        // A started process is not enough, since the player can be followed only once its name is
        // on the bus. If the start fails, the wait for the name is skipped.
        ready = process.waitForStarted(10000) && waitForBusName("org.mpris.MediaPlayer2.mpv", true, 20000);
    }
    // Asks mpv to quit and gives it 5 s, after which QProcess's own destructor kills it. The tests
    // declare the song's folder before this object, so mpv is gone before the folder is deleted.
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
    // The service address has to be in the environment before start(), because the child gets its
    // copy then. start() does not wait, so the tests call waitForStarted before they rely on the
    // program.
    explicit Follower(const QString& serviceUrl, const QStringList& options = {}, const QString& player = QStringLiteral("mpv"))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TUNEWISP_LYRICS_URL", serviceUrl);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TUNEWISP_CLI), QStringList{"follow", "--player", player} + options);
    }

    // Reads what it printed meanwhile.
    const QString& read()
    {
        // Reading empties the process's buffer, so whatever is read has to be added to output or
        // it is lost to later checks.
        output += QString::fromUtf8(process.readAllStandardOutput());
        return output;
    }

    // Waits up to 20 s for the text, and returns false if it does not come. The search covers
    // everything printed since the start, so text that was already there counts at once. qWaitFor
    // keeps this process's event loop running, which the local server needs to answer the program;
    // a blocking wait on the process would hold up its own reply.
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
    // Only the exact lookup for this song's title gets the record. Other requests, such as a
    // search, get an empty list, so a wrong title would leave the program without lyrics.
    server.setHandler([](const LocalHttpServer::Request& request) {
        if (request.path == u"/api/get" && request.query.queryItemValue("track_name") == u"Test Tone")
            return LocalHttpServer::Response{200, record};
        return LocalHttpServer::Response{200, "[]"};
    });

    PausedMpv mpv(song);
    ASSERT_TRUE(mpv.ready);

    Follower follow(server.baseUrl().toString());
    ASSERT_TRUE(follow.process.waitForStarted(10000));
    // A reference, so that the text added after the program has ended lands in the same string
    // that waitFor fills.
    QString& output = follow.output;
    // Has to come before play: the program must have seen the paused state, or the first line
    // checked below could be a different one.
    EXPECT_TRUE(follow.waitFor("(paused)")) << output.toStdString();
    runTool("playerctl", {"-p", "mpv", "play"});
    EXPECT_TRUE(follow.waitFor("Third line")) << output.toStdString();

    // On Unix this sends SIGTERM. A program that did not handle it would count as crashed, so
    // NormalExit with code 0 shows that it catches the signal and ends by itself.
    follow.process.terminate();
    ASSERT_TRUE(follow.process.waitForFinished(10000));
    EXPECT_EQ(follow.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(follow.process.exitCode(), 0);
    // Collects what was printed between the last waitFor and the end; the buffer can still be read
    // after the process has finished.
    output += QString::fromUtf8(follow.process.readAllStandardOutput());

    const QStringList lines = output.trimmed().split(u'\n');
    EXPECT_EQ(lines.value(0), QStringLiteral("(paused)")) << "the state the player is in from the first line on";
    const qsizetype first = lines.indexOf("[00:01] First line");
    ASSERT_GE(first, 0) << output.toStdString();
    // Taking three entries in a row also proves that nothing was printed between them. The stamps
    // drop fractions, so the line at 2.50 shows as 00:02.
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
    // The song already plays before the program starts, so it runs on while the program waits for
    // the service.
    runTool("playerctl", {"-p", "mpv", "play"});
    Follower follow(busy.server.baseUrl().toString());
    ASSERT_TRUE(follow.process.waitForStarted(10000));
    // The port differs from run to run, so the expected text stops before it. The next check picks
    // the message up again behind the port and stops before the time of day.
    EXPECT_TRUE(follow.waitFor("(the lyrics service is busy (HTTP 429 from 127.0.0.1:")) << follow.output.toStdString();
    EXPECT_TRUE(follow.waitFor("); trying again at ")) << follow.output.toStdString();
    // The song plays on meanwhile: its current line shows once the lyrics are in.
    EXPECT_TRUE(follow.waitFor("] Third line")) << follow.output.toStdString();
    follow.process.terminate();
    follow.process.waitForFinished(10000);
    // Read after the program has been told to end and waited for, so that the number covers the
    // whole run.
    EXPECT_EQ(busy.tooEarly(), 0);
}

TEST(FollowCommand, PrintsTheLrcBesideALocalSongWithoutTheLyricsService)
{
    QTemporaryDir folder;
    const QString song = makeSong(folder, "Local Tone");
    // The lyrics share the song's folder and base name. They are written and closed before mpv
    // starts, so they are complete by the time the program sees the song.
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
    // For a song played from a local file the message also names its path. Compare the message in
    // the stepwise test further down, where the player gives no file and the path is left out.
    EXPECT_TRUE(lines.contains("(looking for the lyrics of \"Local Tone\" by Tunewisp, playing " + song + ")")) << follow.output.toStdString();
    const qsizetype first = lines.indexOf("[00:01] Mine first");
    ASSERT_GE(first, 0) << follow.output.toStdString();
    // With the service unreachable, these lines can come only from the file beside the song.
    EXPECT_EQ(lines.mid(first, 3), (QStringList{"[00:01] Mine first", "[00:02] Mine second", "[00:04] Mine third"}));
}

TEST(FollowCommand, RomanizesTheLinesInOtherScriptsUnderThem)
{
    QTemporaryDir folder;
    const QString song = makeSong(folder, "Local Tone");
    QFile lrc(folder.filePath("song.lrc"));
    ASSERT_TRUE(lrc.open(QIODevice::WriteOnly));
    // The middle line is already in Latin letters and must get no second row; the lines around it
    // must get one each.
    lrc.write("[00:01.00]君の名は\n[00:02.50]Second line\n[00:04.00]ありがとう\n");
    lrc.close();

    PausedMpv mpv(song);
    ASSERT_TRUE(mpv.ready);
    runTool("playerctl", {"-p", "mpv", "play"});

    Follower follow("http://127.0.0.1:1", {"--romanize"});
    ASSERT_TRUE(follow.process.waitForStarted(10000));
    // The romanization of the last line is the last row expected, and the line break after it
    // shows that the row is complete. Once it is there, the rows checked below have been printed
    // too.
    EXPECT_TRUE(follow.waitFor("arigatō\n")) << follow.output.toStdString();
    follow.process.terminate();
    follow.process.waitForFinished(10000);

    const QStringList lines = follow.output.trimmed().split(u'\n');
    const qsizetype first = lines.indexOf("[00:01] 君の名は");
    ASSERT_GE(first, 0) << follow.output.toStdString();
    // A romanization stands under its line, indented by eight spaces and without a stamp. The five
    // rows have to follow each other directly.
    EXPECT_EQ(lines.mid(first, 5), (QStringList{"[00:01] 君の名は", "        kimi no na wa", "[00:02] Second line", "[00:04] ありがとう",
                                                "        arigatō"}));
}

namespace {

// A 200 s song's record for every title asked for: a line at the start, one at 8 s, and one late
// in the song that must not show early.
LocalHttpServer::Response songRecord(const LocalHttpServer::Request& request)
{
    // Other paths, the search among them, get an empty list, so lyrics can come only from the
    // exact lookup.
    if (request.path != u"/api/get")
        return {200, "[]"};
    const QString title = request.query.queryItemValue("track_name");
    // For the title "First" this gives "Start of First" at 0 s, "Eight of First" at 8 s and "Late
    // in First" at 197 s, in a song of 200 s. The \n stay escaped in the raw string because the
    // text goes into a JSON string next.
    const QString lrc = QStringLiteral(R"([00:00.00]Start of %1\n[00:08.00]Eight of %1\n[03:17.00]Late in %1\n)").arg(title);
    // Passing both texts in one arg() call replaces %1 and %2 in a single pass, so a % sign inside
    // the title or the lyrics is not taken for a placeholder.
    return {200, QStringLiteral(R"({"id":1,"trackName":"%1","artistName":"Artist","albumName":"Album","duration":200,"instrumental":false,)"
                                R"("plainLyrics":"","syncedLyrics":"%2"})")
                     .arg(title, lrc)
                     .toUtf8()};
}

// The exact lookups the server saw for a title.
int lookupsOf(const LocalHttpServer& server, const QString& title)
{
    // The comparison gives 0 or 1, which is added up. Searches have another path and are not
    // counted.
    int count = 0;
    for (const LocalHttpServer::Request& request : server.requests())
        count += request.path == u"/api/get" && request.query.queryItemValue("track_name") == title;
    return count;
}

// MPRIS gives lengths in microseconds, so 200'000'000 is the 200 s of songRecord. The cast to
// qlonglong makes it a 64-bit integer on the bus, the type MPRIS uses for the length.
QVariantMap songMetadata(const QVariant& trackid, const QString& title, const QString& cover = {})
{
    return trackMetadata(trackid, title, QStringList{"Artist"}, "Album", qlonglong(200'000'000), cover);
}

} // namespace

// Firefox sends a new song's details in four steps under one track id: the old ones again, the
// title without cover or length, the cover, then the length. Each song is looked up once and
// printed once.
TEST(FollowCommand, ASongWhoseDetailsComeInStepsIsLookedUpAndPrintedOnce)
{
    LocalHttpServer server;
    server.setHandler(songRecord);
    TestPlayerProcess player("firefox", {"--clock", "--metadata-steps", "40"});
    ASSERT_TRUE(player.isReady());
    // All four songs are sent with this one track id, so the id cannot tell the program that a new
    // song has begun.
    const QVariant tab = QVariant::fromValue(QDBusObjectPath("/org/mpris/MediaPlayer2/firefox"));
    ASSERT_TRUE(player.setMetadata(songMetadata(tab, "First", "file:///tmp/first.png")));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));

    Follower follow(server.baseUrl().toString(), {}, "firefox");
    ASSERT_TRUE(follow.process.waitForStarted(10000));
    // The first song has to be on screen before the next one is announced, or it might be replaced
    // before its line is printed. The loop waits after each change for the same reason.
    ASSERT_TRUE(follow.waitFor("[00:00] Start of First")) << follow.output.toStdString();
    const QStringList titles{"First", "Second", "Third", "Fourth"};
    for (const QString& title : titles.mid(1)) {
        ASSERT_TRUE(player.setMetadata(songMetadata(tab, title, "file:///tmp/" + title + ".png")));
        ASSERT_TRUE(follow.waitFor("[00:00] Start of " + title)) << follow.output.toStdString();
    }
    // Time for a lookup that would start again after the details settled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.truePosition() >= 1.5; }, 20000));
    follow.process.terminate();
    follow.process.waitForFinished(10000);

    const QStringList lines = follow.read().trimmed().split(u'\n');
    for (const QString& title : titles) {
        // A lookup for each intermediate set of details would push this above 1. The two counts
        // below check the same for the printed message and the first line.
        EXPECT_EQ(lookupsOf(server, title), 1) << title.toStdString();
        EXPECT_EQ(lines.count("(looking for the lyrics of \"" + title + "\" by Artist)"), 1) << follow.output.toStdString();
        EXPECT_EQ(lines.count("[00:00] Start of " + title), 1) << follow.output.toStdString();
    }
    // A gap is printed as a stamp followed by "…". Each song has a line at 0 s, so no gap should
    // appear in the part played here.
    EXPECT_EQ(lines.filter(QStringLiteral("] …")).size(), 0) << "no gap between a song's steps\n" << follow.output.toStdString();
}

// Spotify announces the next song while its Position still reads where the last one was, for a
// few hundred milliseconds: follow never prints the new song's late line there.
TEST(FollowCommand, ALastSongsLatePositionPrintsNoLineOfTheNextSong)
{
    LocalHttpServer server;
    server.setHandler(songRecord);
    TestPlayerProcess player("spotify", {"--no-seeked", "--stale-after-change", "700"});
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(songMetadata("spotify:track:0", "Song 0")));
    // 196 s is one second before the late line at 197 s, so the test reaches it without playing
    // three minutes of the song.
    ASSERT_TRUE(player.setPosition(qlonglong(196'000'000)));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));

    Follower follow(server.baseUrl().toString(), {}, "spotify");
    ASSERT_TRUE(follow.process.waitForStarted(10000));
    // Each round begins with the previous song near its end and leaves the new one there for the
    // next round.
    for (int change = 1; change <= 5; ++change) {
        // Its last line is up, and the stale reads will fall inside the next song's late line.
        ASSERT_TRUE(follow.waitFor(QStringLiteral("[03:17] Late in Song %1").arg(change - 1))) << follow.output.toStdString();
        // 197.2 s is just past the start of the late line. If that position were applied to the
        // next song, its own late line at 197 s would show.
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.truePosition() >= 197.2; }, 20000));
        const QString title = QStringLiteral("Song %1").arg(change);
        ASSERT_TRUE(player.setMetadata(songMetadata(QStringLiteral("spotify:track:%1").arg(change), title)));
        ASSERT_TRUE(follow.waitFor("[00:00] Start of " + title)) << follow.output.toStdString();
        // Two seconds into the new song, a line wrongly taken from the old position would have
        // been printed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.truePosition() >= 2; }, 20000));
        // Must be checked before the jump below, which brings this song's late line up rightly.
        // Only the new title is searched for, as the earlier songs' late lines are in the output
        // by design.
        EXPECT_FALSE(follow.read().contains("Late in " + title)) << "change " << change << "\n" << follow.output.toStdString();
        // Takes the new song to just before its late line, which the next round waits for.
        ASSERT_TRUE(player.setPosition(qlonglong(196'000'000)));
    }
    follow.process.terminate();
    follow.process.waitForFinished(10000);
}

// A player playing a track it names nothing of (Spotify playing on another device), or with no
// metadata yet (Spotify starting): playing, with nothing to look up, said at once.
TEST(FollowCommand, APlayingTrackWithoutATitleSaysThereIsNothingToLookUp)
{
    struct Case {
        const char* what;
        QVariantMap metadata;
    };
    // The first case has the fields but with empty values, the second an empty map. Both must lead
    // to the same message.
    const Case cases[] = {
        {"empty title and artist", trackMetadata("spotify:track:x", "", QStringList{""}, "", qlonglong(200'000'000), "")},
        {"no metadata at all", {}},
    };
    LocalHttpServer server;
    server.setHandler(songRecord);
    for (const Case& c : cases) {
        // Each case gets its own player and its own program, so neither carries over state from
        // the one before. The server is shared, which lets the check after the loop speak for both
        // cases.
        TestPlayerProcess player("spotify", {"--no-seeked", "--clock"});
        ASSERT_TRUE(player.isReady());
        ASSERT_TRUE(player.setMetadata(c.metadata));
        ASSERT_TRUE(player.setPlaybackStatus("Playing"));
        Follower follow(server.baseUrl().toString(), {}, "spotify");
        ASSERT_TRUE(follow.process.waitForStarted(10000));
        EXPECT_TRUE(follow.waitFor("(this track has no title: nothing to look its lyrics up by)\n")) << c.what << "\n" << follow.output.toStdString();
        follow.process.terminate();
        follow.process.waitForFinished(10000);
        const QString output = follow.read();
        // The player is playing, so a missing title must not be reported as stopped, nor announce
        // a lookup.
        EXPECT_FALSE(output.contains("(stopped)")) << c.what << "\n" << output.toStdString();
        EXPECT_FALSE(output.contains("looking for")) << c.what << "\n" << output.toStdString();
    }
    EXPECT_TRUE(server.requests().isEmpty());
}
