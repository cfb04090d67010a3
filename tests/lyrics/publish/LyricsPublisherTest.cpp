// Publishing and reporting against a loopback service that hands out real challenges and checks
// the tokens: a right answer is taken once, a wrong nonce, a used prefix and a late token are not.
#include "ChallengeService.h"
#include "LyricsPublisher.h"
#include "ProofOfWork.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using State = LyricsPublisher::State;
using Request = LocalHttpServer::Request;
using Response = LocalHttpServer::Response;

namespace {

// Upper limit in milliseconds for each wait. The waits return as soon as their condition holds, so
// only a failing test takes this long.
constexpr int patience = 30000;

// Built anew with the same values on each call, so a test can send one copy and compare what the
// service recorded with another.
PublishPayload payload()
{
    PublishPayload p;
    p.trackName = QStringLiteral("Shine");
    p.artistName = QStringLiteral("Take That");
    p.albumName = QStringLiteral("Beautiful World");
    p.duration = 212;
    p.syncedLyrics = QStringLiteral("[00:05.25]Come on\n[00:12.50]Shine\n");
    p.plainLyrics = QStringLiteral("Come on\nShine");
    return p;
}

// Googletest builds a fresh fixture for each test, so the lists of published, flagged and received
// requests start empty.
class PublisherTest : public ::testing::Test {
protected:
    // Runs the publisher to its end and notes every state it went through.
    QList<State> runToTheEnd(LyricsPublisher& publisher, const std::function<void()>& start)
    {
        // Signals that repeat the current state add nothing, so the list holds changes of state
        // alone and can be compared with an exact sequence.
        QList<State> states;
        QObject::connect(&publisher, &LyricsPublisher::stateChanged, &publisher, [&] {
            if (states.isEmpty() || states.constLast() != publisher.state())
                states.append(publisher.state());
        });
        // Started only after the connection is made, so a state entered inside the call itself is
        // noted too.
        start();
        // The wait keeps processing events, which the signals and network replies need in order to
        // arrive. If it times out, the publisher's message says where it stuck.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !publisher.running(); }, patience)) << publisher.message().toStdString();
        return states;
    }

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(service.baseUrl().port()); }

    qsizetype requestsTo(const QString& path) const
    {
        const QList<Request>& all = service.server.requests();
        return std::count_if(all.cbegin(), all.cend(), [&path](const Request& r) { return r.path == path; });
    }

    ChallengeService service;
    QNetworkAccessManager network;
    // The gate keeps a pointer to the network manager, so it is declared after it and destroyed
    // before it.
    ServiceGate gate{&network};
};

// A challenge, fetched with the client alone.
Challenge challenge(const PublishClient& client)
{
    // Filled by the callback through a reference, so the function must wait here before it
    // returns. On a timeout the caller gets an empty challenge and the test is already marked as
    // failed.
    std::optional<Challenge> got;
    client.requestChallenge([&got](const std::optional<Challenge>& c, const std::optional<SubmitFailure>&) { got = c; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, patience));
    return got.value_or(Challenge{});
}

std::optional<SubmitFailure> submit(const PublishClient& client, const QByteArray& token)
{
    // The outer optional says whether an answer came, the inner one whether it was a failure. With
    // a single optional, an accepted submit would look the same as one still under way.
    std::optional<std::optional<SubmitFailure>> result;
    client.submit(QStringLiteral("/api/publish"), payload().json(), token, [&result](const std::optional<SubmitFailure>& f) { result = f; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, patience));
    // A timeout becomes a failure of kind failed, so it passes neither for acceptance nor for a
    // refusal.
    return result.value_or(SubmitFailure{SubmitFailure::Kind::failed, QStringLiteral("no answer")});
}

// Searches on the calling thread until a nonce is found, as nothing here can cancel it. That suits
// the easy target, which takes about 256 hashes, but not the hard one.
quint64 solve(const Challenge& c)
{
    const std::atomic<bool> cancelled = false;
    std::atomic<quint64> tried = 0;
    return ProofOfWork::search(c.prefix, c.target, cancelled, tried).value_or(0);
}

// A nonce whose hash does not meet the challenge's target.
quint64 wrongNonce(const Challenge& c)
{
    // Counts up from 0 and returns the first miss. With one hash in 256 meeting the easy target,
    // that is nearly always 0 or 1.
    for (quint64 nonce = 0;; ++nonce) {
        if (!ProofOfWork::meets(QCryptographicHash::hash(c.prefix + QByteArray::number(nonce), QCryptographicHash::Sha256), c.target))
            return nonce;
    }
}

} // namespace

