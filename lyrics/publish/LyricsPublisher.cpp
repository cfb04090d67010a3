/*
 * Sends a publish or a report to the lyrics service, which wants a proof of work with it. submit
 * stores the path and body, then callbacks lead from step to step: askForChallenge fetches a
 * challenge, solve searches for a nonce and makes the token, and send posts the body with it. A
 * busy answer goes through waitForService back to the step that met it, while other failures end
 * the run. m_abortRequest holds the abort function of the open request.
 */
#include "LyricsPublisher.h"

#include "NonceSearch.h"
#include "ProofOfWork.h"
#include "TimeOfDay.h"

#include <QJsonDocument>
#include <QJsonObject>

LyricsPublisher::LyricsPublisher(ServiceGate& gate, const QUrl& baseUrl, std::chrono::milliseconds lifetime, QObject* parent)
    : QObject(parent)
    , m_client(gate, baseUrl)
    , m_lifetime(lifetime)
{
}

LyricsPublisher::~LyricsPublisher()
{
    // The callbacks of an open request hold this object, so it must not outlive it.
    if (m_abortRequest)
        std::exchange(m_abortRequest, {})();
}

void LyricsPublisher::publish(const PublishPayload& payload)
{
    submit(QStringLiteral("/api/publish"), payload.json());
}

void LyricsPublisher::report(qint64 recordId, const QString& reason)
{
    const QJsonObject flag{{QStringLiteral("trackId"), recordId}, {QStringLiteral("content"), reason}};
    submit(QStringLiteral("/api/flag"), QJsonDocument(flag).toJson(QJsonDocument::Compact));
}

void LyricsPublisher::submit(const QString& path, const QByteArray& json)
{
    // One run at a time: the stored path, body and token belong to the run under way, so a second
    // call is ignored.
    if (running())
        return;
    m_path = path;
    m_json = json;
    // The last run's challenge must go, or waitForService would measure its age while the new run
    // has none yet.
    m_challenge.reset();
    m_search.reset();
    setProgress(0);
    askForChallenge();
}

void LyricsPublisher::askForChallenge()
{
    setState(State::challenging, QStringLiteral("asking %1 for a challenge").arg(ServiceGate::host(m_client.baseUrl())));
    m_abortRequest = m_client.requestChallenge([this](const std::optional<Challenge>& challenge, const std::optional<SubmitFailure>& failure) {
        // Emptied first, because the request is over and the retry below may store a new abort
        // function here.
        m_abortRequest = {};
        if (failure && failure->kind == SubmitFailure::Kind::busy)
            return waitForService(*failure, &LyricsPublisher::askForChallenge);
        if (failure)
            return setState(State::failed, failure->reason);
        solve(*challenge);
    });
}

void LyricsPublisher::solve(const Challenge& challenge)
{
    m_challenge = challenge;
    // The age counts from the arrival here, on the wall clock, so that it can be compared with a
    // retryAt.
    m_challengeAt = wallClockNow();
    m_search = std::make_unique<NonceSearch>(challenge.prefix, challenge.target);
    connect(m_search.get(), &NonceSearch::progressed, this, [this](quint64 tried) {
        setProgress(ProofOfWork::progress(tried, m_search->expected()));
    });
    connect(m_search.get(), &NonceSearch::finished, this, [this](std::optional<quint64> nonce) {
        if (!nonce)
            return; // cancelled, and said so already
        // The expected number of tries is only an estimate, so the nonce can turn up before
        // progress reaches the end.
        setProgress(1);
        m_token = ProofOfWork::token(m_challenge->prefix, *nonce);
        send();
    });
    // Said once the search is there, so hashesExpected() answers for it.
    setState(State::solving);
    // Started last, with both signals connected and the state set.
    m_search->start();
}

void LyricsPublisher::send()
{
    // Checked at each attempt, since send also runs again after a busy answer and the token ages
    // meanwhile.
    if (challengeExpiredBy(wallClockNow()))
        return setState(State::expired, QStringLiteral("the challenge expired before the answer to it was found (the service keeps one for %1 s)")
                                       .arg(m_lifetime.count() / 1000.0));
    setState(State::sending, QStringLiteral("sending to %1").arg(ServiceGate::host(m_client.baseUrl())));
    m_abortRequest = m_client.submit(m_path, m_json, m_token, [this](const std::optional<SubmitFailure>& failure) {
        m_abortRequest = {};
        if (!failure)
            return setState(State::done, QStringLiteral("the lyrics service took it"));
        if (failure->kind == SubmitFailure::Kind::busy)
            return waitForService(*failure, &LyricsPublisher::send);
        // The service says the same of a late token as of a wrong one: the age tells them apart.
        if (failure->kind == SubmitFailure::Kind::refused && challengeExpiredBy(wallClockNow()))
            return setState(State::expired, QStringLiteral("the challenge expired before the answer reached the service: %1").arg(failure->reason));
        setState(failure->kind == SubmitFailure::Kind::refused ? State::refused : State::failed, failure->reason);
    });
}

// again is the step that got the busy answer; it is run once more from its beginning.
void LyricsPublisher::waitForService(const SubmitFailure& busy, void (LyricsPublisher::*again)())
{
    // Ends the run now when the challenge would be too old by the time the service takes requests.
    // Before there is a challenge, nothing can expire and the wait goes on.
    if (m_challenge && busy.retryAt && challengeExpiredBy(*busy.retryAt))
        return setState(State::expired, QStringLiteral("the lyrics service is busy until %1, when the challenge will have expired").arg(clockTimeText(*busy.retryAt)));
    // The gate holds the request until the service takes requests again.
    (this->*again)();
    // Comes after the step, which sets a message of its own that would otherwise replace this one.
    // The state stays as the step left it.
    if (busy.retryAt)
        setState(m_state, QStringLiteral("the lyrics service is busy (%1); waiting until %2").arg(busy.reason, clockTimeText(*busy.retryAt)),
                 busy.retryAt);
}

bool LyricsPublisher::challengeExpiredBy(Instant at) const
{
    // The limit itself counts as expired: with a lifetime of 300 s, an age of exactly 300 s is too
    // old.
    return m_challenge && at - m_challengeAt >= m_lifetime;
}

void LyricsPublisher::cancel()
{
    // A run that has ended keeps its result instead of turning into cancelled.
    if (!running())
        return;
    if (m_search)
        m_search->cancel();
    if (m_abortRequest)
        std::exchange(m_abortRequest, {})();
    setState(State::cancelled, QStringLiteral("cancelled"));
}

quint64 LyricsPublisher::hashesTried() const
{
    // The search is kept after a run ends, so its counts can be read until the next submit.
    return m_search ? m_search->tried() : 0;
}

double LyricsPublisher::hashesExpected() const
{
    return m_search ? m_search->expected() : 0;
}

void LyricsPublisher::setState(State state, const QString& message, std::optional<Instant> busyUntil)
{
    // Nothing is emitted for an unchanged state. Otherwise all three fields are set before the
    // signal, so a listener reads them together.
    if (state == m_state && message == m_message && busyUntil == m_busyUntil)
        return;
    m_state = state;
    m_message = message;
    m_busyUntil = busyUntil;
    emit stateChanged();
}

void LyricsPublisher::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
}
