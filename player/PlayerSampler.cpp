/*
 * Turns ticks, bridge signals, wakes and finished commands into polls of the bridge, and passes
 * the answers through finish(), which emits sampled(). m_polling and m_pollStarted decide whether
 * a new poll may start; m_pollAgain remembers a pollSoon() that came meanwhile. The signals have
 * no effect until start() has run.
 */
#include "PlayerSampler.h"

#include <QPointer>

namespace {

double secondsBetween(Instant from, Instant to) { return (to - from).count(); }

} // namespace

PlayerSampler::PlayerSampler(PlayerBridge& bridge, const ClockSource& clock, WakeNotifier* wake, QObject* parent)
    : QObject(parent)
    , m_bridge(bridge)
    , m_clock(clock)
    , m_wake(wake)
{
}

void PlayerSampler::start()
{
    // Queued, so a signal emitted inside a bridge call never re-enters the model.
    connect(&m_bridge, &PlayerBridge::changed, this, [this] {
        ++m_events;
        pollSoon();
    }, Qt::QueuedConnection);
    connect(&m_bridge, &PlayerBridge::seeked, this, &PlayerSampler::seeked, Qt::QueuedConnection);
    connect(&m_bridge, &PlayerBridge::launched, this, &PlayerSampler::pollSoon, Qt::QueuedConnection);
    connect(&m_bridge, &PlayerBridge::terminated, this, &PlayerSampler::pollSoon, Qt::QueuedConnection);
    if (m_wake)
        connect(m_wake, &WakeNotifier::woke, this, &PlayerSampler::pollSoon, Qt::QueuedConnection);
}

bool PlayerSampler::queryInFlight(Instant now) const
{
    return m_polling && secondsBetween(m_pollStarted, now) <= lostQueryAge;
}

void PlayerSampler::poll()
{
    const Instant at = m_clock.now();
    if (queryInFlight(at))
        return;
    m_polling = true;
    m_pollStarted = at;
    // The answer may arrive after this object is deleted; the QPointer is null then and the sample
    // is dropped.
    m_bridge.poll(m_knownTrack, [self = QPointer(this)](const PlayerSample& sample) {
        if (self)
            self->finish(sample);
    });
}

void PlayerSampler::pollSoon()
{
    // Requests during one query collapse into a single follow-up poll, started by finish(); the
    // answer under way may predate the change that asked.
    if (queryInFlight(m_clock.now()))
        m_pollAgain = true;
    else
        poll();
}

void PlayerSampler::pollIfDue(Instant now, double interval)
{
    // Measured from the start of the last query, so a slow answer does not stretch the cadence.
    if (secondsBetween(m_pollStarted, now) >= interval)
        poll();
}

void PlayerSampler::finish(const PlayerSample& sample)
{
    m_lastPollDone = m_clock.now();
    m_lastPollMs = secondsBetween(m_pollStarted, m_lastPollDone) * 1000;
    // Cleared before sampled() is emitted, so a directly connected slot that polls can start the
    // next query.
    m_polling = false;
    emit sampled(sample);
    if (m_pollAgain) {
        m_pollAgain = false;
        poll();
    }
}

void PlayerSampler::follow(const QString& player)
{
    if (player == m_bridge.player())
        return;
    m_bridge.follow(player);
    pollSoon();
}

void PlayerSampler::command(PlayerCommand::Command command)
{
    m_bridge.run(command, [self = QPointer(this)] {
        if (self)
            self->poll();
    });
}

void PlayerSampler::seek(double position)
{
    m_bridge.seek(position, [self = QPointer(this)] {
        if (self)
            self->poll();
    });
}
