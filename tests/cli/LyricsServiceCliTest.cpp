/*
 * Runs the lyrics, search and match commands as child processes and checks their output, exit
 * codes and the requests they cause. The server that plays the lyrics service lives in this
 * process, so runs that need it go through runCliServing, whose event loop answers while the child
 * runs. Each fixture test has its own server and cache folder. The settings and choices files,
 * however, lie in folders shared by the tests, so a test that writes one removes it after its last
 * run.
 */
#include "CliRunner.h"
#include "BusyService.h"
#include "LocalHttpServer.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using Response = LocalHttpServer::Response;
using Request = LocalHttpServer::Request;

namespace {

// The plain LRC text and the lyricsfile both have a line at 1 s, with different words. The tests
// expect "Hi", so the lyricsfile with its word times wins over syncedLyrics.
const QByteArray wordTimedRecord = R"({"id": 7, "trackName": "Shine", "artistName": "Take That", "duration": 212,
    "hasWordSync": true, "syncedLyrics": "[00:01.00]ignored",
    "lyricsfile": "lines:\n  - start_ms: 1000\n    end_ms: 2500\n    words:\n      - text: Hi\n        start_ms: 1000\n"})";

// GoogleTest builds a new object for each test, so the cache folder starts empty and the server's
// request list starts at zero.
class LyricsCli : public ::testing::Test {
protected:
    // Sets the answer to the exact lookup; other paths get an empty list. The handler keeps its
    // own copy of the response because it is called long after this function has returned. Calling
    // it again replaces the answer for later runs but keeps the requests seen so far.
    void serveExact(Response exact)
    {
        server.setHandler([exact](const Request& request) { return request.path == u"/api/get" ? exact : Response{200, "[]"}; });
    }

    // The exact lookups the server has seen. The search that races each exact lookup is dropped
    // once the exact one answers, so whether it reached the server before the program ended, or
    // only arrives during the next run, is up to the scheduler: only the exact lookups count.
    QList<Request> exactRequests() const
    {
        QList<Request> exact;
        for (const Request& request : server.requests())
            if (request.path == u"/api/get")
                exact.append(request);
        return exact;
    }

    // The arguments of a complete lookup against this test's server and cache; extra options go at
    // the end.
    QStringList args(const QStringList& extra) const
    {
        return QStringList{"lyrics", "--title", "Shine", "--artist", "Take That", "--duration", "212", "--base-url", server.baseUrl().toString(),
                           "--cache-dir", cache.path()}
            + extra;
    }

    QTemporaryDir cache;
    LocalHttpServer server;
};

} // namespace

TEST_F(LyricsCli, PrintsTheSummaryAndTimedLinesThenAnswersFromItsCache)
{
    // The times are out of order and one stamp has no text. The output must be sorted, and the
    // line at 62 s printed as its bare stamp.
    serveExact({200, R"({"trackName": "Shine", "artistName": "Take That", "duration": 212,
                         "syncedLyrics": "[00:05.25]Come on\n[01:02.00]\n[00:12.50]Shine"})"});
    // runCli would not do here: it blocks this process, so the server could not answer and the
    // program would wait in vain.
    const CliResult r = runCliServing(args({}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("synced(3) from service\n[00:05.25] Come on\n[00:12.50] Shine\n[01:02.00]\n"));
    ASSERT_EQ(exactRequests().size(), 1);
    const Request exact = exactRequests().constFirst();
    EXPECT_EQ(exact.query.queryItemValue("track_name"), QStringLiteral("Shine"));
    EXPECT_EQ(exact.query.queryItemValue("duration"), QStringLiteral("212"));
    // The default id is "cli:Shine|Take That"; the colon, the bar and the space each become an
    // underscore in the file name.
    EXPECT_TRUE(QFile::exists(QDir(cache.path()).filePath("cli_Shine_Take_That.json"))) << "default id cli:TITLE|ARTIST";

    // From here on the service only fails, so a second run that succeeds must have taken its
    // lyrics from the cache.
    serveExact({500, ""});
    const CliResult again = runCliServing(args({}));
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, QStringLiteral("synced(3) from cache\n[00:05.25] Come on\n[00:12.50] Shine\n[01:02.00]\n"));
    EXPECT_EQ(exactRequests().size(), 1) << "the second run reads the disk cache";
}

