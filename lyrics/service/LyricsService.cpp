/*
 * Answers requests for lyrics from the nearest place that has them: states in memory, then the
 * record on disk, then the web. A request that misses memory becomes a waiter on the one fetch in
 * flight for its track id; the fetch hands its state to fetchFinished(), which remembers it unless
 * it is a failure and answers the waiters. m_pendingRequests holds the requests not yet answered
 * or cancelled, m_inflight the running fetches, and both are updated before a completion runs, as
 * it may call back into the service. Records chosen by id take a separate path with their own
 * memory and files.
 */
#include "LyricsService.h"

#include "LookupRaceRunner.h"
#include "LyricsLog.h"
#include "RecordState.h"
#include "ServiceURL.h"

#include <QStandardPaths>

// One lookup of a track's lyrics, shared by every request that waits for it: the disk cache
// first, then the race of the two web lookups.
class LyricsFetch : public QObject {
public:
    LyricsFetch(LyricsService* service, const TrackInfo& track)
        : QObject(service)
        , m_service(service)
        , m_track(track)
    {
    }

    void start()
    {
        if (const std::optional<LyricsRecord> record = m_service->m_disk.read(m_track)) {
            // Queued, because lyrics() adds the waiter only after startFetch() has returned:
            // finishing right here would answer an empty list.
            QMetaObject::invokeMethod(this, [this, state = stateFrom(*record).from(LyricsState::Source::cache)] { finish(state); }, Qt::QueuedConnection);
            return;
        }
        const LyricsWebClient& web = m_service->m_web;
        const TrackInfo& track = m_track;
        m_abortRace = runLookupRace(
            {LyricsService::searchAfter, LyricsService::exactLookupGrace},
            [&web, track](LookupDone done) { return web.get(track, std::move(done)); },
            [&web, track](LookupDone done) { return web.search(track, std::move(done)); },
            [this](const LookupRace::Outcome& outcome) { decided(outcome); }, this);
    }

    // Stops the lookup for good; nothing is stored and no one is answered.
    void abort()
    {
        // A cache answer queued by start() may still run before the deferred deletion; the flag
        // makes finish() drop it.
        m_aborted = true;
        if (m_abortRace)
            std::exchange(m_abortRace, {})();
        deleteLater();
    }

    const TrackInfo& track() const { return m_track; }
    QList<LyricsService::Waiter>& waiters() { return m_waiters; }

private:
    void decided(const LookupRace::Outcome& outcome)
    {
        m_abortRace = {};
        if (!outcome.record) {
            if (!outcome.failed)
                return finish(LyricsState::notFound());
            // The gate has logged the service's failure, once.
            qCDebug(lyricsLog).noquote() << "no lyrics for" << m_track.id << "because the lookup failed:" << outcome.reason;
            return finish(LyricsState::failed(outcome.reason, outcome.retryAt));
        }
        // Only a found record reaches the disk. A track without lyrics is remembered in memory
        // alone, so the service is asked about it again after a restart.
        m_service->m_disk.write(m_track.id, *outcome.record);
        finish(stateFrom(*outcome.record).from(LyricsState::Source::service));
    }

    void finish(const LyricsState& state)
    {
        if (!m_aborted)
            m_service->fetchFinished(this, state);
    }

    LyricsService* m_service;
    TrackInfo m_track;
    QList<LyricsService::Waiter> m_waiters;
    AbortLookup m_abortRace;
    bool m_aborted = false;
};

LyricsService& LyricsService::shared()
{
    // Lives until the process exits, like the event loop it runs on.
    static LyricsService* const instance = [] {
        OverlaySettings& settings = OverlaySettings::user();
        auto* service = new LyricsService(ServiceURL::configured(settings), defaultCacheFolder());
        QObject::connect(&settings, &OverlaySettings::lyricsServiceURLChanged, service,
                         [service, &settings] { service->setBaseUrl(ServiceURL::configured(settings)); });
        return service;
    }();
    return *instance;
}

QString LyricsService::defaultCacheFolder()
{
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Without a cache location the path is empty, which turns the disk cache off.
    return caches.isEmpty() ? QString() : caches + QStringLiteral("/Tunewisp/lyrics");
}

LyricsService::LyricsService(const QUrl& baseUrl, const QString& cacheFolder, QObject* parent)
    : QObject(parent)
    , m_gate(&m_network)
    , m_web(m_gate, baseUrl)
    , m_disk(cacheFolder)
{
}

void LyricsService::setBaseUrl(const QUrl& baseUrl)
{
    if (baseUrl == m_web.baseUrl())
        return;
    m_web.setBaseUrl(baseUrl);
    // States remembered from the old service, not-found ones included, must not answer for the new
    // one.
    m_memory = {};
}

void LyricsService::forgetAnswers()
{
    m_memory = {};
    m_chosenRecords.clear();
}

LyricsService::~LyricsService()
{
    // Before the network manager goes: no reply may call back into a half-destroyed service.
    for (LyricsFetch* fetch : std::as_const(m_inflight))
        fetch->abort();
}

