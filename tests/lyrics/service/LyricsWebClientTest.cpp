#include "LocalHttpServer.h"
#include "LyricsWebClient.h"
#include "ServiceTestSupport.h"
#include "UserAgent.h"

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using Response = LocalHttpServer::Response;
using Request = LocalHttpServer::Request;
using Items = QList<QPair<QString, QString>>;

namespace {

class WebClientTest : public ::testing::Test {
protected:
    // Takes the operation as a member pointer so that get and search share one way of waiting. The
    // callback writes into a local, so run stays in the event loop until that local is filled.
    LookupResult run(AbortLookup (LyricsWebClient::*operation)(const TrackInfo&, LookupDone) const, const TrackInfo& track)
    {
        std::optional<LookupResult> result;
        (client.*operation)(track, [&result](const LookupResult& r) { result = r; });
        // EXPECT and not ASSERT: a failed ASSERT returns without a value, which a function
        // returning LookupResult cannot do. After a timeout the test is marked failed and goes on
        // with an empty result.
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
        return result.value_or(LookupResult{});
    }

    LookupResult get(const TrackInfo& track = ServiceTest::track()) { return run(&LyricsWebClient::get, track); }
    LookupResult search(const TrackInfo& track = ServiceTest::track()) { return run(&LyricsWebClient::search, track); }

    // Gives the parameters decoded and in the order they were sent, so comparing with an Items
    // list checks the order as well as the values.
    static Items items(const Request& request) { return request.query.queryItems(QUrl::FullyDecoded); }

    // Host and port in the form that error reasons use to name the service.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server.baseUrl().port()); }

    // The order of these members matters: the gate takes the network, and the client takes the
    // gate and the server's address. Destruction runs the other way, so the client goes before
    // what it was built on.
    LocalHttpServer server;
    QNetworkAccessManager network;
    ServiceGate gate{&network};
    LyricsWebClient client{gate, server.baseUrl()};
};

// One answer of the server and what get must make of it. A case that gives neither record nor
// fails expects an empty result without an error, which is how "no lyrics found" looks.
struct StatusCase {
    const char* name;
    int status;
    QByteArray body;
    std::optional<LyricsRecord> record;
    bool fails = false; // with "HTTP <status> from <host>"
};

class GetStatus : public WebClientTest, public ::testing::WithParamInterface<StatusCase> {};

} // namespace

TEST_F(WebClientTest, GetSendsTheTrackInOrderWithTheUserAgent)
{
    TrackInfo track = ServiceTest::track();
    // The ampersand would split the parameter and the plus could be read as a space if the client
    // left them unescaped; the accented letter checks the UTF-8 encoding.
    track.name = QStringLiteral("Rock & Roll + Más");
    get(track);
    // An empty album is left out of the query, but a duration of 0 is still sent, as "0". The
    // second request below shows both.
    track.album.clear();
    track.duration = 0;
    get(track);
    ASSERT_EQ(server.requests().size(), 2);
    const Request& full = server.requests()[0];
    EXPECT_EQ(full.method, "GET");
    EXPECT_EQ(full.path, QStringLiteral("/api/get"));
    EXPECT_EQ(items(full), Items({{"track_name", QString::fromUtf16(u"Rock & Roll + Más")}, {"artist_name", "Rick Astley"},
                                  {"album_name", "Whenever You Need Somebody"}, {"duration", "214"}}));
    EXPECT_EQ(full.header("User-Agent"), userAgent());
    EXPECT_EQ(items(server.requests()[1]), Items({{"track_name", QString::fromUtf16(u"Rock & Roll + Más")}, {"artist_name", "Rick Astley"}, {"duration", "0"}}));
}

TEST_P(GetStatus, FollowsTheStatusRules)
{
    const StatusCase& c = GetParam();
    server.setHandler([&c](const Request&) { return Response{c.status, c.body}; });
    const LookupResult result = get();
    EXPECT_EQ(result.record, c.record);
    // Comparing the whole optional also catches an error where none is due, as for 404.
    EXPECT_EQ(result.error, c.fails ? std::optional(LookupError::server(c.status, host())) : std::nullopt);
    if (c.fails) {
        EXPECT_EQ(result.error->reason, QStringLiteral("HTTP %1 from %2").arg(c.status).arg(host()));
    }
}

