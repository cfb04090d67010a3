#include "CacheRules.h"
#include "LocalHttpServer.h"
#include "LyricsService.h"
#include "RecordState.h"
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
        server.setHandler([exact, search](const Request& request) {
            return request.path == u"/api/get" ? exact() : search();
        });
    }

    static LyricsState ask(LyricsService& service, const TrackInfo& track = ServiceTest::track())
    {
        std::optional<LyricsState> state;
        service.lyrics(track, nullptr, [&state](const LyricsState& s) { state = s; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return state.has_value(); }, 30000));
        return state.value_or(LyricsState::idle());
    }

    qsizetype requestsTo(const QString& path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(), [&path](const Request& r) { return r.path == path; });
    }

    QString cacheFolder() const { return m_root.filePath(QStringLiteral("cache/Tunewisp/lyrics")); }
    QString cacheFile(const QString& id = ServiceTest::track().id) const { return QDir(cacheFolder()).filePath(cacheFileName(id)); }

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.abandoned() == 1; }, 10000)) << "the exact request is closed";
}

TEST_F(LyricsServiceTest, PlainExactLyricsAreKeptWhenTheSearchFindsNothing)
{
    serve([] { return answer(ServiceTest::plainRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), LyricsState::plain());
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
    EXPECT_EQ(requests, 3) << "the exact lookup and both search variants";
    EXPECT_EQ(ask(service), LyricsState::notFound());
    EXPECT_EQ(server.requests().size(), requests) << "answered from memory";
    service.waitForCacheWrites();
    EXPECT_FALSE(QFile::exists(cacheFile()));
}

TEST_F(LyricsServiceTest, AFailureIsNotRememberedSoTheNextRequestTriesAgain)
{
    serve([] { return status(503); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), LyricsState::failed(QStringLiteral("HTTP 503 from 127.0.0.1:%1").arg(server.baseUrl().port())));
    EXPECT_EQ(requestsTo("/api/get"), 1);
    serve([] { return answer(exactRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), stateFrom(exactRecord()));
    EXPECT_EQ(requestsTo("/api/get"), 2);
}

TEST_F(LyricsServiceTest, AnOversizedAnswerFails)
{
    const QByteArray huge = ServiceTest::json(exactRecord()).replace("\"id\"", QByteArray(9 * 1024 * 1024, ' ') + "\"id\"");
    serve([&huge] { return Response{200, huge}; }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), LyricsState::failed(QStringLiteral("the answer from 127.0.0.1:%1 is too large").arg(server.baseUrl().port())));
}

TEST_F(LyricsServiceTest, ConcurrentRequestsForOneTrackShareOneLookup)
{
    serve([] { return answer(exactRecord(), 100); }, [] { return answer(QList<LyricsRecord>{}, 100); });
    std::optional<LyricsState> first;
    std::optional<LyricsState> second;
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 10000));
    service.cancel(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.abandoned() == 2; }, 10000)) << "both requests are closed";
    EXPECT_FALSE(called);

    serve([] { return answer(exactRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), stateFrom(exactRecord())) << "the next request starts afresh";
    EXPECT_EQ(requestsTo("/api/get"), 2);
}

TEST_F(LyricsServiceTest, CancellingOneOfTwoRequestsLeavesTheOtherItsAnswer)
{
    serve([] { return answer(exactRecord(), 100); }, [] { return answer(QList<LyricsRecord>{}, 100); });
    bool cancelledCalled = false;
    std::optional<LyricsState> kept;
    const LyricsService::RequestId id = service.lyrics(ServiceTest::track(), nullptr, [&](const LyricsState&) { cancelledCalled = true; });
    service.lyrics(ServiceTest::track(), nullptr, [&kept](const LyricsState& s) { kept = s; });
    service.cancel(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept.has_value(); }, 30000));
    EXPECT_EQ(*kept, stateFrom(exactRecord()));
    EXPECT_FALSE(cancelledCalled);

    const LyricsService::RequestId fromMemory = service.lyrics(ServiceTest::track(), nullptr, [&](const LyricsState&) { cancelledCalled = true; });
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
    context.reset();
    EXPECT_EQ(ask(service), stateFrom(exactRecord()));
    EXPECT_FALSE(called);
}

TEST_F(LyricsServiceTest, ALaterRunAnswersFromTheDiskCache)
{
    serve([] { return answer(exactRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(service), stateFrom(exactRecord()));
    service.waitForCacheWrites();

    serve([] { return status(500); }, [] { return status(500); });
    const qsizetype before = server.requests().size();
    LyricsService nextRun(server.baseUrl(), cacheFolder());
    EXPECT_EQ(ask(nextRun), stateFrom(exactRecord()));
    EXPECT_EQ(server.requests().size(), before) << "no network request";
}

TEST_F(LyricsServiceTest, AStaleOrForeignFileIsIgnoredAndReplaced)
{
    QDir().mkpath(cacheFolder());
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
    EXPECT_EQ(decodeRecord(file.readAll()), exactRecord());
}

TEST_F(LyricsServiceTest, AnUnwritableCacheFolderStillAnswers)
{
    QFile blocker(m_root.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LyricsService blocked(server.baseUrl(), m_root.filePath(QStringLiteral("blocked/Tunewisp/lyrics")));
    serve([] { return answer(exactRecord()); }, [] { return answer(QList<LyricsRecord>{}); });
    EXPECT_EQ(ask(blocked), stateFrom(exactRecord()));
    blocked.waitForCacheWrites();
}

TEST_F(LyricsServiceTest, DestroyingTheServiceMidLookupIsSafe)
{
    serve([] { return answer(exactRecord(), 20'000); }, [] { return answer(QList<LyricsRecord>{}, 20'000); });
    bool called = false;
    {
        LyricsService shortLived(server.baseUrl(), QString());
        shortLived.lyrics(ServiceTest::track(), nullptr, [&called](const LyricsState&) { called = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 10000));
    }
    QTest::qWait(50);
    EXPECT_FALSE(called);
}

TEST(LyricsServiceDefaults, CacheFolderFollowsXdgCacheHome)
{
    EXPECT_EQ(LyricsService::defaultCacheFolder(), qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Tunewisp/lyrics"));
}