// The completion runs from the event loop, after the caller has received the id it needs for
// cancel().
LyricsService::RequestId LyricsService::lyrics(const TrackInfo& track, QObject* context, Completion done)
{
    const RequestId id = ++m_lastRequest;
    m_pendingRequests.insert(id, track.id);
    Waiter waiter{id, context, context != nullptr, std::move(done)};

    if (const std::optional<LyricsState> remembered = m_memory.find(track.id)) {
        // remove() is false when cancel() has already taken the request out; that is all it takes
        // to cancel an answer from memory.
        QMetaObject::invokeMethod(this, [this, waiter, state = *remembered] {
            if (m_pendingRequests.remove(waiter.id))
                deliver(waiter, state);
        }, Qt::QueuedConnection);
        return id;
    }

    // Requests for the same track id share a fetch: two made in a row cause one lookup with two
    // waiters.
    LyricsFetch* fetch = m_inflight.value(track.id);
    if (!fetch)
        fetch = startFetch(track);
    fetch->waiters().append(std::move(waiter));
    return id;
}

void LyricsService::cancel(RequestId request)
{
    const auto pending = m_pendingRequests.constFind(request);
    if (pending == m_pendingRequests.constEnd())
        return;
    const QString trackId = *pending;
    m_pendingRequests.erase(pending);

    // No fetch means the answer comes from memory and is already queued; erasing the pending entry
    // above stops it.
    LyricsFetch* fetch = m_inflight.value(trackId);
    if (!fetch)
        return;
    fetch->waiters().removeIf([request](const Waiter& waiter) { return waiter.id == request; });
    if (fetch->waiters().isEmpty()) {
        // Out of the table before the abort, so a later request for this track starts a fetch of
        // its own instead of joining a dead one.
        m_inflight.remove(trackId);
        fetch->abort();
    }
}

namespace {

// done, unless the context it was given for is gone.
template<typename Done>
auto guarded(QObject* context, Done done)
{
    // A null QPointer may mean that no context was given or that it has been deleted; hasContext
    // tells the two apart, and only the second silences done.
    return [context = QPointer(context), hasContext = context != nullptr, done = std::move(done)](const auto&... answer) {
        if (!hasContext || context)
            done(answer...);
    };
}

} // namespace

void LyricsService::recordLyrics(qint64 id, QObject* context, Completion done)
{
    auto answer = guarded(context, std::move(done));
    std::optional<LyricsRecord> known = m_chosenRecords.contains(id) ? std::optional(m_chosenRecords.value(id)) : m_disk.readRecord(id);
    if (known) {
        m_chosenRecords.insert(id, *known);
        QMetaObject::invokeMethod(this, [answer, state = stateFrom(*known).from(LyricsState::Source::cache)] { answer(state); },
                                  Qt::QueuedConnection);
        return;
    }
    m_web.record(id, [this, id, answer](const LookupResult& result) {
        if (result.error) {
            qCDebug(lyricsLog).noquote() << "the chosen lyrics record" << id << "could not be fetched:" << result.error->reason;
            return answer(LyricsState::failed(result.error->reason, result.error->retryAt));
        }
        if (!result.record)
            return answer(LyricsState::notFound());
        LyricsRecord record = *result.record;
        // The id asked for is the key in both stores, and writeRecord() names the file by it, so
        // the record carries it whatever the answer said.
        record.id = id;
        m_chosenRecords.insert(id, record);
        m_disk.writeRecord(record);
        answer(stateFrom(record).from(LyricsState::Source::service));
    });
}

void LyricsService::keepRecord(const LyricsRecord& record)
{
    if (!record.id)
        return;
    // In memory too: the disk write may not be done when the record is asked for.
    m_chosenRecords.insert(*record.id, record);
    m_disk.writeRecord(record);
}

AbortLookup LyricsService::searchRecords(const QString& query, QObject* context, SearchDone done)
{
    return m_web.searchRecords(query, [answer = guarded(context, std::move(done))](const QList<LyricsRecord>& records,
                                                                                    const std::optional<LookupError>& error) {
        // first() must not be asked for more than the list holds: a short list stays whole, and
        // one longer than maxSearchRecords is cut there.
        answer(records.first(std::min(records.size(), maxSearchRecords)), error);
    });
}

void LyricsService::waitForCacheWrites()
{
    m_disk.waitForWrites();
}

LyricsFetch* LyricsService::startFetch(const TrackInfo& track)
{
    auto* fetch = new LyricsFetch(this, track);
    m_inflight.insert(track.id, fetch);
    fetch->start();
    return fetch;
}

void LyricsService::fetchFinished(LyricsFetch* fetch, const LyricsState& state)
{
    const QString& trackId = fetch->track().id;
    // Once the fetch is out of the table, a completion that asks for the track again cannot join
    // it.
    if (m_inflight.value(trackId) == fetch)
        m_inflight.remove(trackId);
    // A failure is not remembered, so the next request asks the network again.
    if (state.kind != LyricsState::Kind::failed)
        m_memory.remember(trackId, state);

    // The waiters move to a local list, so nothing a completion does to the service changes the
    // list being walked.
    const QList<Waiter> waiters = std::exchange(fetch->waiters(), {});
    fetch->deleteLater();
    for (const Waiter& waiter : waiters)
        m_pendingRequests.remove(waiter.id);
    for (const Waiter& waiter : waiters)
        deliver(waiter, state);
}

void LyricsService::deliver(const Waiter& waiter, const LyricsState& state)
{
    if (waiter.hasContext && !waiter.context)
        return;
    waiter.done(state);
}
