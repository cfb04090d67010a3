#pragma once

#include "LyricsPublisher.h"
#include "SubmissionRules.h"

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration>

#include <chrono>
#include <memory>

// One submission to the lyrics service as its window shows it: a LyricsPublisher (the challenge,
// the proof of work on a thread of its own, the request) and the texts of its progress, outcome
// and buttons. A form sends through it; the window binds to it.
class LyricsSubmission : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A form makes its submission.")
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(bool offersAction READ offersAction NOTIFY changed)
    Q_PROPERTY(bool progressKnown READ progressKnown NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString actionText READ actionText NOTIFY changed)
    Q_PROPERTY(QString dismissText READ dismissText NOTIFY changed)
    Q_PROPERTY(bool canDismiss READ canDismiss NOTIFY changed)

public:
    using Purpose = SubmissionRules::Purpose;
    using State = LyricsPublisher::State;

    // gate must outlive the submission. lifetime: how long the service keeps a challenge.
    LyricsSubmission(Purpose purpose, ServiceGate& gate, QUrl baseUrl,
                     std::chrono::milliseconds lifetime = LyricsPublisher::challengeLifetime, QObject* parent = nullptr);
    ~LyricsSubmission() override;

    // Back to before anything was sent, for a new form; a submission under way is cancelled.
    void restart();
    void publish(const PublishPayload& payload);
    void report(qint64 recordId, const QString& reason);

    const QUrl& baseUrl() const { return m_baseUrl; }
    State state() const { return m_publisher->state(); }
    // The publisher's own words: the reason of a refusal or failure.
    QString message() const { return m_publisher->message(); }
    bool running() const { return m_publisher->running(); }
    bool offersAction() const { return SubmissionRules::offersAction(state()); }
    // Whether progress says how far the proof of work has come (it is being found).
    bool progressKnown() const { return state() == State::solving; }
    double progress() const { return m_publisher->progress(); }
    QString status() const;
    QString actionText() const { return SubmissionRules::actionText(m_purpose, state()); }
    QString dismissText() const { return SubmissionRules::dismissText(state()); }
    // Whether the other button does something now: not while the request is on its way.
    bool canDismiss() const { return !running() || canStop(); }
    bool canStop() const { return SubmissionRules::canStop(state(), m_publisher->busyUntil().has_value()); }
    quint64 hashesTried() const { return m_publisher->hashesTried(); }

    // Escape and the other button: stops a submission under way, else asks to close the window.
    Q_INVOKABLE void dismiss();
    // Stops a submission under way, with nothing sent; one whose request is on its way goes on to
    // its answer (canStop).
    void cancel();

signals:
    void changed();
    void progressChanged();
    // A submission ended, as state() and message() say.
    void ended();
    void closeRequested();

private:
    void makePublisher();

    Purpose m_purpose;
    ServiceGate& m_gate;
    QUrl m_baseUrl;
    std::chrono::milliseconds m_lifetime;
    std::unique_ptr<LyricsPublisher> m_publisher;
};
