#pragma once

#include "FramePacing.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The one clock of what moves by itself in the panel (the sweep, the album drift, cross-fades, the
// beat bars, the gap's dots) and, once asked to, of Qt Quick's animations: each asks to be called
// every so often while it moves and says nothing while it rests. The clock ticks at the shortest
// interval asked for, and not at all when nothing moves; on a tick it calls each one whose time
// has come (see FramePacing), so what moves at once draws in the same frames. GUI thread only.
class FrameClock : public QObject {
    Q_OBJECT

public:
    using Pace = FramePacing::Pace;

    // Qt Quick's own animations want a tick this often, as its default timer gives them.
    static constexpr std::chrono::milliseconds quickAnimationInterval{16};

    static FrameClock& shared();

    // From now on calls `tick` every `interval` at `pace` until stop(client), or until the client
    // is destroyed. Asking again changes what the client asked and keeps when it was last served.
    void start(const QObject* client, std::chrono::milliseconds interval, Pace pace, std::function<void()> tick);
    void stop(const QObject* client);
    bool serves(const QObject* client) const;
    // How often the clock ticks now; zero while nothing moves.
    std::chrono::milliseconds tickInterval() const;
    // How many times it has ticked.
    std::uint64_t ticks() const { return m_ticks; }

    // Qt Quick's animations on this thread take their ticks from this clock from now on. Only for
    // windows that render on this thread (Qt Quick's basic render loop, which drives them with a
    // timer of its own otherwise); a threaded render loop keeps its own driver. Idempotent.
    void driveQuickAnimations();
    bool drivesQuickAnimations() const;

    ~FrameClock() override;

private:
    struct Client {
        const QObject* owner = nullptr;
        std::chrono::milliseconds interval{};
        Pace pace = Pace::about;
        std::function<void()> tick;
        double lastServed = 0; // milliseconds on m_time
    };
    class QuickAnimations;

    explicit FrameClock(QObject* parent);
    double now() const;
    std::vector<Client>::iterator find(const QObject* client);
    std::vector<Client>::const_iterator find(const QObject* client) const;
    void tickNow();
    void schedule(double at);

    std::vector<Client> m_clients;
    std::vector<const QObject*> m_due; // those served on the tick under way
    QElapsedTimer m_time;
    QTimer m_timer;
    double m_nextTick = 0; // milliseconds on m_time
    bool m_ticking = false;
    std::uint64_t m_ticks = 0;
    std::unique_ptr<QuickAnimations> m_quickAnimations;
};
