#pragma once

#include "Lookup.h"
#include "TrackInfo.h"

#include <QUrl>

class QNetworkAccessManager;

// The two requests of the lyrics web service: the exact lookup (/api/get) and the fuzzy
// search (/api/search). Completions run on the thread of the network manager.
class LyricsWebClient {
public:
    static constexpr int requestTimeoutMs = 10'000;        // without a byte moving
    static constexpr qint64 maxBodyBytes = 8 * 1024 * 1024; // larger answers fail the lookup

    // The network manager must outlive every lookup started here. A request that moves no byte
    // for timeoutMs fails.
    LyricsWebClient(QNetworkAccessManager* network, const QUrl& baseUrl, int timeoutMs = requestTimeoutMs);

    const QUrl& baseUrl() const { return m_baseUrl; }
    // Lookups started from now on go to baseUrl (which must be usable).
    void setBaseUrl(const QUrl& baseUrl) { m_baseUrl = baseUrl; }

    using BodyDone = std::function<void(const std::optional<QByteArray>& body, const std::optional<LookupError>& error)>;

    // GET url: the body for 200, absent for 404 (no such record), an error otherwise.
    AbortLookup body(const QUrl& url, BodyDone done) const;

    // The record stored for the track's title, artist, album and duration. An answer that
    // does not decode counts as no record.
    AbortLookup get(const TrackInfo& track, LookupDone done) const;

    // The best match (bestMatch) among the search answers, trying the query variants in turn
    // until one gives a match; absent when none does.
    AbortLookup search(const TrackInfo& track, LookupDone done) const;

    // The record with the service's id (/api/get/ID); absent when there is none (404) or the
    // answer does not decode.
    AbortLookup record(qint64 id, LookupDone done) const;

    using RecordsDone = std::function<void(const QList<LyricsRecord>& records, const std::optional<LookupError>& error)>;
    // Every record a free-text search finds (/api/search?q=query), in the service's order; none
    // for 404 or an answer that does not decode, as for the fuzzy search.
    AbortLookup searchRecords(const QString& query, RecordsDone done) const;

private:
    QNetworkAccessManager* m_network;
    QUrl m_baseUrl;
    int m_timeoutMs;
};
