// The gate every request to the lyrics service goes through, against a real server on 127.0.0.1.
#include "LocalHttpServer.h"
#include "ServiceGate.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimeZone>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using Response = LocalHttpServer::Response;
using Request = LocalHttpServer::Request;
using Reply = ServiceGate::Reply;

namespace {

// Notes the moment the gate hands each request to the network, on the monotonic clock the gate
// keeps its times on.
class RecordingNetwork : public QNetworkAccessManager {
public:
    // Times count from construction, so only the differences between them mean something.
    RecordingNetwork() { clock.start(); }

    struct Sent {
        QString path;
        qint64 atMs;
    };
    QList<Sent> sent;
    QElapsedTimer clock;

protected:
    // QNetworkAccessManager passes its requests through this virtual, so overriding it records
    // each one without the gate taking part. The request is noted first and then really sent.
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        sent.append({request.url().path(), clock.elapsed()});
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

class GateTest : public ::testing::Test {
protected:
    QUrl url(const QString& path = QStringLiteral("/api/get")) const
    {
        QUrl u = server.baseUrl();
        u.setPath(path);
        return u;
    }

    // Sends a request and gives its reply once it is in.
    std::shared_ptr<std::optional<Reply>> send(ServiceGate::Request request)
    {
        // The callback and the test share ownership, so the slot outlives a caller that ignores
        // it. It stays empty until the reply is in. The AbortLookup that gate.send returns is
        // dropped, and the request runs on regardless.
        auto reply = std::make_shared<std::optional<Reply>>();
        gate.send(std::move(request), [reply](const Reply& r) { *reply = r; });
        return reply;
    }
    // The usual case: a GET that is refused during a back-off and is not paced.
    std::shared_ptr<std::optional<Reply>> send(const QString& path = QStringLiteral("/api/get"),
                                               ServiceGate::WhileBusy whileBusy = ServiceGate::WhileBusy::refuse, bool paced = false)
    {
        return send({"GET", url(path), {}, {}, whileBusy, paced});
    }

    // Turns the event loop for up to 30 seconds. It returns at once if the reply is already there,
    // so replies can be checked in any order.
    static bool arrives(const std::shared_ptr<std::optional<Reply>>& reply)
    {
        return QTest::qWaitFor([&] { return reply->has_value(); }, 30000);
    }

    LocalHttpServer server;
    RecordingNetwork network;
    ServiceGate gate{&network};
};

// "Retry-After" in one of its forms, and the wall-clock time it names (ms since the epoch) when
// sent at `sentMs`.
struct BackOffCase {
    // The header and the time are functions because both depend on when the answer is sent, which
    // is known only inside the handler.
    const char* name;
    std::function<QByteArray(qint64 sentMs)> header;
    std::function<qint64(qint64 sentMs)> until;
};

class GateBackOff : public GateTest, public ::testing::WithParamInterface<BackOffCase> {};

// The C locale keeps day and month names English on every machine, and UTC makes the literal GMT
// true. Milliseconds are lost in the format.
QByteArray httpDate(qint64 ms)
{
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1();
}

} // namespace

TEST_P(GateBackOff, StopsEveryRequestUntilTheTimeTheServiceNames)
{
    const BackOffCase& c = GetParam();
    qint64 until = 0;
    server.setHandler([&](const Request&) {
        // The request being answered is not in the list yet, so only the first one finds it empty
        // and gets the 429.
        if (server.requests().isEmpty()) {
            // One reading of the clock feeds both the header and the expected time, so the two
            // cannot drift apart.
            const qint64 sent = QDateTime::currentMSecsSinceEpoch();
            until = c.until(sent);
            return Response{429, "{}", "application/json", 0, {{"Retry-After", c.header(sent)}}};
        }
        return Response{200, "{\"ok\":true}"};
    });

    const auto refused = send();
    ASSERT_TRUE(arrives(refused));
    ASSERT_TRUE((*refused)->error);
    EXPECT_EQ((*refused)->error->kind, LookupError::Kind::busy);
    EXPECT_EQ((*refused)->error->reason, QStringLiteral("HTTP 429 from 127.0.0.1:%1").arg(server.baseUrl().port()));
    ASSERT_TRUE((*refused)->error->retryAt);
    const Instant retryAt = *(*refused)->error->retryAt;
    EXPECT_EQ(gate.busyUntil(), retryAt);

    // Asked again at once: refused without a request, later from the event loop, with the same time.
    bool answeredInside = false;
    // Shared with the callback, which runs only after send has returned.
    const auto again = std::make_shared<std::optional<Reply>>();
    gate.send({"GET", url(QStringLiteral("/api/search")), {}, {}, ServiceGate::WhileBusy::refuse, false}, [&, again](const Reply& r) {
        *again = r;
    });
    // Read straight after send, before the event loop can turn. A refusal must not call back from
    // inside send, where the caller does not have its AbortLookup yet.
    answeredInside = again->has_value();
    EXPECT_FALSE(answeredInside);
    // Queued before the loop turns again, so it is already waiting when the refusal arrives. The
    // request count of 1 below therefore covers this one too.
    const auto waiting = send(QStringLiteral("/api/publish"), ServiceGate::WhileBusy::wait);
    ASSERT_TRUE(arrives(again));
    ASSERT_TRUE((*again)->error);
    EXPECT_EQ((*again)->error->kind, LookupError::Kind::busy);
    EXPECT_EQ((*again)->error->retryAt, retryAt);
    EXPECT_EQ(server.requests().size(), 1) << "nothing was sent";

    // The waiting request goes once the time has come, and not before.
    ASSERT_TRUE(arrives(waiting));
    EXPECT_EQ((*waiting)->status, 200);
    EXPECT_FALSE((*waiting)->error);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].path, QStringLiteral("/api/publish"));
    // Both sides are wall-clock milliseconds since the epoch, so the arrival at the server can be
    // compared directly with the time the header named.
    EXPECT_GE(server.requests()[1].arrivedMs, until);
    // The back-off ends by itself once its time has passed.
    EXPECT_FALSE(gate.busyUntil());
}

