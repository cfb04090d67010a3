#pragma once

#include "LyricsRecord.h"
#include "TrackInfo.h"

#include <QDateTime>
#include <QString>
#include <QThreadPool>

#include <optional>

// One JSON record file per track in a folder kept across runs (see CacheRules). Reads happen
// on the caller's thread; writes and the trim run in order on a worker of their own, so the
// caller never waits for the disk to sync. Every disk error is ignored: a read then misses and
// a write is lost.
class LyricsDiskCache {
public:
    static constexpr qsizetype trimAbove = 3000; // files
    static constexpr qsizetype trimTo = 2000;

    // An empty folder path turns the disk cache off.
    explicit LyricsDiskCache(QString folder);
    ~LyricsDiskCache();

    const QString& folder() const { return m_folder; }

    // The track's stored record when there is one and it is still valid at now.
    std::optional<LyricsRecord> read(const TrackInfo& track, const QDateTime& now = QDateTime::currentDateTimeUtc()) const;

    // Stores the record as the track's file (atomically: a reader never sees half a file).
    // The first write of the cache's life also trims the folder once.
    void write(const QString& trackId, const LyricsRecord& record);

    // A record the user chose, by the service's id: valid at any age, as the service's
    // record of an id does not turn into another song's.
    std::optional<LyricsRecord> readRecord(qint64 recordId) const;
    // Stores a record with an id under its recordFileName, as write() stores a track's.
    void writeRecord(const LyricsRecord& record);

    // Blocks until the queued writes are on disk.
    void waitForWrites();

    // Deletes the oldest entries of folder down to trimTo when it holds more than trimAbove.
    static void trim(const QString& folder);

private:
    void store(const QString& fileName, const LyricsRecord& record);

    QString m_folder;
    bool m_trimmed = false;
    QThreadPool m_writer;
};