TEST_F(PublisherTest, PublishesTheLyricsWithTheAnswerToAChallenge)
{
    LyricsPublisher publisher(gate, service.baseUrl());
    double expectedWhenSolving = 0;
    // Read at the moment the state becomes solving, since the estimate has to be there when the
    // search starts and not just when it is over.
    QObject::connect(&publisher, &LyricsPublisher::stateChanged, &publisher, [&] {
        if (publisher.state() == State::solving)
            expectedWhenSolving = publisher.hashesExpected();
    });
    const QList<State> states = runToTheEnd(publisher, [&] { publisher.publish(payload()); });
    EXPECT_EQ(states, (QList<State>{State::challenging, State::solving, State::sending, State::done})) << publisher.message().toStdString();
    EXPECT_EQ(expectedWhenSolving, 256) << "what the search takes is known as it starts (one hash in 256 meets the target)";
    EXPECT_EQ(publisher.progress(), 1);
    // Stops the test here if nothing arrived, as the next check reads the first element.
    ASSERT_EQ(service.published.size(), 1);
    // Compared as parsed objects, so the order of keys and the spacing do not matter.
    EXPECT_EQ(service.published[0], QJsonDocument::fromJson(payload().json()).object()) << "the body as given";
    // The challenge is asked for first, so the last request is the publish that carries the token.
    const Request& sent = service.server.requests().constLast();
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{32}:[0-9]+$")).match(QString::fromLatin1(sent.header("X-Publish-Token"))).hasMatch())
        << sent.header("X-Publish-Token").toStdString();
}

TEST_F(PublisherTest, ReportsWrongLyricsWithTheRecordAndTheReason)
{
    LyricsPublisher publisher(gate, service.baseUrl());
    runToTheEnd(publisher, [&] { publisher.report(4711, QStringLiteral("these are the lyrics of another song")); });
    EXPECT_EQ(publisher.state(), State::done) << publisher.message().toStdString();
    ASSERT_EQ(service.flagged.size(), 1);
    // The id has to arrive as a JSON number: toInteger gives 0 for a string.
    EXPECT_EQ(service.flagged[0].value("trackId").toInteger(), 4711);
    EXPECT_EQ(service.flagged[0].value("content").toString(), QStringLiteral("these are the lyrics of another song"));
}

// The service's own checks, met by the client: each token is taken once, right and in time.
TEST_F(PublisherTest, TheServiceRefusesAWrongNonceAUsedPrefixAndALateToken)
{
    // The client is used without the publisher, which would solve the challenge correctly; here
    // the test picks each token itself.
    const PublishClient client(gate, service.baseUrl());
    const SubmitFailure refused{SubmitFailure::Kind::refused,
                                QStringLiteral("%1 (HTTP 400 from %2)").arg(QLatin1String(ChallengeService::refusal), host())};

    const Challenge first = challenge(client);
    EXPECT_EQ(first.prefix.size(), 32);
    // The order matters: the wrong nonce goes first to show that it does not use up the prefix,
    // then the right one is taken, and only then is the prefix spent.
    EXPECT_EQ(submit(client, ProofOfWork::token(first.prefix, wrongNonce(first))), refused) << "a wrong nonce";
    const QByteArray right = ProofOfWork::token(first.prefix, solve(first));
    EXPECT_EQ(submit(client, right), std::nullopt) << "the right one, after a wrong one";
    EXPECT_EQ(submit(client, right), refused) << "the same token again";
    EXPECT_EQ(submit(client, ProofOfWork::token("not-a-prefix-it-gave", 1)), refused) << "a prefix it never gave";
    // Four submits, of which just the right one was recorded.
    EXPECT_EQ(service.published.size(), 1);

    ChallengeService impatient(ChallengeService::easyTarget, std::chrono::milliseconds(300));
    const PublishClient late(gate, impatient.baseUrl());
    const Challenge old = challenge(late);
    const QByteArray token = ProofOfWork::token(old.prefix, solve(old));
    QElapsedTimer waited;
    waited.start();
    // The clock starts after the challenge was fetched and solved, so more than 400 ms have passed
    // since it was given, beyond its 300 ms, however fast the search was.
    ASSERT_TRUE(QTest::qWaitFor([&] { return waited.elapsed() > 400; }, patience));
    // Only the kind is compared, because the message names the host and this second service
    // listens on another port.
    EXPECT_EQ(submit(late, token)->kind, SubmitFailure::Kind::refused) << "a token after the challenge's time";
    EXPECT_TRUE(impatient.published.isEmpty());
}