TEST_F(LyricsCli, PrintsJsonWithWordTiming)
{
    serveExact({200, wordTimedRecord});
    QStringList withoutCacheDir = args({"--json", "--no-cache"});
    // The two options exclude each other, as the lyricsCacheFlags case below shows, so the pair
    // that args() adds has to go. The value is removed first, because it is found by its place
    // behind the option.
    withoutCacheDir.removeAt(withoutCacheDir.indexOf("--cache-dir") + 1);
    withoutCacheDir.removeAll("--cache-dir");
    const CliResult r = runCliServing(withoutCacheDir);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The word's start and the line's times are in seconds, made from the 1000 and 2500 ms of the
    // record.
    EXPECT_EQ(r.out.trimmed(), QStringLiteral(R"({"state":"synced","source":"service","wordSynced":true,"lines":[{"index":0,"start":1,"end":2.5,"text":"Hi",)"
                                              R"("translation":null,"words":[{"start":1,"charStart":0,"charCount":2}]}]})"));
    EXPECT_TRUE(QDir(cache.path()).isEmpty()) << "--no-cache writes nothing";
}

// The service's synced lyrics are LRC: a bilingual record's second lines are translations.
TEST_F(LyricsCli, PrintsTheTranslationsOfBilingualLyrics)
{
    // Three stamps at 5 s: the first is the line, and the other two become one translation joined
    // by " / ".
    serveExact({200, R"({"trackName": "Shine", "artistName": "Take That", "duration": 212,
                         "syncedLyrics": "[00:01.00]君の名は\n[00:01.00]Your name\n[00:03.00]Untranslated\n[00:05.00]さよなら\n[00:05.00]Sayonara\n[00:05.00]Goodbye"})"});
    const CliResult text = runCliServing(args({}));
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // Six stamped texts came in, but the count is 3, as translations are not lines of their own.
    // In text output a translation is a second row that repeats its line's stamp, which is LRC
    // again.
    EXPECT_EQ(text.out, QStringLiteral("synced(3) from service\n[00:01.00] 君の名は\n[00:01.00] Your name\n[00:03.00] Untranslated\n"
                                       "[00:05.00] さよなら\n[00:05.00] Sayonara / Goodbye\n"));

    // Same cache folder, so this run reads what the first one stored. It shows that translations
    // survive the way through the cache.
    const CliResult json = runCliServing(args({"--json"}));
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    EXPECT_EQ(json.out, QStringLiteral(R"({"state":"synced","source":"cache","wordSynced":false,"lines":[)"
                                       R"({"index":0,"start":1,"end":null,"text":"君の名は","translation":"Your name","words":[]},)"
                                       R"({"index":1,"start":3,"end":null,"text":"Untranslated","translation":null,"words":[]},)"
                                       R"({"index":2,"start":5,"end":null,"text":"さよなら","translation":"Sayonara / Goodbye","words":[]}]})" "\n"));
}