// A 200 that cannot be read as a record and a 404 both mean no record and no error. The other
// statuses here are failures, even 204, which gives "HTTP 204 from" and the host. A 503 counts as
// an ordinary server error here because no Retry-After comes with it.
INSTANTIATE_TEST_SUITE_P(
    Answers, GetStatus,
    ::testing::Values(StatusCase{"found", 200, ServiceTest::json(ServiceTest::syncedRecord()), ServiceTest::syncedRecord()},
                      StatusCase{"malformedIsNoRecord", 200, "{\"duration\": \"long\"}"},
                      StatusCase{"htmlIsNoRecord", 200, "<html></html>"},
                      StatusCase{"notFound", 404, "{\"message\": \"Failed to find specified track\"}"},
                      StatusCase{"serverError", 500, "", std::nullopt, true},
                      StatusCase{"unavailableWithoutRetryAfterIsAServerError", 503, "", std::nullopt, true},
                      StatusCase{"noContentIsAnError", 204, "", std::nullopt, true},
                      StatusCase{"badRequest", 400, "", std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebClientTest, TooManyRequestsIsABusyServiceUntilItsRetryAfter)
{
    server.setHandler([](const Request&) { return Response{429, "{}", "application/json", 0, {{"Retry-After", "120"}}}; });
    // Read before the request goes out, so retryAt is at least this plus 120 seconds however long
    // the exchange takes.
    const Instant before = wallClockNow();
    const LookupResult result = get();
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, LookupError::Kind::busy);
    EXPECT_EQ(result.error->reason, QStringLiteral("HTTP 429 from %1").arg(host()));
    ASSERT_TRUE(result.error->retryAt);
    EXPECT_GE(*result.error->retryAt, before + Seconds(120));
    // The back-off that get ran into stops search too, since both go through the same gate. The
    // request count of 1 below proves that the answer was made locally.
    EXPECT_EQ(search(), (LookupResult{std::nullopt, result.error})) << "refused unsent, with the same time";
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(WebClientTest, SearchTriesTheQueryVariantAfterAnEmptyAnswer)
{
    TrackInfo track = ServiceTest::track();
    // The remaster suffix, the featured artist and the artists after the first must all be gone
    // from the queries: the title shrinks to "Never Gonna Give You Up" and the artist to "Rick
    // Astley".
    track.name = QStringLiteral("Never Gonna Give You Up - Remastered 2022 (feat. Nobody)");
    track.artist = QStringLiteral("Rick Astley & Friends, Others");
    // Only the q form finds something. The search by separate fields gets an empty array, which is
    // what makes the client go on to its second query.
    server.setHandler([](const Request& request) {
        if (request.query.hasQueryItem("q"))
            return Response{200, ServiceTest::json(QList<LyricsRecord>{ServiceTest::syncedRecord()})};
        return Response{200, "[]"};
    });
    EXPECT_EQ(search(track), (LookupResult{ServiceTest::syncedRecord(), std::nullopt}));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].path, QStringLiteral("/api/search"));
    EXPECT_EQ(items(server.requests()[0]), Items({{"track_name", "Never Gonna Give You Up"}, {"artist_name", "Rick Astley"}}));
    // The q variant joins the cleaned title and artist with one space.
    EXPECT_EQ(items(server.requests()[1]), Items({{"q", "Never Gonna Give You Up Rick Astley"}}));
    EXPECT_EQ(server.requests()[1].header("User-Agent"), userAgent());
}

