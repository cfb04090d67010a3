/*
 * Runs the lyrics service against a local HTTP server and a temporary cache folder. A request goes
 * to memory first, then to the disk cache, then to the network, where the exact lookup and the
 * search compete; the tests tell the winner by its lyrics and count the server's requests to see
 * what was really asked. Answers arrive through the event loop and disk writes finish later still,
 * so tests wait for the answer and then for the writes before they look at files. Later tests
 * cover records picked by id, free-text search and the back-off when the service is busy.
 */
#include "CacheRules.h"
#include "LocalHttpServer.h"
#include "LyricsService.h"
#include "RecordState.h"
#include "ServiceURL.h"
#include "ServiceTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using Response = LocalHttpServer::Response;
using Request = LocalHttpServer::Request;

namespace {

// The record the search finds: told apart from the exact one by its lyrics.
LyricsRecord searchRecord()
{
    return ServiceTest::syncedRecord(QStringLiteral("[00:18.50]found by the search"));
}

LyricsRecord exactRecord()
{
    return ServiceTest::syncedRecord(QStringLiteral("[00:18.50]found by the exact lookup"));
}

Response answer(const LyricsRecord& record, int delayMs = 0)
{
    return {200, ServiceTest::json(record), "application/json", delayMs};
}

Response answer(const QList<LyricsRecord>& records, int delayMs = 0)
{
    return {200, ServiceTest::json(records), "application/json", delayMs};
}

Response status(int code, int delayMs = 0)
{
    return {code, "{}", "application/json", delayMs};
}

class LyricsServiceTest : public ::testing::Test {
protected:
    // Routes /api/get to exact and /api/search to search.
    void serve(std::function<Response()> exact, std::function<Response()> search)
    {
        // Can be called again in the middle of a test to change the answers; the server's list of
        // requests carries on. Any path other than /api/get is treated as a search.
        server.setHandler([exact, search](const Request& request) {
            return request.path == u"/api/get" ? exact() : search();
        });
    }

    // Turns the asynchronous call into a blocking one by running the event loop until the answer
    // is there. It is static and takes the service, so tests can also ask a second instance.
    static LyricsState ask(LyricsService& service, const TrackInfo& track = ServiceTest::track())
    {
        std::optional<LyricsState> state;
        service.lyrics(track, nullptr, [&state](const LyricsState& s) { state = s; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return state.has_value(); }, 30000));
        // After a timeout the expectation above has already failed; idle merely gives the caller
        // something to compare.
        return state.value_or(LyricsState::idle());
    }

    // Counts since the server was created, so a test that asks twice expects 2 and not 1.
    qsizetype requestsTo(const QString& path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(), [&path](const Request& r) { return r.path == path; });
    }

    QString cacheFolder() const { return m_root.filePath(QStringLiteral("cache/Tunewisp/lyrics")); }
    QString cacheFile(const QString& id = ServiceTest::track().id) const { return QDir(cacheFolder()).filePath(cacheFileName(id)); }

    // The order of these members matters: the service is built from the server's address and a
    // folder below m_root, so both must exist before it, and it is destroyed before them.
    QTemporaryDir m_root;
    LocalHttpServer server;
    LyricsService service{server.baseUrl(), cacheFolder()};
};

} // namespace

TEST_F(LyricsServiceTest, AFastExactMissLetsALaterSearchHitWin)
{
    serve([] { return status(404, 50); }, [] { return answer(QList<LyricsRecord>{searchRecord()}, 300); });
    EXPECT_EQ(ask(service), stateFrom(searchRecord()));
}

TEST_F(LyricsServiceTest, AnExactHitWithinTheGraceBeatsAnEarlierSearchHit)
{
    serve([] { return answer(exactRecord(), 150); }, [] { return answer(QList<LyricsRecord>{searchRecord()}); });
    EXPECT_EQ(ask(service), stateFrom(exactRecord()));
}