TEST_F(LyricsCli, ExitCodesFollowTheState)
{
    serveExact({200, R"({"plainLyrics": "words only"})"});
    // Each run has its own --id and with it its own cache entry. With a shared id, the lyrics
    // stored by one run could answer the next.
    CliResult r = runCliServing(args({"--id", "plain"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("plain from service\n"));

    serveExact({200, R"({"instrumental": true})"});
    r = runCliServing(args({"--id", "instrumental"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("instrumental from service\n"));

    // Not found is an answer, not an error: exit code 1, a regular JSON object on standard output,
    // and null as the source.
    serveExact({404, "{}"});
    r = runCliServing(args({"--id", "missing", "--json"}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QStringLiteral(R"({"state":"notFound","source":null,"wordSynced":false,"lines":[]})" "\n"));

    // A failure prints its state on standard output and the reason on standard error.
    // EXPECT_ONE_LINE_ERROR does not fit here, since it wants standard output to be empty.
    serveExact({503, ""});
    r = runCliServing(args({"--id", "busy"}));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, QStringLiteral("failed\n"));
    EXPECT_TRUE(r.err.startsWith("tunewisp-cli: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("HTTP 503 from 127.0.0.1:%1").arg(server.baseUrl().port()))) << r.err.toStdString();
}

TEST_F(LyricsCli, TakesTheServiceFromTheSettingsFileWrittenByHand)
{
    serveExact({200, wordTimedRecord});
    // The child inherits this process's environment, so both mean the same folder.
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile settings(folder + QStringLiteral("/Tunewisp.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nlyricsServiceURL=" + server.baseUrl().toString().toUtf8() + "\n");
    settings.close();

    // Neither the arguments nor this environment setup names the server, so the request arrives
    // here only if the settings file was read.
    const CliResult r = runCliServing({"lyrics", "--title", "Shine", "--artist", "Take That", "--no-cache"});
    // Removed before the checks, so that later tests do not find these settings.
    QFile::remove(settings.fileName());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("synced(1,words) from service\n[00:01.00] Hi\n"));
    EXPECT_FALSE(server.requests().isEmpty());
}

TEST_F(LyricsCli, TakesTheServiceFromTheEnvironment)
{
    serveExact({200, wordTimedRecord});
    // A copy with one more variable, given to the child alone. This process and the later tests
    // keep their environment unchanged.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TUNEWISP_LYRICS_URL", server.baseUrl().toString());
    const CliResult r = runCliServing({"lyrics", "--title", "Shine", "--artist", "Take That", "--no-cache"}, environment);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("synced(1,words) from service\n[00:01.00] Hi\n"));
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_TRUE(server.requests().constFirst().header("User-Agent").startsWith("Tunewisp/"));
}

TEST_F(LyricsCli, LooksAFileUpAsIfItWerePlaying)
{
    QTemporaryDir music;
    const QString song = music.filePath("song.flac");
    // A tone of 2 s, which is where the duration of 2 in the lookup comes from. execute() returns
    // a negative number if the program cannot be started, so comparing with 0 covers that as well.
    ASSERT_EQ(QProcess::execute("sox", {"-n", "-r", "8000", "-c", "1", song, "synth", "2", "sine", "440"}), 0);
    ASSERT_EQ(QProcess::execute("metaflac", {"--set-tag=TITLE=Shine", "--set-tag=ARTIST=Take That", song}), 0);
    serveExact({200, wordTimedRecord});
    // Title, artist and duration are left out: the program has to get them from the file.
    const QStringList fileArgs{"lyrics", "--file", song, "--base-url", server.baseUrl().toString(), "--no-cache"};

    CliResult r = runCliServing(fileArgs);
    EXPECT_EQ(r.out, QStringLiteral("synced(1,words) from service\n[00:01.00] Hi\n")) << r.err.toStdString();
    ASSERT_EQ(exactRequests().size(), 1);
    const QUrlQuery exact = exactRequests().constFirst().query;
    // The three values are joined so that one comparison covers them and a failure shows them
    // together.
    EXPECT_EQ(exact.queryItemValue("track_name") + u'|' + exact.queryItemValue("artist_name") + u'|' + exact.queryItemValue("duration"),
              QStringLiteral("Shine|Take That|2"))
        << "the track as the file's tags name it";

    // Written only after the first run, so the same arguments first go to the service and now find
    // a file beside the song.
    QFile lrc(music.filePath("song.lrc"));
    ASSERT_TRUE(lrc.open(QIODevice::WriteOnly));
    lrc.write("[00:02.00]Too\n[00:01.00]Mine\n");
    lrc.close();
    r = runCliServing(fileArgs + QStringList{"--json"});
    // The lines come out sorted by time although the file has them the other way round, and the
    // source is "file".
    EXPECT_EQ(r.out, QStringLiteral(R"({"state":"synced","source":"file","wordSynced":false,"lines":[)"
                                    R"({"index":0,"start":1,"end":null,"text":"Mine","translation":null,"words":[]},)"
                                    R"({"index":1,"start":2,"end":null,"text":"Too","translation":null,"words":[]}]})"
                                    "\n"));
    // Still the one lookup of the first run.
    EXPECT_EQ(exactRequests().size(), 1) << "the service is not asked";

    // Both calls are refused before a request is made, so the plain runCli is enough. A song file
    // that does not exist gives 2; a title without an artist gives 64, as an incomplete command
    // line.
    EXPECT_ONE_LINE_ERROR(runCli({"lyrics", "--file", music.filePath("gone.flac")}), 2);
    EXPECT_ONE_LINE_ERROR(runCli({"lyrics", "--title", "Shine"}), 64);
}

TEST_F(LyricsCli, ReadsTheLyricsFoldersOfTheSettings)
{
    QTemporaryDir lyrics;
    // The name follows the pattern "artist - title", and the file itself has no tags, so only its
    // name can match it to the song.
    QFile lrc(lyrics.filePath("Take That - Shine.lrc"));
    ASSERT_TRUE(lrc.open(QIODevice::WriteOnly));
    lrc.write("[00:01.00]From the folder\n");
    lrc.close();
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile settings(folder + QStringLiteral("/Tunewisp.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The list starts with a folder that does not exist and has a space after the comma. Neither
    // may keep the second folder from being read.
    settings.write("[General]\nlyricsFolders=/nowhere, " + lyrics.path().toUtf8() + "\n");
    settings.close();

    // The added title carries an edition note that the file name lacks, and the file is found all
    // the same.
    const CliResult r = runCliServing(args({"--title", "Shine - Remastered 2011"}));
    QFile::remove(settings.fileName());
    EXPECT_EQ(r.out, QStringLiteral("synced(1) from folder\n[00:01.00] From the folder\n")) << r.err.toStdString();
    // Lyrics from a folder settle the matter, so the service gets no request at all, not even a
    // search.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(LyricsCli, SearchListsTheLocalFilesThenTheServicesRecords)
{
    QTemporaryDir lyrics;
    QFile lrc(lyrics.filePath("Take That - Shine.lrc"));
    ASSERT_TRUE(lrc.open(QIODevice::WriteOnly));
    // The al tag supplies the album, and the stamps in angle brackets make the entry word synced.
    // They must not show up in the preview.
    lrc.write("[al:Mine]\n[00:01.00]<00:01.00>From <00:01.50>the folder\n");
    lrc.close();
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile settings(folder + QStringLiteral("/Tunewisp.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nlyricsFolders=" + lyrics.path().toUtf8() + "\n");
    settings.close();
    // Only the search path has an answer. The second record lacks artist and duration, to show how
    // missing values are printed.
    server.setHandler([](const Request& request) {
        return request.path == u"/api/search" ? Response{200, "[" + wordTimedRecord + R"(, {"id": 8, "trackName": "Shine", "plainLyrics": "Just words"}])"}
                                              : Response{404, "{}"};
    });
    // The wanted length is 210 s and the first record has 212, which gives the difference of 2
    // below.
    const QStringList search{"search", "--title", "Shine", "--artist", "Take That", "--duration", "210", "--base-url", server.baseUrl().toString()};

    CliResult r = runCliServing(search);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Local files come first, with a path and no record number; the service's records have it the
    // other way round. A missing artist becomes an empty string, whereas a missing duration
    // becomes null, and so does the difference that depends on it.
    EXPECT_EQ(r.out, QStringLiteral(R"([{"kind":"wordSynced","title":"Shine","artist":"Take That","album":"Mine","duration":null,"difference":null,"record":null,"file":")")
                         + lyrics.filePath("Take That - Shine.lrc")
                         + QStringLiteral(R"(","preview":["From the folder"]},)"
                                          R"({"kind":"wordSynced","title":"Shine","artist":"Take That","album":"","duration":212,"difference":2,"record":7,"file":null,"preview":["Hi"]},)"
                                          R"({"kind":"plain","title":"Shine","artist":"","album":"","duration":null,"difference":null,"record":8,"file":null,"preview":["Just words"]}])"
                                          "\n"));
    ASSERT_EQ(server.requests().size(), 1);
    // Without a query of its own, the search asks for the artist followed by the title.
    EXPECT_EQ(server.requests()[0].query.queryItemValue("q"), QStringLiteral("Take That Shine")) << "the default query";

    // Free text as an argument replaces title and artist and is sent to the service as it stands.
    r = runCliServing({"search", "shine live", "--base-url", server.baseUrl().toString()});
    EXPECT_EQ(server.requests().constLast().query.queryItemValue("q"), QStringLiteral("shine live"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();

    // No match in the folder or at the service: an empty list and exit code 1, like lyrics that
    // are not found.
    server.setHandler([](const Request&) { return Response{200, "[]"}; });
    r = runCliServing({"search", "nothing at all", "--base-url", server.baseUrl().toString()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QStringLiteral("[]\n"));

    // The service fails but the local file still matches. Its entry is printed, yet the exit code
    // is 2 and standard error gives the reason, so a caller can tell that the list is not
    // complete.
    server.setHandler([](const Request&) { return Response{503, "{}"}; });
    r = runCliServing(search);
    // The earlier runs in this test need the settings too, so they are removed only after the last
    // one.
    QFile::remove(settings.fileName());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral(R"([{"kind":"wordSynced","title":"Shine")"))) << "the local file all the same";
    EXPECT_EQ(r.err, QStringLiteral("tunewisp-cli: the lyrics service at %1 failed: HTTP 503 from 127.0.0.1:%2\n")
                         .arg(server.baseUrl().toString()).arg(server.baseUrl().port()));
}

TEST_F(LyricsCli, TakesTheLyricsChosenInTheOverlay)
{
    // The child inherits XDG_DATA_HOME, so it looks for the choices in the folder written to here.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Tunewisp");
    ASSERT_TRUE(QDir().mkpath(data));
    QFile choices(data + QStringLiteral("/choices.json"));
    ASSERT_TRUE(choices.open(QIODevice::WriteOnly));
    // Title and artist are in lower case, while the program is called with "Shine" and "Take
    // That"; the entry has to match regardless. Its lyrics are given as a record number, not as
    // text.
    choices.write(R"({"songs": [{"title": "shine", "artist": "take that", "seconds": 212, "used": "2025-01-01T00:00:00.000Z", "lyrics": {"record": 7}}]})");
    choices.close();
    // The server knows only this one record by its number. A lookup by title would get 404, so
    // "Hi" can come only from the choice.
    server.setHandler([](const Request& request) { return request.path == u"/api/get/7" ? Response{200, wordTimedRecord} : Response{404, "{}"}; });

    const CliResult r = runCliServing(args({}));
    // Removed before the checks, as a choice left behind would apply to later tests that look up
    // the same song.
    QFile::remove(choices.fileName());
    EXPECT_EQ(r.out, QStringLiteral("synced(1,words) from service\n[00:01.00] Hi\n")) << r.err.toStdString();
    // Exactly one request: with a choice made, neither the exact lookup nor the search is sent.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].path, QStringLiteral("/api/get/7"));
}

TEST(LyricsCliBusy, WaitsForABusyServiceAndThenPrintsTheLyrics)
{
    // The busy service brings its own server, so this test does without the LyricsCli fixture.
    BusyService busy(2, [](const Request& request) {
        return request.path == u"/api/get" ? Response{200, R"({"trackName": "Shine", "artistName": "Take That", "syncedLyrics": "[00:05.25]Come on"})"}
                                           : Response{200, "[]"};
    });
    // The command waits and tries again by itself, so the run includes the waiting. It has to fit
    // into the 60 s of runCliServing, after which the exit code would be -1.
    const CliResult r = runCliServing({"lyrics", "--title", "Shine", "--artist", "Take That", "--no-cache", "--base-url", busy.server.baseUrl().toString()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("synced(1) from service\n[00:05.25] Come on\n"));
    // The notice goes to standard error and leaves standard output to the lyrics. Only its
    // beginning is compared, because the time of day after it changes from run to run.
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("tunewisp-cli: the lyrics service is busy (HTTP 429 from 127.0.0.1:%1); trying again at ")
                                     .arg(busy.server.baseUrl().port())))
        << r.err.toStdString();
    EXPECT_EQ(busy.tooEarly(), 0);
    // Counts requests of every path, so one attempt too many would show here.
    EXPECT_EQ(busy.server.requests().size(), 2);
}

TEST(MatchCli, RunsTheMatchingRules)
{
    // Normalizing lowers the case, takes the accent off é, writes & as "and" and turns the hyphen
    // into a space.
    EXPECT_EQ(runCli({"match", "normalize", "Beyoncé & JAY-Z"}).out, QStringLiteral("beyonce and jay z\n"));
    EXPECT_EQ(runCli({"match", "base-title", "Bohemian Rhapsody (Remastered 2011)"}).out, QStringLiteral("Bohemian Rhapsody\n"));
    // A title that merely begins with the other one is no match, so "Songbird" scores 0 against
    // "Song".
    EXPECT_EQ(runCli({"match", "title-score", "Songbird", "Song"}).out, QStringLiteral("0\n"));
    EXPECT_EQ(runCli({"match", "same-artist", "Adele", "Madonna"}).out, QStringLiteral("false\n"));
    EXPECT_EQ(runCli({"match", "artists", "Macklemore & Ryan Lewis feat. Wanz"}).out, QStringLiteral(R"(["macklemore","ryan lewis","wanz"])" "\n"));
    // The same naming as for the cache file in the first lyrics test: colons become underscores,
    // and .json is added.
    EXPECT_EQ(runCli({"match", "cache-name", "spotify:track:abc123"}).out, QStringLiteral("spotify_track_abc123.json\n"));
}

TEST(MatchCli, BestPrintsTheChosenRecordOrNull)
{
    // For a wanted length of 212 s, record 1 has the exact title but is 18 s off, record 2 is a
    // live version only 1.5 s off, and record 3 has neither a duration nor synced lyrics.
    const QByteArray records = R"json([
        {"id": 1, "trackName": "Shine", "artistName": "Take That", "duration": 230, "syncedLyrics": "[00:01.00]a"},
        {"id": 2, "trackName": "Shine (Live)", "artistName": "Take That", "duration": 213.5, "syncedLyrics": "[00:01.00]b", "unknown": 1},
        {"id": 3, "trackName": "Shine", "artistName": "Take That", "plainLyrics": "c"}])json";
    const CliResult r = runCli({"match", "best", "--title", "Shine", "--artist", "Take That", "--duration", "212"}, records);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Record 2 is chosen. It is printed without the field "unknown", so the output is written from
    // the fields the program knows, not copied from the input.
    EXPECT_EQ(r.out, QStringLiteral(R"json({"id":2,"trackName":"Shine (Live)","artistName":"Take That","duration":213.5,"syncedLyrics":"[00:01.00]b"})json" "\n"));

    // No record is by this artist, so the answer is null with exit code 1. "-" names standard
    // input, which the run above read without being told.
    const CliResult none = runCli({"match", "best", "--title", "Shine", "--artist", "Adele", "--duration", "212", "-"}, records);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, QStringLiteral("null\n"));
}

// A different name from the similar struct in CliTest.cpp. Both stand outside an unnamed
// namespace, so two different definitions under one name would break the one-definition rule if
// the files were linked into one program.
struct CliErrorCase {
    const char* name;
    QStringList args;
    QByteArray input;
    int exitCode;
};

class LyricsServiceCliErrors : public ::testing::TestWithParam<CliErrorCase> {};

TEST_P(LyricsServiceCliErrors, GiveAOneLineMessageAndTheirExitCode)
{
    const CliErrorCase& c = GetParam();
    EXPECT_ONE_LINE_ERROR(runCli(c.args, c.input), c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LyricsServiceCliErrors,
    ::testing::Values(
        CliErrorCase{"matchWithoutCheck", {"match"}, {}, 64},
        CliErrorCase{"unknownCheck", {"match", "soundex", "x"}, {}, 64},
        CliErrorCase{"missingArgument", {"match", "title-score", "x"}, {}, 64},
        CliErrorCase{"bestWithoutDuration", {"match", "best", "--title", "x", "--artist", "y"}, "[]", 64},
        CliErrorCase{"bestNotAnArray", {"match", "best", "--title", "x", "--artist", "y", "--duration", "1"}, "{}", 2},
        CliErrorCase{"bestBadElement", {"match", "best", "--title", "x", "--artist", "y", "--duration", "1"}, R"([{"duration": "1"}])", 2},
        CliErrorCase{"lyricsWithoutTitle", {"lyrics", "--artist", "y"}, {}, 64},
        CliErrorCase{"lyricsBadDuration", {"lyrics", "--title", "x", "--artist", "y", "--duration", "soon"}, {}, 64},
        CliErrorCase{"lyricsPlainHttp", {"lyrics", "--title", "x", "--artist", "y", "--base-url", "http://lyrics.example"}, {}, 64},
        CliErrorCase{"lyricsCacheFlags", {"lyrics", "--title", "x", "--artist", "y", "--no-cache", "--cache-dir", "/tmp"}, {}, 64},
        CliErrorCase{"searchWithoutQuery", {"search", "--artist", "y"}, {}, 64},
        CliErrorCase{"searchTwoQueries", {"search", "one", "two"}, {}, 64},
        CliErrorCase{"searchPlainHttp", {"search", "x", "--base-url", "http://lyrics.example"}, {}, 64}),
    [](const auto& info) { return std::string(info.param.name); });
