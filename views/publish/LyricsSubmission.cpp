/*
 * Wraps one LyricsPublisher at a time and passes its signals on to the window. Sending is let
 * through only while offersAction holds, and restart swaps the publisher for a new one rather than
 * resetting it.
 */
#include "LyricsSubmission.h"

#include "ServiceGate.h"

LyricsSubmission::LyricsSubmission(Purpose purpose, ServiceGate& gate, QUrl baseUrl, std::chrono::milliseconds lifetime, QObject* parent)
    : QObject(parent)
    , m_purpose(purpose)
    , m_gate(gate)
    , m_baseUrl(std::move(baseUrl))
    , m_lifetime(lifetime)
{
    makePublisher();
}

LyricsSubmission::~LyricsSubmission() = default;

// A publisher is one submission's: a fresh one starts at idle.
void LyricsSubmission::makePublisher()
{
    m_publisher = std::make_unique<LyricsPublisher>(m_gate, m_baseUrl, m_lifetime);
    connect(m_publisher.get(), &LyricsPublisher::progressChanged, this, &LyricsSubmission::progressChanged);
    // wasRunning belongs to this connection, so it starts false with each publisher. Going from
    // idle to challenging sets it, and the later step to an outcome emits ended once, after
    // changed has gone out.
    connect(m_publisher.get(), &LyricsPublisher::stateChanged, this, [this, wasRunning = false]() mutable {
        emit changed();
        if (std::exchange(wasRunning, running()) && !running())
            emit ended();
    });
}

void LyricsSubmission::restart()
{
    if (state() == State::idle)
        return;
    m_publisher.reset(); // cancels what runs, and waits for its search
    makePublisher();
    // The new publisher has signalled nothing yet, so the window is told here to read state and
    // progress afresh.
    emit changed();
    emit progressChanged();
}

void LyricsSubmission::publish(const PublishPayload& payload)
{
    if (offersAction())
        m_publisher->publish(payload);
}

void LyricsSubmission::report(qint64 recordId, const QString& reason)
{
    if (offersAction())
        m_publisher->report(recordId, reason);
}

QString LyricsSubmission::status() const
{
    return SubmissionRules::statusText({m_purpose, state(), message(), m_publisher->busyUntil(), m_baseUrl.toString(),
                                        ServiceGate::host(m_baseUrl), m_publisher->hashesExpected()});
}

void LyricsSubmission::cancel()
{
    if (canStop())
        m_publisher->cancel();
}

void LyricsSubmission::dismiss()
{
    // Once the request is on its way, cancel does nothing, and the window stays open for the
    // answer.
    if (running())
        cancel();
    else
        emit closeRequested();
}
