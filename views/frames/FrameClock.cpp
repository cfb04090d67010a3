#include "FrameClock.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cmath>

// Qt Quick's animations advance on the clock's ticks while any of them runs.
class FrameClock::QuickAnimations final : public QAnimationDriver {
public:
    explicit QuickAnimations(FrameClock& clock)
        : m_clock(clock)
    {
    }

protected:
    void start() override
    {
        QAnimationDriver::start();
        m_clock.start(this, quickAnimationInterval, Pace::atMost, [this] { advance(); });
    }

    void stop() override
    {
        m_clock.stop(this);
        QAnimationDriver::stop();
    }

private:
    FrameClock& m_clock;
};

// It lives as long as the application, and goes before it: Qt's animation timers go with it.
FrameClock& FrameClock::shared()
{
    static QPointer<FrameClock> clock;
    if (!clock)
        clock = new FrameClock(QCoreApplication::instance());
    return *clock;
}

FrameClock::FrameClock(QObject* parent)
    : QObject(parent)
{
    m_time.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FrameClock::tickNow);
}

// The animation driver uninstalls itself as it goes.
FrameClock::~FrameClock() = default;

double FrameClock::now() const
{
    return double(m_time.nsecsElapsed()) / 1e6;
}

std::vector<FrameClock::Client>::iterator FrameClock::find(const QObject* client)
{
    return std::find_if(m_clients.begin(), m_clients.end(), [client](const Client& c) { return c.owner == client; });
}

std::vector<FrameClock::Client>::const_iterator FrameClock::find(const QObject* client) const
{
    return std::find_if(m_clients.begin(), m_clients.end(), [client](const Client& c) { return c.owner == client; });
}

void FrameClock::start(const QObject* client, std::chrono::milliseconds interval, Pace pace, std::function<void()> tick)
{
    const double at = now();
    auto it = find(client);
    if (it == m_clients.end()) {
        m_clients.push_back({client, interval, pace, std::move(tick), at});
        connect(client, &QObject::destroyed, this, [this, client] { stop(client); });
    } else {
        it->interval = interval;
        it->pace = pace;
        it->tick = std::move(tick);
    }
    // A client that asks for a shorter tick than the clock's gets it from now on; during a tick,
    // the tick itself schedules the next.
    const double next = at + double(tickInterval().count());
    if (!m_ticking && (!m_timer.isActive() || next < m_nextTick))
        schedule(next);
}

void FrameClock::stop(const QObject* client)
{
    const auto it = find(client);
    if (it == m_clients.end())
        return;
    disconnect(client, &QObject::destroyed, this, nullptr);
    m_clients.erase(it);
    if (m_clients.empty())
        m_timer.stop();
}

bool FrameClock::serves(const QObject* client) const
{
    return find(client) != m_clients.end();
}

std::chrono::milliseconds FrameClock::tickInterval() const
{
    std::chrono::milliseconds shortest{0};
    for (const Client& c : m_clients)
        if (shortest.count() == 0 || c.interval < shortest)
            shortest = c.interval;
    return shortest;
}

void FrameClock::schedule(double at)
{
    m_nextTick = at;
    m_timer.start(std::chrono::milliseconds(qint64(std::ceil(std::max(at - now(), 0.0)))));
}

// Ticks keep to their grid, so a late timer does not push the ones after it; a tick later than a
// whole interval starts the grid again from now.
void FrameClock::tickNow()
{
    const double at = now();
    const double scheduled = m_nextTick;
    m_ticking = true;
    ++m_ticks;
    const FramePacing::Milliseconds tick(double(tickInterval().count()));
    // A client may start or stop others, or itself, while it is served.
    m_due.clear();
    for (const Client& c : m_clients)
        if (FramePacing::servedOnTick(c.pace, FramePacing::Milliseconds(at - c.lastServed), c.interval, tick))
            m_due.push_back(c.owner);
    for (const QObject* owner : m_due) {
        const auto it = find(owner);
        if (it == m_clients.end())
            continue;
        it->lastServed = at;
        const std::function<void()> serve = it->tick;
        serve();
    }
    m_ticking = false;
    if (m_clients.empty())
        return;
    const double interval = double(tickInterval().count());
    schedule(at - scheduled < interval ? scheduled + interval : at + interval);
}

void FrameClock::driveQuickAnimations()
{
    if (m_quickAnimations || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    m_quickAnimations = std::make_unique<QuickAnimations>(*this);
    m_quickAnimations->install();
}

bool FrameClock::drivesQuickAnimations() const
{
    return m_quickAnimations != nullptr;
}