TEST_F(WebClientTest, SearchStopsAtTheFirstMatch)
{
    // The plain record comes first in the array and the synced one second, so the result also
    // shows that search does not simply take the first element.
    server.setHandler([](const Request&) { return Response{200, ServiceTest::json(QList<LyricsRecord>{ServiceTest::plainRecord(), ServiceTest::syncedRecord()})}; });
    EXPECT_EQ(search(), (LookupResult{ServiceTest::syncedRecord(), std::nullopt}));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(WebClientTest, SearchTreatsABadElementAsAnEmptyAnswerAnd404AsNone)
{
    int calls = 0;
    server.setHandler([&calls](const Request&) {
        // The first element alone would be usable, but the second has a string for its duration,
        // and that discards the whole array. Search then tries q, gets 404, and ends with no
        // record and no error.
        return ++calls == 1 ? Response{200, R"([{"trackName": "Never Gonna Give You Up", "syncedLyrics": "[00:01.00]a"}, {"duration": "213"}])"}
                            : Response{404, "{}"};
    });
    EXPECT_EQ(search(), LookupResult{});
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(WebClientTest, SearchGivesUpOnAServerError)
{
    // Unlike an empty answer, an error ends the search at once and is reported as it is.
    server.setHandler([](const Request&) { return Response{500, ""}; });
    EXPECT_EQ(search(), (LookupResult{std::nullopt, LookupError::server(500, host())}));
    EXPECT_EQ(server.requests().size(), 1) << "the q variant is not tried after an error";
}

TEST_F(WebClientTest, SearchWithoutArtistSendsOnlyTheTitle)
{
    TrackInfo track = ServiceTest::track();
    // With no artist the search by separate fields is skipped, and the title alone goes out as q.
    // That makes one request, even though nothing is found.
    track.artist.clear();
    EXPECT_EQ(search(track), LookupResult{});
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(items(server.requests()[0]), Items({{"q", "Never Gonna Give You Up"}}));
}

TEST_F(WebClientTest, AnAnswerOverTheSizeCapFailsAndIsCut)
{
    // Blanks between brackets are still valid JSON, an empty array, so only the size can make this
    // fail. The body is 9 * 1024 * 1024 + 2 = 9,437,186 bytes.
    QByteArray huge = "[" + QByteArray(9 * 1024 * 1024, ' ') + "]";
    server.setHandler([&huge](const Request&) { return Response{200, huge}; });
    EXPECT_EQ(get(), (LookupResult{std::nullopt, LookupError::tooLarge(host())}));
    EXPECT_EQ(search(), (LookupResult{std::nullopt, LookupError::tooLarge(host())}));
}

TEST_F(WebClientTest, AnUnreachableServiceIsATransportError)
{
    // Listening for a moment makes the system pick a free port; once it is closed, connecting
    // there is refused. The port has to be read before close, because afterwards serverPort gives
    // 0.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    LyricsWebClient unreachable(gate, url);
    std::optional<LookupResult> result;
    unreachable.search(ServiceTest::track(), [&result](const LookupResult& r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
    EXPECT_EQ(*result, (LookupResult{std::nullopt, LookupError::transport(QStringLiteral("connection refused by 127.0.0.1:%1").arg(url.port()))}));
}

TEST_F(WebClientTest, ASilentServiceTimesOut)
{
    // The answer is held back for 60 seconds while the gate below gives up after 300 ms, so the
    // timeout comes first. The reason shows that limit in seconds: 300 ms becomes "0.3 s".
    server.setHandler([](const Request&) { return Response{200, "{}", "application/json", 60'000}; });
    ServiceGate impatientGate(&network, 300);
    LyricsWebClient impatient(impatientGate, server.baseUrl());
    std::optional<LookupResult> result;
    impatient.get(ServiceTest::track(), [&result](const LookupResult& r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
    EXPECT_EQ(*result, (LookupResult{std::nullopt, LookupError::transport(host() + QStringLiteral(" timed out after 0.3 s"))}));
}

TEST_F(WebClientTest, AnAbortedLookupNeverCallsBackAndClosesItsConnection)
{
    // The long delay keeps both lookups unanswered until they are aborted.
    server.setHandler([](const Request&) { return Response{200, "[]", "application/json", 60'000}; });
    bool called = false;
    const AbortLookup abortSearch = client.search(ServiceTest::track(), [&called](const LookupResult&) { called = true; });
    const AbortLookup abortGet = client.get(ServiceTest::track(), [&called](const LookupResult&) { called = true; });
    // Both requests must have reached the server before the aborts, or there would be no open
    // connections for it to see closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 20000));
    abortSearch();
    abortGet();
    // This wait also turns the event loop, which gives a wrongly kept callback the chance to run
    // before called is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.abandoned() == 2; }, 20000));
    EXPECT_FALSE(called);
    abortGet(); // a second abort does nothing
}
