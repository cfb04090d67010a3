#include "LyricsWebClient.h"

#include "BestMatch.h"
#include "LyricsQuery.h"
#include "UserAgent.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace {

constexpr int statusFound = 200;
constexpr int statusNotFound = 404;

bool isTransportError(QNetworkReply::NetworkError error)
{
    // Codes below 200 are the connection's and the proxy's; above come the HTTP answers.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// The status rules: 200 gives the body, 404 no record, every other status an error.
void finish(QNetworkReply* reply, bool tooLarge, const LyricsWebClient::BodyDone& done)
{
    if (tooLarge)
        return done(std::nullopt, LookupError::tooLarge());
    if (isTransportError(reply->error()))
        return done(std::nullopt, LookupError::transport());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return done(std::nullopt, LookupError::server(0));
    if (status.toInt() == statusNotFound)
        return done(std::nullopt, std::nullopt);
    if (status.toInt() != statusFound)
        return done(std::nullopt, LookupError::server(status.toInt()));
    const QByteArray body = reply->readAll();
    if (body.size() > LyricsWebClient::maxBodyBytes)
        return done(std::nullopt, LookupError::tooLarge());
    done(body, std::nullopt);
}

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
        if (m_variants.isEmpty())
            return m_done({});
        const QUrl url = LyricsQuery::url(m_client->baseUrl(), QStringLiteral("/api/search"), m_variants.takeFirst());
        m_abortRequest = m_client->body(url, [self = shared_from_this()](const std::optional<QByteArray>& body, const std::optional<LookupError>& error) {
            self->answered(body, error);
        });
    }

    void abort()
    {
        m_aborted = true;
        if (m_abortRequest)
            std::exchange(m_abortRequest, {})();
    }

private:
    void answered(const std::optional<QByteArray>& body, const std::optional<LookupError>& error)
    {
        m_abortRequest = {};
        if (error)
            return m_done({std::nullopt, error});
        if (body) {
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

LyricsWebClient::LyricsWebClient(QNetworkAccessManager* network, const QUrl& baseUrl)
    : m_network(network)
    , m_baseUrl(baseUrl)
{
}

AbortLookup LyricsWebClient::body(const QUrl& url, BodyDone done) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(requestTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    QNetworkReply* reply = m_network->get(request);

    struct Progress {
        bool aborted = false;
        bool tooLarge = false;
    };
    auto progress = std::make_shared<Progress>();
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, progress](qint64 received, qint64 total) {
        if (!progress->tooLarge && (received > maxBodyBytes || total > maxBodyBytes)) {
            progress->tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, progress, done = std::move(done)] {
        reply->deleteLater();
        if (!progress->aborted)
            finish(reply, progress->tooLarge, done);
    });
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

AbortLookup LyricsWebClient::search(const TrackInfo& track, LookupDone done) const
{
    auto run = std::make_shared<SearchRun>(this, track, std::move(done));
    run->next();
    return [run] { run->abort(); };
}
