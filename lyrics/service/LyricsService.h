#pragma once

#include "LyricsDiskCache.h"
#include "LyricsMemoryCache.h"
#include "LyricsState.h"
#include "LyricsWebClient.h"
#include "ServiceGate.h"
#include "TrackInfo.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class LyricsFetch;

// The one place the rest of the program asks for lyrics. It answers from memory, joins a
// lookup already running for the same track, answers from the disk cache, or races the exact
// lookup against the fuzzy search of the lyrics web service and stores what it found. It runs
// on the event loop of its thread (the main thread); every answer arrives there, never before
// lyrics() has returned, and never as an error: failures become the failed state (with the
// time to try again while the service is busy). Every request it makes goes through its gate.
class LyricsService : public QObject {
    Q_OBJECT

public:
    // How long the exact lookup runs alone before the search starts beside it, unless it
    // answers sooner.
    static constexpr double searchAfter = 1.5;
    // How long a fuzzy hit waits for the exact lookup to do better.
    static constexpr double exactLookupGrace = 0.6;

    using RequestId = quint64;
    using Completion = std::function<void(const LyricsState& state)>;

    // Shared by the whole process, created on first use: the base URL from the settings and
    // the environment (ServiceURL::configured), followed as the setting changes, the disk cache
    // in defaultCacheFolder().
    static LyricsService& shared();

    // ~/.cache/Tunewisp/lyrics ($XDG_CACHE_HOME respected); empty when there is no caches folder.
    static QString defaultCacheFolder();

    // baseUrl must be usable (ServiceURL::usable); an empty cacheFolder turns the disk cache off.
    LyricsService(const QUrl& baseUrl, const QString& cacheFolder, QObject* parent = nullptr);
    ~LyricsService() override;

    // Asks for the lyrics of track; done gets synced, plain, instrumental, notFound or failed.
    // It is not called when context (if given) is gone by then, or after cancel(). The key of
    // the caches and of joining is the track's id.
    RequestId lyrics(const TrackInfo& track, QObject* context, Completion done);

    // Drops a request: its completion will not run. The lookup behind it stops when no other
    // request waits for it, and what it would have found is not stored.
    void cancel(RequestId request);

    // The lyrics of a record the user chose, by the service's id: from the disk cache, else
    // fetched (/api/get/ID) and cached. done gets the record's state (from cache or service),
    // notFound when the service has no such record (any more), or failed with the reason; later
    // from the event loop, and not when context (if given) is gone by then.
    void recordLyrics(qint64 id, QObject* context, Completion done);

    // Keeps a record the user chose (it needs an id) in memory and in the disk cache, so that
    // recordLyrics answers it without a request.
    void keepRecord(const LyricsRecord& record);

    // The most records searchRecords hands on.
    static constexpr qsizetype maxSearchRecords = 20;
    using SearchDone = std::function<void(const QList<LyricsRecord>& records, const std::optional<LookupError>& error)>;
    // The records a free-text search of the service finds (the first maxSearchRecords, in its
    // order), or the error that kept them; nothing is cached. done runs later from the event loop,
    // not when context (if given) is gone and not after the returned abort function ran.
    AbortLookup searchRecords(const QString& query, QObject* context, SearchDone done);

    // Blocks until the records found so far are written to the disk cache.
    void waitForCacheWrites();

    const QUrl& baseUrl() const { return m_web.baseUrl(); }
    // Where the records found are kept on disk; empty when they are not.
    const QString& cacheFolder() const { return m_disk.folder(); }
    // Forgets what this run remembered of the service's answers (once the user cleared the disk
    // cache): the next lookups ask the service again.
    void forgetAnswers();
    // Another service from the next lookup on: what this run remembered of the last one's
    // answers (a song it did not have) is forgotten; a lookup under way may finish at the last one.
    void setBaseUrl(const QUrl& baseUrl);
    // The gate of every request to the service; publishing goes through it too.
    ServiceGate& gate() { return m_gate; }

private:
    friend class LyricsFetch;

    struct Waiter {
        RequestId id;
        QPointer<QObject> context;
        bool hasContext;
        Completion done;
    };

    LyricsFetch* startFetch(const TrackInfo& track);
    void fetchFinished(LyricsFetch* fetch, const LyricsState& state);
    static void deliver(const Waiter& waiter, const LyricsState& state);

    QNetworkAccessManager m_network;
    ServiceGate m_gate;
    LyricsWebClient m_web;
    LyricsMemoryCache m_memory;
    LyricsDiskCache m_disk;
    QHash<QString, LyricsFetch*> m_inflight;     // by track id
    QHash<RequestId, QString> m_pendingRequests; // request to track id
    QHash<qint64, LyricsRecord> m_chosenRecords;  // by id: those kept or fetched in this run
    RequestId m_lastRequest = 0;
};