TEST_F(PublisherTest, AChallengeThatExpiredIsNotSent)
{
    // A lifetime of zero is over by the time a nonce is found. The limit is the publisher's own:
    // it has to give up before sending, which the count of publish requests confirms.
    LyricsPublisher publisher(gate, service.baseUrl(), std::chrono::milliseconds(0));
    runToTheEnd(publisher, [&] { publisher.publish(payload()); });
    EXPECT_EQ(publisher.state(), State::expired);
    EXPECT_TRUE(publisher.message().startsWith(QStringLiteral("the challenge expired"))) << publisher.message().toStdString();
    EXPECT_EQ(requestsTo(QStringLiteral("/api/publish")), 0);
}

TEST_F(PublisherTest, CancellingTheSearchSendsNothing)
{
    // More than 1e15 hashes are expected for this target, so the search is still running when it
    // is cancelled.
    ChallengeService hard(ChallengeService::hardTarget);
    LyricsPublisher publisher(gate, hard.baseUrl());
    publisher.publish(payload());
    // Waits for the first counted hashes, so that cancel interrupts a search at work and not one
    // about to start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return publisher.state() == State::solving && publisher.hashesTried() > 0; }, patience));
    EXPECT_GT(publisher.hashesExpected(), 1e15);
    publisher.cancel();
    // Checked before any event is processed: cancel has to change the state itself, not through a
    // later signal.
    EXPECT_EQ(publisher.state(), State::cancelled);
    EXPECT_FALSE(publisher.running());
    // Gives a stray result or request time to show up; without this pause the counts below could
    // pass too early.
    QTest::qWait(200);
    EXPECT_EQ(hard.server.requests().size(), 1) << "only the challenge";
    EXPECT_TRUE(hard.published.isEmpty());
}

TEST_F(PublisherTest, TheServicesMessageIsTheReasonOfARefusal)
{
    service.answerFirst([](const Request& request) -> std::optional<Response> {
        if (request.path == u"/api/publish")
            return Response{400, R"({"message":"Synced lyrics are too short","name":"ValidationError","statusCode":400})"};
        // No answer from here leaves the request to the service's usual handling, so the challenge
        // is a real one and just the publish is refused.
        return std::nullopt;
    });
    LyricsPublisher publisher(gate, service.baseUrl());
    runToTheEnd(publisher, [&] { publisher.publish(payload()); });
    EXPECT_EQ(publisher.state(), State::refused);
    EXPECT_EQ(publisher.message(), QStringLiteral("Synced lyrics are too short (HTTP 400 from %1)").arg(host()));
}

TEST_F(PublisherTest, ABusyServiceIsWaitedForThroughTheGate)
{
    // Also serves as the flag for the first request: while it is 0 nothing has been refused yet,
    // afterwards it holds the time from which a retry is allowed.
    qint64 openAtMs = 0;
    service.answerFirst([&openAtMs](const Request&) -> std::optional<Response> {
        if (openAtMs != 0)
            return std::nullopt;
        // One second ahead, to match the Retry-After of 1 sent with the refusal.
        openAtMs = QDateTime::currentMSecsSinceEpoch() + 1000;
        return Response{429, "{}", "application/json", 0, {{"Retry-After", "1"}}};
    });
    LyricsPublisher publisher(gate, service.baseUrl());
    QStringList messages;
    std::optional<Instant> busyUntil;
    QObject::connect(&publisher, &LyricsPublisher::stateChanged, &publisher, [&] {
        messages.append(publisher.message());
        // Keeps the first time seen, so the empty value after the wait does not overwrite it.
        busyUntil = busyUntil ? busyUntil : publisher.busyUntil();
    });
    runToTheEnd(publisher, [&] { publisher.publish(payload()); });
    EXPECT_EQ(publisher.state(), State::done) << publisher.message().toStdString();
    EXPECT_TRUE(std::any_of(messages.cbegin(), messages.cend(), [](const QString& m) { return m.startsWith(u"the lyrics service is busy (HTTP 429"); }))
        << messages.join(u'\n').toStdString();
    ASSERT_TRUE(busyUntil.has_value()) << "the time it waits for, while it waits";
    // The instant counts seconds, hence the factor of 1000 to compare it with milliseconds. The
    // tolerance of 1500 ms allows for the delay between the refusal and its handling.
    EXPECT_NEAR(busyUntil->time_since_epoch().count() * 1000, double(openAtMs), 1500);
    EXPECT_EQ(publisher.busyUntil(), std::nullopt) << "once it is over";
    const QList<Request>& asked = service.server.requests();
    ASSERT_EQ(asked.size(), 3) << "the challenge refused, the challenge, the publish";
    // The second request is the retried challenge, and it must not arrive before the time the
    // service named.
    EXPECT_GE(asked[1].arrivedMs, openAtMs);
    EXPECT_EQ(service.published.size(), 1);
}
