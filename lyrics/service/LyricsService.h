#pragma once

#include "LyricsDiskCache.h"
#include "LyricsMemoryCache.h"
#include "LyricsState.h"
#include "LyricsWebClient.h"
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
// lyrics() has returned, and never as an error: failures become the failed state.
class LyricsService : public QObject {
    Q_OBJECT

public:
    // How long a fuzzy hit waits for the exact lookup to do better.
    static constexpr double exactLookupGrace = 0.6;

    using RequestId = quint64;
    using Completion = std::function<void(const LyricsState& state)>;

    // Shared by the whole process, created on first use: the base URL from the settings and
    // the environment (ServiceURL::configured), the disk cache in defaultCacheFolder().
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

    // Blocks until the records found so far are written to the disk cache.
    void waitForCacheWrites();

    const QUrl& baseUrl() const { return m_web.baseUrl(); }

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
    LyricsWebClient m_web;
    LyricsMemoryCache m_memory;
    LyricsDiskCache m_disk;
    QHash<QString, LyricsFetch*> m_inflight;     // by track id
    QHash<RequestId, QString> m_pendingRequests; // request to track id
    RequestId m_lastRequest = 0;
};
