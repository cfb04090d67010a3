/*
 * Feeds a race's events to its referee and carries out the steps that come back: the two lookups
 * and the grace timer end in handle(), which starts the timer, decides or goes on waiting. A
 * lookup's abort function is held only while that lookup runs, so these two members also tell what
 * is still out. The run deletes itself once it has decided or been aborted.
 */
#include "LookupRaceRunner.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace {

LookupRace::Event raceEvent(LookupRace::Event::Kind kind, const LookupResult& result)
{
    return {kind, result.record, result.error.has_value(), result.error ? result.error->reason : QString(),
            result.error ? result.error->retryAt : std::nullopt};
}

int milliseconds(double seconds)
{
    return int(std::lround(seconds * 1000));
}

class RaceRun : public QObject {
public:
    RaceRun(RaceTiming timing, const Lookup& fuzzy, std::function<void(const LookupRace::Outcome&)> decided, QObject* parent)
        : QObject(parent)
        , m_fuzzy(fuzzy)
        , m_decided(std::move(decided))
    {
        for (QTimer* timer : {&m_grace, &m_searchSoon}) {
            timer->setSingleShot(true);
            timer->setTimerType(Qt::PreciseTimer);
        }
        m_grace.setInterval(milliseconds(timing.grace));
        m_searchSoon.setInterval(milliseconds(timing.searchAfter));
        connect(&m_grace, &QTimer::timeout, this, [this] { handle({LookupRace::Event::Kind::graceOver, std::nullopt, false}); });
        connect(&m_searchSoon, &QTimer::timeout, this, &RaceRun::startSearch);
    }

    // Deleting the parent destroys the run without abort(), so the lookups, whose completions hold
    // this, must be stopped here.
    ~RaceRun() override { stopLookups(); }

    void start(const Lookup& exact, double searchAfter)
    {
        m_abortExact = exact([this](const LookupResult& result) {
            // Cleared first, so that deciding aborts only the other lookup.
            m_abortExact = {};
            const QPointer<RaceRun> self(this); // deciding may delete the race
            handle(raceEvent(LookupRace::Event::Kind::exact, result));
            if (self)
                startSearch();
        });
        if (searchAfter > 0)
            m_searchSoon.start();
        else
            startSearch();
    }

    void abort()
    {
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
        // Two empty abort functions mean the end only if the search has begun: before that the
        // fuzzy one is empty too, and an exact miss must still lead to a search.
        if (step.decision)
            decide(*step.decision);
        else if (m_searchStarted && !m_abortExact && !m_abortFuzzy && !m_grace.isActive())
            decide(m_race.noEventsLeft());
    }

    void startSearch()
    {
        if (m_finished || m_searchStarted)
            return;
        // The timer, start() and an exact answer can each lead here; the flag lets the first of
        // them run the search.
        m_searchStarted = true;
        m_searchSoon.stop();
        m_abortFuzzy = m_fuzzy([this](const LookupResult& result) {
            m_abortFuzzy = {};
            handle(raceEvent(LookupRace::Event::Kind::fuzzy, result));
        });
    }

    void decide(const LookupRace::Outcome& outcome)
    {
        // Aborting first makes the run deaf to further events and stops the other lookup; deletion
        // is deferred, so m_decided can still be read below.
        abort();
        const auto decided = m_decided; // the call may delete this race's parent, and with it the race
        decided(outcome);
    }

    void stopLookups()
    {
        m_grace.stop();
        m_searchSoon.stop();
        if (m_abortExact)
            std::exchange(m_abortExact, {})();
        if (m_abortFuzzy)
            std::exchange(m_abortFuzzy, {})();
    }

    LookupRace m_race;
    QTimer m_grace;
    QTimer m_searchSoon;
    Lookup m_fuzzy;
    AbortLookup m_abortExact;
    AbortLookup m_abortFuzzy;
    std::function<void(const LookupRace::Outcome&)> m_decided;
    bool m_searchStarted = false;
    bool m_finished = false;
};

} // namespace

AbortLookup runLookupRace(RaceTiming timing, const Lookup& exact, const Lookup& fuzzy,
                          std::function<void(const LookupRace::Outcome&)> decided, QObject* parent)
{
    auto* run = new RaceRun(timing, fuzzy, std::move(decided), parent);
    run->start(exact, timing.searchAfter);
    // The guard turns null when the run is deleted, so the returned function may be called after
    // the decision.
    return [guard = QPointer<RaceRun>(run)] {
        if (guard)
            guard->abort();
    };
}
