// The lyrics the user chose, and the candidates to choose from, with real files and a scripted
// lyrics service on 127.0.0.1.
#include "ChosenLyrics.h"
#include "LocalHttpServer.h"
#include "LyricsCandidates.h"
#include "TestAudioFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = LyricsState::Kind;
using Source = LyricsState::Source;
using Response = LocalHttpServer::Response;
using Request = LocalHttpServer::Request;

// Gives a record without any lyrics; SetUp adds the kind of lyrics each one stands for. Artist and
// album equal those of the fixture's track, so the records differ in id, title, duration and
// lyrics.
LyricsRecord record(qint64 id, const char* title, double duration)
{
    LyricsRecord r;
    r.id = id;
    r.trackName = QString::fromUtf8(title);
    r.artistName = QStringLiteral("Take That");
    r.albumName = QStringLiteral("Beautiful World");
    r.duration = duration;
    return r;
}

// Encodes the records as the JSON array that the search endpoint answers with, in the order given.
// The candidates test relies on that order.
QByteArray json(const QList<LyricsRecord>& records)
{
    QJsonArray array;
    for (const LyricsRecord& r : records)
        array.append(recordObject(r));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// What the scripted service holds: the automatic lookup finds the wrong lyrics, the free-text
// search lists several records, and /api/get/ID gives each by its id.
class ChoosingLyrics : public testing::Test {
protected:
    // Fills the records first and then installs the handler that serves them, so a test can start
    // asking at once.
    void SetUp() override
    {
        automatic = record(1, "Shine", 200);
        automatic.syncedLyrics = QStringLiteral("[00:01.00]The wrong lyrics");
        synced = record(2, "Shine", 203.5);
        // The empty line at 3 seconds is a pause. It must not show up in the preview, which is
        // expected to hold just the two lines with text.
        synced.syncedLyrics = QStringLiteral("[00:01.00]The right lyrics\n[00:03.00]\n[00:05.00]Second line");
        wordSynced = record(3, "Shine (Live)", 195);
        wordSynced.hasWordSync = true;
        // The second word carries its own leading space, so joining the words gives "Word timed"
        // without a separator being added.
        wordSynced.lyricsfile = QStringLiteral("lines:\n  - start_ms: 1000\n    words:\n      - text: Word\n        start_ms: 1000\n      - text: \" timed\"\n        start_ms: 1500\n");
        plain = record(4, "Shine", 0);
        // record() sets a duration for every record, so it is cleared here to get a candidate with
        // neither a duration nor a difference.
        plain.duration.reset();
        plain.plainLyrics = QStringLiteral("\nPlain first\nPlain second\n");
        instrumental = record(5, "Shine (Instrumental)", 200);
        instrumental.instrumental = true;
        nothing = record(6, "Shine", 200); // no lyrics at all: not listed
        noId = record(7, "Shine", 200);
        noId.id.reset();
        noId.syncedLyrics = QStringLiteral("[00:01.00]x");

        // The handler captures the fixture, not copies of its members, so a test can change
        // searchStatus after SetUp and the next request sees it.
        server.setHandler([this](const Request& request) -> Response {
            // The q parameter tells the free-text search of the candidates from the automatic
            // lookup, which uses the same path and must get the wrong lyrics instead.
            if (request.path == u"/api/search" && request.query.hasQueryItem(QStringLiteral("q")))
                return {searchStatus, json({synced, wordSynced, plain, instrumental, nothing, noId})};
            if (request.path == u"/api/search")
                return {200, json({automatic})};
            // Just these three can be fetched by id. Any other id, such as 99, drops through to
            // the 404 below and counts as gone.
            for (const LyricsRecord& r : {synced, wordSynced, plain}) {
                if (request.path == QStringLiteral("/api/get/%1").arg(*r.id))
                    return {200, encodeRecord(r)};
            }
            // The exact lookup at /api/get ends here too, so the automatic lookup can get its
            // lyrics from the search alone.
            return {404, "{}"};
        });
        // The lyrics folder exists but is empty, so local lyrics turn up only in the tests that
        // write a file there.
        ASSERT_TRUE(QDir().mkpath(folder()));
    }

    QString folder() const { return root.filePath(QStringLiteral("lyrics")); }

    // Starts the lookup for the fixture's track and waits for its answer. The state is still empty
    // right after the call, which shows that the answer arrives later, through the event loop that
    // qWaitFor runs for up to 30 seconds.
    LyricsState chosen(const LyricsChoice& choice)
    {
        std::optional<LyricsState> state;
        chosenLyrics(service, {folder()}, choice, track, nullptr, [&state](const LyricsState& s) { state = s; });
        EXPECT_FALSE(state) << "never inside the call";
        EXPECT_TRUE(QTest::qWaitFor([&] { return state.has_value(); }, 30000));
        // After a timeout the caller gets the idle state, so its own expectations fail instead of
        // an empty optional being read.
        return state.value_or(LyricsState::idle());
    }

    QTemporaryDir root;
    LocalHttpServer server;
    // Needs the server's address and the temporary folder. Members are initialised in the order of
    // their declaration, so root and server have to stay above it.
    LyricsService service{server.baseUrl(), root.filePath(QStringLiteral("cache"))};
    TrackInfo track{QStringLiteral("spotify:track:shine"), QStringLiteral("Shine"), QStringLiteral("Take That"), QStringLiteral("Beautiful World"), 200, {}};
    int searchStatus = 200;
    LyricsRecord automatic, synced, wordSynced, plain, instrumental, nothing, noId;
};

} // namespace

