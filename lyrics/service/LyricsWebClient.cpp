/*
 * Turns lookups into GET requests and hands their outcome to a callback as a value, as an empty
 * value for no record, or as an error. Every request goes through body(), which limits its size
 * and idle time and returns a function that aborts it. get(), record() and searchRecords() send
 * one request and decode its body, while search() starts a SearchRun that sends one request per
 * query variant until a match, an error or the end of the list. An abort made before the outcome
 * is delivered keeps the callback from running.
 */
#include "LyricsWebClient.h"

#include "BestMatch.h"
#include "LyricsQuery.h"
#include "LyricsLog.h"
#include "UserAgent.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace {

constexpr int statusFound = 200;
constexpr int statusNotFound = 404;

// A 404 sets ContentNotFoundError, which lies above this range, so read() goes on to judge it by
// its status.
bool isTransportError(QNetworkReply::NetworkError error)
{
    // Codes below 200 are the connection's and the proxy's; above come the HTTP answers.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

QString hostOf(const QUrl& url)
{
    // port() is -1 when the URL names no port, and then the host stands alone; with port 8080 on
    // localhost the result is "localhost:8080".
    return url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
}

QString transportReason(const QNetworkReply& reply, int timeoutMs)
{
    const QString host = hostOf(reply.url());
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("connection refused by %1").arg(host);
    case QNetworkReply::HostNotFoundError: return QStringLiteral("host %1 not found").arg(host);
    // The transfer time-out ends the request the way an abort does; the client's own aborts
    // never get here.
    case QNetworkReply::TimeoutError:
    // Dividing by a double keeps fractions: 2500 ms reads as 2.5 s, where integer division would
    // say 2.
    case QNetworkReply::OperationCanceledError: return QStringLiteral("%1 timed out after %2 s").arg(host).arg(timeoutMs / 1000.0);
    default: return QStringLiteral("%1: %2").arg(host, reply.errorString());
    }
}

// At most one field is set. Both empty means a 404: the service answered and has no such record.
struct Answer {
    std::optional<QByteArray> body;
    std::optional<LookupError> error;
};

// The status rules: 200 gives the body, 404 no record, every other status an error.
Answer read(QNetworkReply& reply, bool tooLarge, int timeoutMs)
{
    const QString host = hostOf(reply.url());
    // This must come before the transport check: the abort for an oversized body leaves
    // OperationCanceledError in the reply, which would otherwise be reported as a time-out.
    if (tooLarge)
        return {std::nullopt, LookupError::tooLarge(host)};
    if (isTransportError(reply.error()))
        return {std::nullopt, LookupError::transport(transportReason(reply, timeoutMs))};
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply can end without a transport error and still carry no HTTP status, as for a URL that
    // is not HTTP; it is reported as a server error with status 0.
    if (!status.isValid())
        return {std::nullopt, LookupError::server(0, host)};
    if (status.toInt() == statusNotFound)
        return {};
    if (status.toInt() != statusFound)
        return {std::nullopt, LookupError::server(status.toInt(), host)};
    QByteArray body = reply.readAll();
    // Checked again on the bytes actually read, so the limit does not depend on a progress signal
    // having reported the excess. A body of exactly 8,388,608 bytes still passes.
    if (body.size() > LyricsWebClient::maxBodyBytes)
        return {std::nullopt, LookupError::tooLarge(host)};
    return {std::move(body), std::nullopt};
}

// The search's variants, tried one after the other.
class SearchRun : public std::enable_shared_from_this<SearchRun> {
public:
    // The client is kept as a plain pointer and read again for each variant, so it must outlive
    // the run.
    SearchRun(const LyricsWebClient* client, const TrackInfo& track, LookupDone done)
        : m_client(client)
        , m_track(track)
        , m_variants(LyricsQuery::searchVariants(track))
        , m_done(std::move(done))
    {
    }