// For the date form, an answer sent at 10,700 ms names 13,700, which the header can only express
// as 13,000. The real wait is then 2.3 seconds, and it lies between 2 and 3 whenever the test
// runs. That leaves time for the refusal to be checked first.
INSTANTIATE_TEST_SUITE_P(
    Forms, GateBackOff,
    ::testing::Values(BackOffCase{"deltaSeconds", [](qint64) { return QByteArray("2"); }, [](qint64 sent) { return sent + 2000; }},
                      // A date is to the second: the time it names is the start of that second.
                      BackOffCase{"httpDate", [](qint64 sent) { return httpDate(sent + 3000); },
                                  [](qint64 sent) { return (sent + 3000) / 1000 * 1000; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GateTest, AnUnavailableServiceWithoutRetryAfterIsNoBackOff)
{
    // Without a Retry-After the gate passes the 503 on as an ordinary reply: the status is set,
    // the error is empty and no back-off starts.
    server.setHandler([](const Request&) { return Response{503, "{}"}; });
    const auto first = send();
    ASSERT_TRUE(arrives(first));
    EXPECT_EQ((*first)->status, 503);
    EXPECT_FALSE((*first)->error) << "the caller's status rules make it a failure";
    EXPECT_FALSE(gate.busyUntil());
    const auto second = send();
    ASSERT_TRUE(arrives(second));
    EXPECT_EQ(server.requests().size(), 2) << "the next request is sent";
}

TEST_F(GateTest, NeverMoreThanTwoRequestsAtOnceAndTheRestInTurn)
{
    // The delay of 300 ms makes the requests overlap; with instant answers the limit might never
    // be reached.
    server.setHandler([](const Request&) { return Response{200, "{}", "application/json", 300}; });
    QList<std::shared_ptr<std::optional<Reply>>> replies;
    for (int i = 0; i < 5; ++i)
        replies.append(send(QStringLiteral("/api/get/%1").arg(i)));
    for (const auto& reply : replies)
        ASSERT_TRUE(arrives(reply));
    // Equality checks both sides: the limit is not exceeded, and it is really used.
    EXPECT_EQ(server.mostAtOnce(), ServiceGate::maxInFlight);
    // The order is taken from the hand-over to the network, because two requests on separate
    // connections may reach the server in either order.
    ASSERT_EQ(network.sent.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(network.sent[i].path, QStringLiteral("/api/get/%1").arg(i)) << "in the order asked";
}

TEST_F(GateTest, PacedRequestsGoAtMostOneASecondAndHoldNoOtherBack)
{
    server.setHandler([](const Request&) { return Response{200, "[]"}; });
    // The unpaced lookup is asked for third but must go second, while the paced requests keep
    // their own order. If the first goes at 0 ms, the second may go from 1000 ms and the third a
    // full second after that one.
    const auto first = send(QStringLiteral("/api/search/1"), ServiceGate::WhileBusy::refuse, true);
    const auto second = send(QStringLiteral("/api/search/2"), ServiceGate::WhileBusy::refuse, true);
    const auto lookup = send(QStringLiteral("/api/get"));
    const auto third = send(QStringLiteral("/api/search/3"), ServiceGate::WhileBusy::refuse, true);
    for (const auto& reply : {first, second, lookup, third})
        ASSERT_TRUE(arrives(reply));
    ASSERT_EQ(network.sent.size(), 4);
    EXPECT_EQ(network.sent[0].path, QStringLiteral("/api/search/1"));
    EXPECT_EQ(network.sent[1].path, QStringLiteral("/api/get")) << "the lookup does not wait for the pace";
    EXPECT_EQ(network.sent[2].path, QStringLiteral("/api/search/2"));
    EXPECT_EQ(network.sent[3].path, QStringLiteral("/api/search/3"));
    // Measured where the gate hands requests over, so delays on the way to the server cannot hide
    // a pace that is too fast.
    EXPECT_GE(network.sent[2].atMs - network.sent[0].atMs, 1000);
    EXPECT_GE(network.sent[3].atMs - network.sent[2].atMs, 1000);
}

TEST_F(GateTest, AnAbortedRequestNeverAnswersAndFreesItsPlace)
{
    // With answers held back for a minute, /1 and /2 keep both places taken, and /3 and /4 have to
    // queue.
    server.setHandler([](const Request&) { return Response{200, "{}", "application/json", 60'000}; });
    bool abortedAnswered = false;
    const AbortLookup abortFirst = gate.send({"GET", url(QStringLiteral("/1"))}, [&](const Reply&) { abortedAnswered = true; });
    send(QStringLiteral("/2"));
    const AbortLookup abortQueued = gate.send({"GET", url(QStringLiteral("/3"))}, [&](const Reply&) { abortedAnswered = true; });
    send(QStringLiteral("/4"));
    // Once two have arrived, the other two are known to be still queued.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 20000));
    // The queued request is aborted first. The other way round, the place freed by /1 could go to
    // /3 instead of /4.
    abortQueued();
    abortFirst();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 3; }, 20000)) << "the fourth takes the first's place";
    EXPECT_EQ(server.requests()[2].path, QStringLiteral("/4"));
    // Only one connection is counted as abandoned, since /3 was dropped before it was ever sent.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.abandoned() == 1; }, 20000)) << "the first's connection is closed";
    EXPECT_FALSE(abortedAnswered);
    abortFirst(); // a second abort does nothing
}

namespace {

// The warnings of tunewisp.lyrics while it lives.
class LyricsWarnings {
public:
    // The lines are cleared before the handler goes in, so nothing from an earlier instance is
    // counted. The previous handler is kept and put back by the destructor.
    LyricsWarnings() { s_lines.clear(), m_previous = qInstallMessageHandler(&LyricsWarnings::handle); }
    ~LyricsWarnings() { qInstallMessageHandler(m_previous); }
    const QStringList& lines() const { return s_lines; }

private:
    // A Qt message handler is a plain function without an object, so this is static and collects
    // into a static list; only one instance may live at a time. The category can be null and is
    // checked before it is compared. Everything above debug level is kept, and nothing is passed
    // on to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (context.category && QByteArray(context.category) == "tunewisp.lyrics" && type != QtDebugMsg)
            s_lines.append(message);
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

} // namespace

TEST_F(GateTest, ARepeatedFailureIsLoggedOnceUntilARequestSucceeds)
{
    // The handler holds this by reference, so changing it changes the next answer.
    int status = 500;
    server.setHandler([&status](const Request&) { return Response{status, "{}"}; });
    LyricsWarnings log;
    // Each request is finished before the next starts, which gives three failures in a row for the
    // same reason. They must leave a single line.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(arrives(send()));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("requests to the lyrics service fail: HTTP 500 from 127.0.0.1:%1 (said once until one succeeds)")
                                           .arg(server.baseUrl().port())});
    // A 404 is an answer from a working service, so it clears the failure just as a 200 would.
    status = 404;
    ASSERT_TRUE(arrives(send()));
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_EQ(log.lines()[1], QStringLiteral("the lyrics service answers again"));
    status = 500;
    ASSERT_TRUE(arrives(send()));
    EXPECT_EQ(log.lines().size(), 3) << "said again after it cleared";
}