TEST_F(ChoosingLyrics, AChoiceWinsOverTheAutomaticOrder)
{
    const LyricsState fromService = chosen(LyricsChoice::record(2));
    EXPECT_EQ(fromService.lines.value(0).text, QStringLiteral("The right lyrics"));
    EXPECT_EQ(fromService.source, Source::service);
    // One request means the record was fetched directly by its id, with no search before it.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].path, QStringLiteral("/api/get/2"));

    // The times in angle brackets mark single words. They must vanish from the line's text, giving
    // "My own", and set wordSynced.
    ASSERT_TRUE(TestAudio::writeFile(root.filePath(QStringLiteral("mine.lrc")), "[00:02.00]<00:02.00>My <00:02.50>own\n"));
    const LyricsState fromFile = chosen(LyricsChoice::file(QFile::encodeName(root.filePath(QStringLiteral("mine.lrc")))));
    EXPECT_EQ(fromFile.lines.value(0).text, QStringLiteral("My own"));
    EXPECT_TRUE(fromFile.wordSynced);
    EXPECT_EQ(fromFile.source, Source::file);

    // Choosing no lyrics gives the same state as finding none, and does so without falling back to
    // the automatic lookup.
    EXPECT_EQ(chosen(LyricsChoice::noLyrics()), LyricsState::notFound());
    EXPECT_EQ(server.requests().size(), 1) << "neither a file nor no lyrics asks the service";
}

TEST_F(ChoosingLyrics, AChoiceThatIsGoneFallsBackToTheAutomaticLookup)
{
    // The service answers 404 for id 99, which means the record is gone, so the automatic lookup
    // takes over. A 503 further down is treated differently.
    const LyricsState goneRecord = chosen(LyricsChoice::record(99));
    EXPECT_EQ(goneRecord.lines.value(0).text, QStringLiteral("The wrong lyrics")) << "the service no longer has it";
    const LyricsState goneFile = chosen(LyricsChoice::file(QFile::encodeName(root.filePath(QStringLiteral("deleted.lrc")))));
    EXPECT_EQ(goneFile.lines.value(0).text, QStringLiteral("The wrong lyrics"));

    // From here on every request fails, the automatic lookup's included. The failed state has to
    // come through so that the choice is not lost to a passing outage.
    server.setHandler([](const Request&) { return Response{503, "{}"}; });
    const LyricsState failed = chosen(LyricsChoice::record(2));
    EXPECT_EQ(failed.kind, Kind::failed) << "a failed fetch is retried, not replaced";
    EXPECT_TRUE(failed.reason.startsWith(QStringLiteral("HTTP 503 from 127.0.0.1"))) << failed.reason.toStdString();
}