    // Takes one variant off the list and requests it; answered() calls back here when it gave no
    // match. If the list is empty from the start, the callback runs before search() has returned.
    void next()
    {
        if (m_aborted)
            return;
        if (m_variants.isEmpty())
            return m_done({});
        const QUrl url = LyricsQuery::url(m_client->baseUrl(), QStringLiteral("/api/search"), m_variants.takeFirst());
        // The callback holds a shared pointer to the run, which keeps it alive while the request
        // is under way. This needs a run owned by a shared_ptr, as search() creates it.
        m_abortRequest = m_client->body(url, [self = shared_from_this()](const std::optional<QByteArray>& body, const std::optional<LookupError>& error) {
            self->answered(body, error);
        });
    }

    void abort()
    {
        // Set first, so that next() sends nothing more whatever the abort below sets off.
        m_aborted = true;
        // The member is emptied before the call, so a repeated abort() finds nothing left to call.
        if (m_abortRequest)
            std::exchange(m_abortRequest, {})();
    }

private:
    void answered(const std::optional<QByteArray>& body, const std::optional<LookupError>& error)
    {
        m_abortRequest = {};
        // An error ends the run instead of moving on to the next variant; a 404 has neither error
        // nor body and does move on.
        if (error)
            return m_done({std::nullopt, error});
        if (body) {
            // A body that does not decode is matched as an empty list.
            std::optional<LyricsRecord> match = bestMatch(decodeRecords(*body).value_or(QList<LyricsRecord>()), m_track);
            if (match)
                return m_done({std::move(match), std::nullopt});
        }
        next();
    }

    const LyricsWebClient* m_client;
    TrackInfo m_track;
    QList<LyricsQuery::Items> m_variants;
    LookupDone m_done;
    AbortLookup m_abortRequest;
    bool m_aborted = false;
};

} // namespace

LyricsWebClient::LyricsWebClient(QNetworkAccessManager* network, const QUrl& baseUrl, int timeoutMs)
    : m_network(network)
    , m_baseUrl(baseUrl)
    , m_timeoutMs(timeoutMs)
{
}

AbortLookup LyricsWebClient::body(const QUrl& url, BodyDone done) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    QNetworkReply* reply = m_network->get(request);

    struct Progress {
        bool aborted = false;
        bool tooLarge = false;
    };
    // Shared by the two handlers and the returned abort function, all of which outlive this call
    // and must see the same flags.
    auto progress = std::make_shared<Progress>();
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, progress](qint64 received, qint64 total) {
        // A declared length over the limit stops the request early. When the length is unknown,
        // total is -1 and the bytes received decide. The flag is set before abort() so that the
        // finished handler can tell this abort from a time-out.
        if (!progress->tooLarge && (received > maxBodyBytes || total > maxBodyBytes)) {
            progress->tooLarge = true;
            reply->abort();
        }
    });
    // Queued on the manager, so the reply is deleted before done runs: a caller whose event loop
    // ends in done leaves no request behind.
    QObject::connect(reply, &QNetworkReply::finished, m_network, [reply = QPointer(reply), progress, done = std::move(done), timeoutMs = m_timeoutMs] {
        if (!reply)
            return;
        // Takes ownership of the reply, so it is deleted on every way out, the aborted one
        // included.
        std::unique_ptr<QNetworkReply> finished(reply.data());
        if (progress->aborted)
            return;
        const Answer answer = read(*finished, progress->tooLarge, timeoutMs);
        finished.reset();
        if (answer.error)
            qCDebug(lyricsLog).noquote() << "request failed:" << answer.error->reason;
        done(answer.body, answer.error);
    }, Qt::QueuedConnection);
    // Holds the reply weakly, so calling it after the request has ended does nothing. The flag
    // goes first because abort() makes the reply finish, and the finished handler must then stay
    // silent.
    return [guard = QPointer<QNetworkReply>(reply), progress] {
        progress->aborted = true;
        if (guard)
            guard->abort();
    };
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
        // A failure also delivers an empty list, so the caller has to look at the error to tell it
        // from a search without hits.
        done(body ? decodeRecords(*body).value_or(QList<LyricsRecord>()) : QList<LyricsRecord>(), error);
    });
}

AbortLookup LyricsWebClient::search(const TrackInfo& track, LookupDone done) const
{
    auto run = std::make_shared<SearchRun>(this, track, std::move(done));
    run->next();
    // The abort function shares ownership of the run, which therefore lives, callback included, as
    // long as the caller keeps this function.
    return [run] { run->abort(); };
}
