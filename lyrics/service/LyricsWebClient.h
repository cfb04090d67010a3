#pragma once

#include "Lookup.h"
#include "ServiceGate.h"
#include "TrackInfo.h"

#include <QUrl>

// The requests that read the lyrics web service: the exact lookup (/api/get), the fuzzy search
// (/api/search), a record by its id and the free-text search. All go through the gate.
// Completions run on the gate's thread.
class LyricsWebClient {
public:
    // The gate must outlive every lookup started here.
    LyricsWebClient(ServiceGate& gate, const QUrl& baseUrl);

    const QUrl& baseUrl() const { return m_baseUrl; }
    // Lookups started from now on go to baseUrl (which must be usable).
    void setBaseUrl(const QUrl& baseUrl) { m_baseUrl = baseUrl; }

    using BodyDone = std::function<void(const std::optional<QByteArray>& body, const std::optional<LookupError>& error)>;

    // GET url: the body for 200, absent for 404 (no such record), an error otherwise. A paced
    // request goes at most one a second (ServiceGate).
    AbortLookup body(const QUrl& url, BodyDone done, bool paced = false) const;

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
    // for 404 or an answer that does not decode, as for the fuzzy search. Paced: the chooser
    // searches as the user types.
    AbortLookup searchRecords(const QString& query, RecordsDone done) const;

private:
    ServiceGate& m_gate;
    QUrl m_baseUrl;
};
