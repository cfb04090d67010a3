#pragma once

#include "Instant.h"
#include "Lookup.h"
#include "PublishClient.h"
#include "PublishPayload.h"

#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <memory>

class NonceSearch;

// Adds to the lyrics service what a user gives it: lyrics to publish, or a report that a record's
// lyrics are wrong. Either asks the service for a challenge, finds its proof of work on a thread
// of its own (NonceSearch) and sends the lyrics or the report with the answer. It says where it is
// (state, progress, message) for a window to bind to, may be cancelled, and ends in a state that
// says how it went, with its reason in message. A busy service is waited for; a challenge older
// than the service keeps it (challengeLifetime) is not sent. One submission at a time.
class LyricsPublisher : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(bool running READ running NOTIFY stateChanged)

public:
    enum class State {
        idle,
        challenging, // asking for a challenge
        solving,     // finding the proof of work
        sending,     // sending the lyrics or the report
        done,        // the service took them (201)
        refused,     // the service said no: its message
        expired,     // the challenge grew too old before its answer could be sent
        cancelled,
        failed,      // no usable answer: the network, a server error
    };
    Q_ENUM(State)

    // How long the service keeps a challenge it handed out.
    static constexpr std::chrono::milliseconds challengeLifetime{std::chrono::minutes(5)};

    // gate must outlive the publisher.
    LyricsPublisher(ServiceGate& gate, const QUrl& baseUrl, std::chrono::milliseconds lifetime = challengeLifetime,
                    QObject* parent = nullptr);
    ~LyricsPublisher() override;

    // POST /api/publish with the payload. Ignored while a submission runs.
    void publish(const PublishPayload& payload);
    // POST /api/flag: the lyrics of the service's record recordId are wrong, for reason.
    void report(qint64 recordId, const QString& reason);
    // Stops the submission under way: nothing more is sent, and it ends cancelled.
    Q_INVOKABLE void cancel();

    State state() const { return m_state; }
    // How far the proof of work has come, from 0 towards 1 (1 once it is found).
    double progress() const { return m_progress; }
    // Where it is, or why it ended so: "the lyrics service is busy until 20:08:12; waiting", the
    // service's own message, "the challenge expired …".
    QString message() const { return m_message; }
    bool running() const { return m_state == State::challenging || m_state == State::solving || m_state == State::sending; }
    // While a request waits for a busy service: when the service takes requests again.
    std::optional<Instant> busyUntil() const { return m_busyUntil; }
    // The proof of work's hashes so far, and how many a search takes on average.
    quint64 hashesTried() const;
    double hashesExpected() const;

signals:
    void stateChanged();
    void progressChanged();

private:
    void submit(const QString& path, const QByteArray& json);
    void askForChallenge();
    void solve(const Challenge& challenge);
    void send();
    void waitForService(const SubmitFailure& busy, void (LyricsPublisher::*again)());
    bool challengeExpiredBy(Instant at) const;
    void setState(State state, const QString& message = {}, std::optional<Instant> busyUntil = std::nullopt);
    void setProgress(double progress);

    PublishClient m_client;
    std::chrono::milliseconds m_lifetime;
    State m_state = State::idle;
    double m_progress = 0;
    QString m_message;
    std::optional<Instant> m_busyUntil;
    QString m_path;
    QByteArray m_json;
    std::optional<Challenge> m_challenge;
    Instant m_challengeAt;
    QByteArray m_token;
    std::unique_ptr<NonceSearch> m_search;
    AbortLookup m_abortRequest;
};
