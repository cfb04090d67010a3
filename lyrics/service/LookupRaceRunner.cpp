/*
 * Turns two asynchronous lookups and a grace timer into events for a LookupRace and carries out
 * the steps it returns. runLookupRace creates a RaceRun as a child of parent and starts it; the
 * callbacks and the timer feed handle, which starts the grace period or decides. A decision first
 * stops whatever still runs and schedules the run's deletion, and only then calls decided.
 */
#include "LookupRaceRunner.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace {

LookupRace::Event raceEvent(LookupRace::Event::Kind kind, const LookupResult& result)
{
    return {kind, result.record, result.error.has_value(), result.error ? result.error->reason : QString()};
}

class RaceRun : public QObject {
public:
    RaceRun(double graceSeconds, std::function<void(const LookupRace::Outcome&)> decided, QObject* parent)
        : QObject(parent)
        , m_decided(std::move(decided))
    {
        m_grace.setSingleShot(true);
        m_grace.setTimerType(Qt::PreciseTimer);
        // Seconds become whole milliseconds: 0.6 gives 600.
        m_grace.setInterval(int(std::lround(graceSeconds * 1000)));
        connect(&m_grace, &QTimer::timeout, this, [this] { handle({LookupRace::Event::Kind::graceOver, std::nullopt, false}); });
    }

    ~RaceRun() override { stopLookups(); }

    void start(const Lookup& exact, const Lookup& fuzzy)
    {
        m_abortExact = exact([this](const LookupResult& result) {
            // An empty abort function marks this lookup as finished, which handle checks before it
            // asks for noEventsLeft.
            m_abortExact = {};
            handle(raceEvent(LookupRace::Event::Kind::exact, result));
        });
        m_abortFuzzy = fuzzy([this](const LookupResult& result) {
            m_abortFuzzy = {};
            handle(raceEvent(LookupRace::Event::Kind::fuzzy, result));
        });
    }

    void abort()
    {
        // Set first, so that handle drops events arriving before the deferred deletion.
        m_finished = true;
        stopLookups();
        deleteLater();
    }

private:
    void handle(const LookupRace::Event& event)
    {
        if (m_finished)
            return;
        const LookupRace::Step step = m_race.handle(event);
        if (step.startGrace)
            m_grace.start();
        if (step.decision)
            decide(*step.decision);
        else if (!m_abortExact && !m_abortFuzzy && !m_grace.isActive())
            decide(m_race.noEventsLeft());
    }

    void decide(const LookupRace::Outcome& outcome)
    {
        abort();
        const auto decided = m_decided; // the call may delete this race's parent, and with it the race
        decided(outcome);
    }

    void stopLookups()
    {
        m_grace.stop();
        // Emptied before the call, so that the destructor does not run it again after abort.
        if (m_abortExact)
            std::exchange(m_abortExact, {})();
        if (m_abortFuzzy)
            std::exchange(m_abortFuzzy, {})();
    }

    LookupRace m_race;
    QTimer m_grace;
    AbortLookup m_abortExact;
    AbortLookup m_abortFuzzy;
    std::function<void(const LookupRace::Outcome&)> m_decided;
    bool m_finished = false;
};

} // namespace

AbortLookup runLookupRace(double graceSeconds, const Lookup& exact, const Lookup& fuzzy,
                          std::function<void(const LookupRace::Outcome&)> decided, QObject* parent)
{
    auto* run = new RaceRun(graceSeconds, std::move(decided), parent);
    run->start(exact, fuzzy);
    // The guard turns null with the run, so calling this after the race is over does nothing.
    return [guard = QPointer<RaceRun>(run)] {
        if (guard)
            guard->abort();
    };
}
