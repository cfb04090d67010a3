/*
 * Turns the answers of two lookups, in whichever order they come, into one decision. A lookup's
 * event first has its error noted, and then settles the race, asks for the grace timer or leaves
 * its record stored for a later event to choose from. Nothing is reset after a decision, so an
 * object serves one race.
 */
#include "LookupRace.h"

namespace {

using Outcome = LookupRace::Outcome;
using Step = LookupRace::Step;

Step decide(const Outcome& outcome)
{
    return {outcome, false};
}

Step wait()
{
    return {};
}

bool winsOutright(const std::optional<LyricsRecord>& exact)
{
    return exact && (exact->isTimed() || exact->instrumental.value_or(false));
}

} // namespace

Step LookupRace::handle(const Event& event)
{
    switch (event.kind) {
    case Event::Kind::exact: noteFailure(event); return exactFinished(event.record);
    case Event::Kind::fuzzy: noteFailure(event); return fuzzyFinished(event.record);
    case Event::Kind::graceOver: return graceOver();
    }
    return wait();
}

void LookupRace::noteFailure(const Event& event)
{
    if (!event.failed)
        return;
    // The first failure names the reason, unless a later one says the service is busy: its time
    // must hold for the retry.
    if (!m_anyFailed || (event.retryAt && !m_firstRetryAt)) {
        m_firstFailure = event.reason;
        m_firstRetryAt = event.retryAt;
    }
    m_anyFailed = true;
}

Outcome LookupRace::decision(const std::optional<LyricsRecord>& record) const
{
    // A record outranks an error: when the search failed but the exact lookup brought plain
    // lyrics, failed is false and the reason stays empty.
    const bool failed = !record && m_anyFailed;
    return {record, failed, failed ? m_firstFailure : QString(), failed ? m_firstRetryAt : std::nullopt};
}

Step LookupRace::exactFinished(const std::optional<LyricsRecord>& record)
{
    if (winsOutright(record))
        return decide({record});
    // The exact answer is in and not good enough to win outright, so a fuzzy record held for the
    // grace period wins now instead of waiting it out.
    if (m_fuzzyRecord)
        return decide({m_fuzzyRecord});
    if (m_fuzzyDone)
        return decide(decision(record));
    m_exactRecord = record;
    m_exactDone = true;
    return wait();
}

Step LookupRace::fuzzyFinished(const std::optional<LyricsRecord>& record)
{
    if (!record) {
        if (m_exactDone)
            return {fallBackToExact(), false};
        m_fuzzyDone = true;
        return wait();
    }
    if (m_exactDone)
        return decide({record});
    // The exact lookup is still out: hold the hit and ask for the grace timer.
    m_fuzzyRecord = record;
    m_fuzzyDone = true;
    return {std::nullopt, true};
}

Step LookupRace::graceOver() const
{
    if (m_fuzzyRecord)
        return decide({m_fuzzyRecord});
    if (m_exactDone && m_fuzzyDone)
        return {fallBackToExact(), false};
    return wait();
}

LookupRace::Outcome LookupRace::fallBackToExact() const
{
    return decision(m_exactRecord);
}

LookupRace::Outcome LookupRace::noEventsLeft() const
{
    return decision(m_fuzzyRecord ? m_fuzzyRecord : m_exactRecord);
}
