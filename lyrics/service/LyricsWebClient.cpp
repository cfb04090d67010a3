/*
 * Turns lyrics lookups into GET requests sent through the gate, and the replies into records.
 * body() is the path they share: it reduces a reply to a body, to nothing for a 404, or to an
 * error. get(), record() and searchRecords() decode one body each, while search() hands over to a
 * SearchRun, which sends the next variant only once the last answer gave no match. A body that
 * does not decode is not an error but counts as nothing found.
 */
#include "LyricsWebClient.h"

#include "BestMatch.h"
#include "LyricsQuery.h"

#include <memory>

namespace {

constexpr int statusFound = 200;
constexpr int statusNotFound = 404;

// The search's variants, tried one after the other.
class SearchRun : public std::enable_shared_from_this<SearchRun> {
public:
    SearchRun(const LyricsWebClient* client, const TrackInfo& track, LookupDone done)
        : m_client(client)
        , m_track(track)
        , m_variants(LyricsQuery::searchVariants(track))
        , m_done(std::move(done))
    {
    }

    void next()
    {
        if (m_aborted)
            return;
        // Out of variants: neither a record nor an error, which callers read as not found.
        if (m_variants.isEmpty())
            return m_done({});
        const QUrl url = LyricsQuery::url(m_client->baseUrl(), QStringLiteral("/api/search"), m_variants.takeFirst());
        // The callback shares ownership of the run, which therefore lives while a request is out,
        // even if the caller has dropped its abort function.
        m_abortRequest = m_client->body(url, [self = shared_from_this()](const std::optional<QByteArray>& body, const std::optional<LookupError>& error) {
            self->answered(body, error);
        });
    }

    void abort()
    {
        m_aborted = true;
        // Emptied before it is called, so a second abort() has no request left to stop.
        if (m_abortRequest)
            std::exchange(m_abortRequest, {})();
    }

private:
    void answered(const std::optional<QByteArray>& body, const std::optional<LookupError>& error)
    {
        m_abortRequest = {};
        // An error ends the whole search; the variants left are not tried.
        if (error)
            return m_done({std::nullopt, error});
        if (body) {
            // An undecodable answer becomes an empty list, so like a 404 or a list without a match
            // it leads on to the next variant.
            std::optional<LyricsRecord> match = bestMatch(decodeRecords(*body).value_or(QList<LyricsRecord>()), m_track);
            if (match)
                return m_done({std::move(match), std::nullopt});
        }
        next();
    }

    // Not owned, and asked for its base URL at each variant: the client must outlive the run, and
    // a changed URL applies from the next variant on.
    const LyricsWebClient* m_client;
    TrackInfo m_track;
    QList<LyricsQuery::Items> m_variants;
    LookupDone m_done;
    AbortLookup m_abortRequest;
    bool m_aborted = false;
};

} // namespace

LyricsWebClient::LyricsWebClient(ServiceGate& gate, const QUrl& baseUrl)
    : m_gate(gate)
    , m_baseUrl(baseUrl)
{
}

AbortLookup LyricsWebClient::body(const QUrl& url, BodyDone done, bool paced) const
{
    ServiceGate::Request request;
    request.url = url;
    request.paced = paced;
    // The host is taken from the URL now because the gate's Reply does not carry it.
    return m_gate.send(std::move(request), [done = std::move(done), host = ServiceGate::host(url)](const ServiceGate::Reply& reply) {
        // The status rules: 200 gives the body, 404 no record, every other status an error.
        if (reply.error)
            return done(std::nullopt, reply.error);
        if (reply.status == statusNotFound)
            return done(std::nullopt, std::nullopt);
        if (reply.status != statusFound)
            return done(std::nullopt, LookupError::server(reply.status, host));
        done(reply.body, std::nullopt);
    });
}

AbortLookup LyricsWebClient::get(const TrackInfo& track, LookupDone done) const
{
    const QUrl url = LyricsQuery::url(m_baseUrl, QStringLiteral("/api/get"), LyricsQuery::exactItems(track));
    return body(url, [done = std::move(done)](const std::optional<QByteArray>& body, const std::optional<LookupError>& error) {
        if (error)
            return done({std::nullopt, error});
        done({body ? decodeRecord(*body) : std::nullopt, std::nullopt});
    });
}

AbortLookup LyricsWebClient::record(qint64 id, LookupDone done) const
{
    const QUrl url = LyricsQuery::url(m_baseUrl, QStringLiteral("/api/get/%1").arg(id), {});
    return body(url, [done = std::move(done)](const std::optional<QByteArray>& body, const std::optional<LookupError>& error) {
        if (error)
            return done({std::nullopt, error});
        done({body ? decodeRecord(*body) : std::nullopt, std::nullopt});
    });
}

AbortLookup LyricsWebClient::searchRecords(const QString& query, RecordsDone done) const
{
    const QUrl url = LyricsQuery::url(m_baseUrl, QStringLiteral("/api/search"), {{QStringLiteral("q"), query}});
    return body(url, [done = std::move(done)](const std::optional<QByteArray>& body, const std::optional<LookupError>& error) {
        done(body ? decodeRecords(*body).value_or(QList<LyricsRecord>()) : QList<LyricsRecord>(), error);
    }, true);
}

AbortLookup LyricsWebClient::search(const TrackInfo& track, LookupDone done) const
{
    auto run = std::make_shared<SearchRun>(this, track, std::move(done));
    run->next();
    // The abort function keeps the run alive too, so calling it after the search has ended is
    // harmless.
    return [run] { run->abort(); };
}
