#include "LookupRace.h"

namespace {

using Outcome = LookupRace::Outcome;
using Step = LookupRace::Step;

Step decide(const std::optional<LyricsRecord>& record, bool failed)
{
    return {Outcome{record, failed}, false};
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
    case Event::Kind::exact: return exactFinished(event.record, event.failed);
    case Event::Kind::fuzzy: return fuzzyFinished(event.record, event.failed);
    case Event::Kind::graceOver: return graceOver();
    }
    return wait();
}

Step LookupRace::exactFinished(const std::optional<LyricsRecord>& record, bool failed)
{
    if (winsOutright(record))
        return decide(record, false);
    m_anyFailed = m_anyFailed || failed;
    if (m_fuzzyRecord)
        return decide(m_fuzzyRecord, false);
    if (m_fuzzyDone)
        return decide(record, !record && m_anyFailed);
    m_exactRecord = record;
    m_exactDone = true;
    return wait();
}

Step LookupRace::fuzzyFinished(const std::optional<LyricsRecord>& record, bool failed)
{
    m_anyFailed = m_anyFailed || failed;
    if (!record) {
        if (m_exactDone)
            return {fallBackToExact(), false};
        m_fuzzyDone = true;
        return wait();
    }
    if (m_exactDone)
        return decide(record, false);
    m_fuzzyRecord = record;
    m_fuzzyDone = true;
    return {std::nullopt, true};
}

Step LookupRace::graceOver() const
{
    if (m_fuzzyRecord)
        return decide(m_fuzzyRecord, false);
    if (m_exactDone && m_fuzzyDone)
        return {fallBackToExact(), false};
    return wait();
}

LookupRace::Outcome LookupRace::fallBackToExact() const
{
    return {m_exactRecord, !m_exactRecord && m_anyFailed};
}

LookupRace::Outcome LookupRace::noEventsLeft() const
{
    const std::optional<LyricsRecord>& record = m_fuzzyRecord ? m_fuzzyRecord : m_exactRecord;
    return {record, !record && m_anyFailed};
}