TEST_F(LyricsServiceTest, ASlowExactLookupLosesToTheSearchAndIsCancelled)
{
    serve([] { return answer(exactRecord(), 20'000); }, [] { return answer(QList<LyricsRecord>{searchRecord()}); });
    EXPECT_EQ(ask(service), stateFrom(searchRecord()));
    // The answer may be delivered before the server notices the closed connection, hence a second
    // wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.abandoned() == 1; }, 10000)) << "the exact request is closed";
}

TEST_F(LyricsServiceTest, PlainExactLyricsAreKeptWhenTheSearchFindsNothing)
{
    serve([] { return answer(ServiceTest::plainRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), LyricsState::plain(QStringLiteral("We're no strangers to love")));
    // The answer does not wait for the disk, so reading the file without this could come too
    // early.
    service.waitForCacheWrites();
    QFile file(cacheFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the record is written to disk";
    EXPECT_EQ(decodeRecord(file.readAll()), ServiceTest::plainRecord());
}

TEST_F(LyricsServiceTest, NothingFoundIsRememberedInMemoryButNotOnDisk)
{
    serve([] { return status(404); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), LyricsState::notFound());
    const qsizetype requests = server.requests().size();
    // Used as the baseline below: the repeat from memory must leave it at 3, and asking again
    // after forgetAnswers must double it to 6.
    EXPECT_EQ(requests, 3) << "the exact lookup and both search variants";
    EXPECT_EQ(ask(service), LyricsState::notFound());
    EXPECT_EQ(server.requests().size(), requests) << "answered from memory";
    service.waitForCacheWrites();
    EXPECT_FALSE(QFile::exists(cacheFile()));

    // Once the user cleared the cache, the service is asked again.
    service.forgetAnswers();
    EXPECT_EQ(ask(service), LyricsState::notFound());
    EXPECT_EQ(server.requests().size(), 2 * requests);
}

// Another service (the Preferences' address) is asked from the next lookup on, and what the last
// one did not have is asked again; the shared service follows the setting.
TEST_F(LyricsServiceTest, AnotherServiceIsAskedAfreshFromTheNextLookupOn)
{
    serve([] { return status(404); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), LyricsState::notFound());
    LocalHttpServer other;
    other.setHandler([](const Request& request) { return request.path == u"/api/get" ? answer(exactRecord()) : answer(QList<LyricsRecord>{}); });
    // The earlier answer was "not found" and is held in memory, so without dropping it the next
    // request would never reach the other server.
    service.setBaseUrl(other.baseUrl());
    EXPECT_EQ(service.baseUrl(), other.baseUrl());
    EXPECT_TRUE(ask(service).isSynced()) << "not the last service's answer from memory";
    EXPECT_FALSE(other.requests().isEmpty());

    // The shared instance and the user settings live as long as the process, which is why the
    // address is cleared again below instead of being left for later tests.
    LyricsService& shared = LyricsService::shared();
    OverlaySettings::user().setLyricsServiceURL(other.baseUrl().toString());
    EXPECT_EQ(shared.baseUrl(), other.baseUrl());
    OverlaySettings::user().setLyricsServiceURL(QString());
    EXPECT_EQ(shared.baseUrl(), ServiceURL::defaultURL());
}

TEST_F(LyricsServiceTest, AFailureIsNotRememberedSoTheNextRequestTriesAgain)
{
    serve([] { return status(503); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), LyricsState::failed(QStringLiteral("HTTP 503 from 127.0.0.1:%1").arg(server.baseUrl().port())));
    EXPECT_EQ(requestsTo("/api/get"), 1);
    // The same track now succeeds. The count of 2 below shows that a real second request was made
    // and the failure was not replayed.
    serve([] { return answer(exactRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), stateFrom(exactRecord()));
    EXPECT_EQ(requestsTo("/api/get"), 2);
}

TEST_F(LyricsServiceTest, AnOversizedAnswerFails)
{
    // Puts 9 MiB of spaces in front of the first key. JSON allows white space there, so the answer
    // stays valid and only its size can make it fail.
    const QByteArray huge = ServiceTest::json(exactRecord()).replace("\"id\"", QByteArray(9 * 1024 * 1024, ' ') + "\"id\"");
    serve([&huge] { return Response{200, huge}; }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), LyricsState::failed(QStringLiteral("the answer from 127.0.0.1:%1 is too large").arg(server.baseUrl().port())));
}

TEST_F(LyricsServiceTest, ConcurrentRequestsForOneTrackShareOneLookup)
{
    serve([] { return answer(exactRecord(), 100); }, [] { return answer(QList<LyricsRecord>{}, 100); });
    std::optional<LyricsState> first;
    std::optional<LyricsState> second;
    // Both calls are made before the event loop runs, so the second finds the first one's lookup
    // still open and joins it.
    service.lyrics(ServiceTest::track(), nullptr, [&first](const LyricsState& s) { first = s; });
    service.lyrics(ServiceTest::track(), nullptr, [&second](const LyricsState& s) { second = s; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return first && second; }, 30000));
    EXPECT_EQ(*first, stateFrom(exactRecord()));
    EXPECT_EQ(*second, *first);
    EXPECT_EQ(requestsTo("/api/get"), 1);
}

TEST_F(LyricsServiceTest, AnswersNeverArriveBeforeTheCallReturns)
{
    serve([] { return answer(exactRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    // Fills the memory, so that the answer to the next call is known at once and could have been
    // delivered inside the call.
    ask(service);
    bool called = false;
    service.lyrics(ServiceTest::track(), nullptr, [&called](const LyricsState&) { called = true; });
    EXPECT_FALSE(called) << "even a memory hit is delivered from the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return called; }, 10000));
}

TEST_F(LyricsServiceTest, CancellingTheOnlyRequestStopsTheLookupAndStoresNothing)
{
    serve([] { return answer(exactRecord(), 20'000); }, [] { return answer(QList<LyricsRecord>{}, 20'000); });
    bool called = false;
    const LyricsService::RequestId id = service.lyrics(ServiceTest::track(), nullptr, [&called](const LyricsState&) { called = true; });
    // Waits until the exact lookup and the search are both on their way, so that cancelling has
    // two open requests to close. Their 20 s delay keeps either from finishing first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 10000));
    service.cancel(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.abandoned() == 2; }, 10000)) << "both requests are closed";
    EXPECT_FALSE(called);

    serve([] { return answer(exactRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), stateFrom(exactRecord())) << "the next request starts afresh";
    // One is the cancelled request and the other the new one; a stored result would have left the
    // count at 1.
    EXPECT_EQ(requestsTo("/api/get"), 2);
}

TEST_F(LyricsServiceTest, CancellingOneOfTwoRequestsLeavesTheOtherItsAnswer)
{
    serve([] { return answer(exactRecord(), 100); }, [] { return answer(QList<LyricsRecord>{}, 100); });
    bool cancelledCalled = false;
    std::optional<LyricsState> kept;
    const LyricsService::RequestId id = service.lyrics(ServiceTest::track(), nullptr, [&](const LyricsState&) { cancelledCalled = true; });
    service.lyrics(ServiceTest::track(), nullptr, [&kept](const LyricsState& s) { kept = s; });
    // The two requests share one lookup, so cancelling one may only remove its callback and must
    // not stop the lookup.
    service.cancel(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept.has_value(); }, 30000));
    EXPECT_EQ(*kept, stateFrom(exactRecord()));
    EXPECT_FALSE(cancelledCalled);

    const LyricsService::RequestId fromMemory = service.lyrics(ServiceTest::track(), nullptr, [&](const LyricsState&) { cancelledCalled = true; });
    // The answer is already in memory, but the event loop has not run since the call, so delivery
    // is still pending and can be withdrawn.
    service.cancel(fromMemory);
    QTest::qWait(50);
    EXPECT_FALSE(cancelledCalled) << "a pending memory answer can be cancelled too";
}

TEST_F(LyricsServiceTest, AGoneContextGetsNoAnswer)
{
    serve([] { return answer(exactRecord(), 50); }, [] { return answer(QList<LyricsRecord>{}, 50); });
    bool called = false;
    auto context = std::make_unique<QObject>();
    service.lyrics(ServiceTest::track(), context.get(), [&called](const LyricsState&) { called = true; });
    // The context dies while the lookup is running. The request below for the same track then
    // waits for an answer, which gives a callback that was wrongly kept the time to fire.
    context.reset();
    EXPECT_EQ(ask(service), stateFrom(exactRecord()));
    EXPECT_FALSE(called);
}

TEST_F(LyricsServiceTest, ALaterRunAnswersFromTheDiskCache)
{
    serve([] { return answer(exactRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), stateFrom(exactRecord()));
    service.waitForCacheWrites();

    // From here on the network only fails, so the right lyrics can come from nowhere but the
    // cache.
    serve([] { return status(500); }, [] { return status(500); });
    const qsizetype before = server.requests().size();
    // A second instance on the same folder stands for a restart: its memory is empty, the files
    // are there.
    LyricsService nextRun(server.baseUrl(), cacheFolder());
    EXPECT_EQ(ask(nextRun), stateFrom(exactRecord()));
    EXPECT_EQ(server.requests().size(), before) << "no network request";
}

TEST_F(LyricsServiceTest, AStaleOrForeignFileIsIgnoredAndReplaced)
{
    QDir().mkpath(cacheFolder());
    // Stored under the requested track's file name but with another song's title, so the name
    // alone must not be enough to accept a cached record.
    LyricsRecord foreign = ServiceTest::syncedRecord();
    foreign.trackName = QStringLiteral("Together Forever");
    QFile file(cacheFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ServiceTest::json(foreign));
    file.close();

    serve([] { return answer(exactRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), stateFrom(exactRecord()));
    service.waitForCacheWrites();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The lookup's record has taken the place of the foreign one in the same file.
    EXPECT_EQ(decodeRecord(file.readAll()), exactRecord());
}

TEST_F(LyricsServiceTest, AnUnwritableCacheFolderStillAnswers)
{
    // A regular file stands where a parent folder is needed, so creating the cache folder fails
    // whatever the user's permissions are.
    QFile blocker(m_root.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LyricsService blocked(server.baseUrl(), m_root.filePath(QStringLiteral("blocked/Tunewisp/lyrics")));
    serve([] { return answer(exactRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(blocked), stateFrom(exactRecord()));
    // The wait must also return when nothing could be written.
    blocked.waitForCacheWrites();
}

TEST_F(LyricsServiceTest, DestroyingTheServiceMidLookupIsSafe)
{
    serve([] { return answer(exactRecord(), 20'000); }, [] { return answer(QList<LyricsRecord>{}, 20'000); });
    bool called = false;
    {
        LyricsService shortLived(server.baseUrl(), QString());
        shortLived.lyrics(ServiceTest::track(), nullptr, [&called](const LyricsState&) { called = true; });
        // Leaves the block only once both requests are open, so the destructor runs in the middle
        // of the lookup.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 10000));
    }
    // Runs the event loop after the destruction, so that a leftover callback would show itself.
    QTest::qWait(50);
    EXPECT_FALSE(called);
}

TEST(LyricsServiceDefaults, CacheFolderFollowsXdgCacheHome)
{
    // The expected path is built from the variable itself, so the test run has to set it.
    EXPECT_EQ(LyricsService::defaultCacheFolder(), qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Tunewisp/lyrics"));
}

// Records the user chose, by their id, and the free-text search the chooser lists.

namespace {

// The album name is set to a fixed value, so records made here differ only in id and lyrics.
LyricsRecord recordWithId(qint64 id, const QString& lrc)
{
    LyricsRecord record = ServiceTest::syncedRecord(lrc);
    record.id = id;
    record.albumName = QStringLiteral("Whenever You Need Somebody");
    return record;
}

// Adds blocking versions of the calls for a record by id and for a search, on top of the server
// and cache of the base fixture.
class ChosenRecordTest : public LyricsServiceTest {
protected:
    LyricsState record(LyricsService& from, qint64 id)
    {
        std::optional<LyricsState> state;
        from.recordLyrics(id, nullptr, [&state](const LyricsState& s) { state = s; });
        // The event loop has not run yet, so a value here would mean that the callback ran inside
        // the call.
        EXPECT_FALSE(state) << "never before the call returns";
        EXPECT_TRUE(QTest::qWaitFor([&] { return state.has_value(); }, 30000));
        return state.value_or(LyricsState::idle());
    }

    struct Found {
        QList<LyricsRecord> records;
        std::optional<LookupError> error;
    };

    Found search(const QString& query)
    {
        std::optional<Found> found;
        service.searchRecords(query, nullptr, [&found](const QList<LyricsRecord>& records, const std::optional<LookupError>& error) {
            // Copies both values, since the references are only good for the duration of the
            // callback.
            found = Found{records, error};
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return found.has_value(); }, 30000));
        return found.value_or(Found{});
    }
};

} // namespace

TEST_F(ChosenRecordTest, ARecordIsFetchedByItsIdOnceThenReadFromTheCache)
{
    const LyricsRecord chosen = recordWithId(4711, QStringLiteral("[00:18.50]the chosen lines"));
    // Only the path with this id has an answer, so a lookup by track details would end in 404.
    server.setHandler([&chosen](const Request& request) { return request.path == u"/api/get/4711" ? answer(chosen) : status(404); });

    const LyricsState fetched = record(service, 4711);
    EXPECT_EQ(fetched, stateFrom(chosen));
    EXPECT_EQ(fetched.source, LyricsState::Source::service);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].path, QStringLiteral("/api/get/4711"));
    EXPECT_TRUE(server.requests()[0].query.isEmpty());

    service.waitForCacheWrites();
    LyricsService restarted(server.baseUrl(), cacheFolder());
    const LyricsState cached = record(restarted, 4711);
    // Both states equal the one built from the record although their sources differ, so equality
    // ignores the source; that is why it is checked separately.
    EXPECT_EQ(cached, stateFrom(chosen));
    EXPECT_EQ(cached.source, LyricsState::Source::cache);
    EXPECT_EQ(server.requests().size(), 1) << "no second request";
}

TEST_F(ChosenRecordTest, AKeptRecordNeedsNoRequest)
{
    const LyricsRecord chosen = recordWithId(-3, QStringLiteral("[00:01.00]kept from a search"));
    // Stores a record that is already at hand, so that choosing it later costs no request.
    // Negative ids are as valid as any other.
    service.keepRecord(chosen);
    EXPECT_EQ(record(service, -3), stateFrom(chosen));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ChosenRecordTest, AGoneRecordIsNotFoundAndAFailureKeepsItsReason)
{
    // A 404 is a definite answer and becomes not found, while other error codes become a failure
    // with a reason. Neither may leave a file behind.
    server.setHandler([](const Request& request) { return request.path == u"/api/get/1" ? status(404) : status(503); });
    EXPECT_EQ(record(service, 1), LyricsState::notFound());
    const LyricsState failed = record(service, 2);
    EXPECT_EQ(failed.kind, LyricsState::Kind::failed);
    EXPECT_EQ(failed.reason, QStringLiteral("HTTP 503 from 127.0.0.1:%1").arg(server.baseUrl().port()));
    service.waitForCacheWrites();
    EXPECT_TRUE(QDir(cacheFolder()).isEmpty()) << "nothing is cached";
}

TEST_F(ChosenRecordTest, ASearchListsAtMostTwentyRecordsForAFreeTextQuery)
{
    QList<LyricsRecord> many;
    // Five more than the limit, with distinct ids and lyrics, so the checks on the first and the
    // twentieth show that the order is kept and the tail is cut.
    for (int i = 0; i < 25; ++i)
        many.append(recordWithId(i, QStringLiteral("[00:01.00]line %1").arg(i)));
    server.setHandler([&many](const Request&) { return answer(many); });
    const Found found = search(QStringLiteral("Rick Astley & Never Gonna"));
    EXPECT_FALSE(found.error);
    ASSERT_EQ(found.records.size(), 20);
    EXPECT_EQ(found.records[0], many[0]);
    EXPECT_EQ(found.records[19], many[19]);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].path, QStringLiteral("/api/search"));
    // There is exactly one parameter, and its ampersand comes back intact; sent unescaped, it
    // would have split the query in two.
    EXPECT_EQ(server.requests()[0].query.queryItems(QUrl::FullyDecoded),
              (QList<QPair<QString, QString>>{{QStringLiteral("q"), QStringLiteral("Rick Astley & Never Gonna")}}));

    // For a search, 404 means an empty list without an error, whereas the 500 below must be
    // reported as one.
    server.setHandler([](const Request&) { return status(404); });
    EXPECT_TRUE(search(QStringLiteral("nothing")).records.isEmpty());
    server.setHandler([](const Request&) { return status(500); });
    const Found failed = search(QStringLiteral("broken"));
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->reason, QStringLiteral("HTTP 500 from 127.0.0.1:%1").arg(server.baseUrl().port()));
}

TEST_F(ChosenRecordTest, AnAbortedSearchNeverAnswers)
{
    server.setHandler([](const Request&) { return answer(QList<LyricsRecord>{}, 60'000); });
    bool answered = false;
    const AbortLookup abort = service.searchRecords(QStringLiteral("slow"), nullptr, [&answered](const auto&, const auto&) { answered = true; });
    // Aborts only after the request has reached the server, so there is a connection whose closing
    // can be seen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 20000));
    abort();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.abandoned() == 1; }, 20000));
    EXPECT_FALSE(answered);
}

// The service is asked one request at a time, and not at all while it is busy.

TEST_F(LyricsServiceTest, TheSearchStartsOnlyOnceTheExactLookupAnsweredWithoutAWin)
{
    serve([] { return status(404, 50); }, [] { return answer(QList<LyricsRecord>{searchRecord()}); });
    EXPECT_EQ(ask(service), stateFrom(searchRecord()));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].path, QStringLiteral("/api/get"));
    // The server's own times prove the order: the search arrived no earlier than the exact answer
    // was sent.
    EXPECT_GE(server.requests()[1].arrivedMs, server.requests()[0].answeredMs) << "one request at a time";
    EXPECT_EQ(server.mostAtOnce(), 1);
}

TEST_F(LyricsServiceTest, ASlowExactLookupGetsTheSearchBesideItAfterItsGraceTime)
{
    serve([] { return answer(exactRecord(), 20'000); }, [] { return answer(QList<LyricsRecord>{searchRecord()}); });
    EXPECT_EQ(ask(service), stateFrom(searchRecord()));
    ASSERT_EQ(server.requests().size(), 2);
    const Request& exact = server.requests()[0];
    const Request& search = server.requests()[1];
    EXPECT_EQ(exact.path, QStringLiteral("/api/get"));
    // searchAfter is in seconds and the server's times are in milliseconds.
    EXPECT_GE(search.arrivedMs - exact.arrivedMs, qint64(LyricsService::searchAfter * 1000));
    EXPECT_EQ(exact.answeredMs, -1) << "the search did not wait for the exact answer";
    EXPECT_EQ(server.mostAtOnce(), 2);
}

TEST_F(LyricsServiceTest, ABusyServiceIsAskedNothingUntilTheTimeItNamesAndThenAnswers)
{
    server.setHandler([this](const Request& request) {
        // The request being handled is not in the list yet, so only the very first one gets the
        // 429 with a two-second Retry-After.
        if (server.requests().isEmpty())
            return Response{429, "{}", "application/json", 0, {{"Retry-After", "2"}}};
        return request.path == u"/api/get" ? answer(exactRecord()) : answer(QList<LyricsRecord>{});
    });
    const LyricsState busy = ask(service);
    EXPECT_EQ(busy.kind, LyricsState::Kind::failed);
    EXPECT_EQ(busy.reason, QStringLiteral("HTTP 429 from 127.0.0.1:%1").arg(server.baseUrl().port()));
    ASSERT_TRUE(busy.retryAt);
    EXPECT_EQ(server.requests().size(), 1) << "the search was not sent";

    // The back-off is the service's, not the track's.
    EXPECT_EQ(ask(service, ServiceTest::track(QStringLiteral("spotify:track:another"))), busy);
    // Even a track that was never asked about gets the same failure at once, without a request.
    EXPECT_EQ(server.requests().size(), 1);

    // The retry time is a moment on the wall clock, so the test waits for that moment and not for
    // a fixed span.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wallClockNow() >= *busy.retryAt; }, 30000));
    EXPECT_EQ(ask(service), stateFrom(exactRecord()));
    ASSERT_EQ(server.requests().size(), 2);
    // At least the two seconds the server asked for lie between its 429 and the next request. That
    // request is an exact hit, so no search follows and the total stays at 2.
    EXPECT_GE(server.requests()[1].arrivedMs, server.requests()[0].answeredMs + 2000);
}