TEST_F(ChoosingLyrics, CandidatesComeFromTheLocalFilesThenTheService)
{
    // The length tag of 03:22 is 202 seconds, 2 more than the track's 200, which is the difference
    // expected for this row below.
    ASSERT_TRUE(TestAudio::writeFile(folder() + QStringLiteral("/Take That - Shine.lrc"),
                                     "[ti:Shine]\n[ar:Take That]\n[al:My Album]\n[length:03:22]\n[00:01.00]From my folder\n"));
    EXPECT_EQ(LyricsCandidates::defaultQuery(track), QStringLiteral("Take That Shine"));

    QList<LyricsCandidates::Answer> answers;
    LyricsCandidates::find(service, {folder()}, track, QStringLiteral("take that shine"), nullptr,
                           [&answers](const LyricsCandidates::Answer& a) { answers.append(a); });
    EXPECT_TRUE(answers.isEmpty()) << "never inside the call";
    // Two answers are expected: an unfinished one with the local file, then a finished one that
    // holds the local file and the service's records together.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, 30000));
    EXPECT_FALSE(answers[0].finished);
    ASSERT_EQ(answers[0].candidates.size(), 1) << "the local file first";
    EXPECT_TRUE(answers[1].finished);
    EXPECT_TRUE(answers[1].failure.isEmpty());
    // The text must reach the service as typed by the user, here in lower case, and not as the
    // default query built from the track.
    EXPECT_EQ(server.requests().constLast().query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("take that shine"));

    struct Row {
        LyricsChoice choice;
        QString title;
        QString album;
        std::optional<double> duration;
        std::optional<double> difference;
        QString kind;
        QString firstLine;
    };
    // The difference is the candidate's duration minus the track's 200 seconds, so it is signed:
    // 203.5 gives 3.5 and 195 gives -5. Without a duration there is no difference either, which is
    // not the same as the 0 of the instrumental row.
    const QList<Row> expected{
        {LyricsChoice::file(QFile::encodeName(folder() + QStringLiteral("/Take That - Shine.lrc"))), "Shine", "My Album", 202, 2, "synced", "From my folder"},
        {LyricsChoice::record(2), "Shine", "Beautiful World", 203.5, 3.5, "synced", "The right lyrics"},
        {LyricsChoice::record(3), "Shine (Live)", "Beautiful World", 195, -5, "wordSynced", "Word timed"},
        {LyricsChoice::record(4), "Shine", "Beautiful World", std::nullopt, std::nullopt, "plain", "Plain first"},
        {LyricsChoice::record(5), "Shine (Instrumental)", "Beautiful World", 200, 0, "instrumental", ""},
    };
    const QList<LyricsCandidate>& rows = answers[1].candidates;
    ASSERT_EQ(rows.size(), expected.size()) << "records without lyrics or an id are left out";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].choice, expected[i].choice) << i;
        EXPECT_EQ(rows[i].title, expected[i].title) << i;
        EXPECT_EQ(rows[i].artist, QStringLiteral("Take That")) << i;
        EXPECT_EQ(rows[i].album, expected[i].album) << i;
        EXPECT_EQ(rows[i].duration, expected[i].duration) << i;
        EXPECT_EQ(rows[i].durationDifference, expected[i].difference) << i;
        EXPECT_EQ(LyricsCandidates::kindName(rows[i].kind), expected[i].kind) << i;
        EXPECT_EQ(rows[i].preview.value(0), expected[i].firstLine) << i;
        // Row 0 is the local file, which has no service record; the rows after it carry theirs.
        EXPECT_EQ(rows[i].record.has_value(), i > 0) << i;
    }
    EXPECT_EQ(rows[1].preview, (QStringList{QStringLiteral("The right lyrics"), QStringLiteral("Second line")})) << "pauses are no lines";
    EXPECT_EQ(rows[3].preview, (QStringList{QStringLiteral("Plain first"), QStringLiteral("Plain second")}));
}

TEST_F(ChoosingLyrics, AFailedSearchSaysWhyAndKeepsTheLocalFiles)
{
    ASSERT_TRUE(TestAudio::writeFile(folder() + QStringLiteral("/Take That - Shine.lrc"), "[00:01.00]From my folder\n"));
    // Read by the handler when the request arrives, so it is enough to set it before the search
    // starts.
    searchStatus = 500;
    std::optional<LyricsCandidates::Answer> last;
    LyricsCandidates::find(service, {folder()}, track, QStringLiteral("shine"), nullptr, [&last](const LyricsCandidates::Answer& a) { last = a; });
    // Earlier answers are overwritten in last, so the wait is for the one marked finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return last && last->finished; }, 30000));
    EXPECT_EQ(last->failure, QStringLiteral("HTTP 500 from 127.0.0.1:%1").arg(server.baseUrl().port()));
    // The failure comes along with the candidates and does not replace them.
    ASSERT_EQ(last->candidates.size(), 1);
    EXPECT_EQ(last->candidates[0].title, QStringLiteral("Shine")) << "the track's title for a file without tags";
}

TEST_F(ChoosingLyrics, AnAbortedSearchAnswersNoMore)
{
    bool answered = false;
    const AbortLookup abort = LyricsCandidates::find(service, {folder()}, track, QStringLiteral("shine"), nullptr,
                                                     [&answered](const LyricsCandidates::Answer&) { answered = true; });
    // Called before the event loop runs again, so not even the answer with the local files may be
    // delivered.
    abort();
    // A search started after it finishes after the aborted one would have answered.
    std::optional<LyricsCandidates::Answer> later;
    LyricsCandidates::find(service, {folder()}, track, QStringLiteral("shine"), nullptr, [&later](const LyricsCandidates::Answer& a) { later = a; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return later && later->finished; }, 30000));
    EXPECT_FALSE(answered);
}
