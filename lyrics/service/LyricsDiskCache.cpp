/*
 * Keeps lyrics records as JSON files in one folder, under names made from a track id or a record
 * id. Both kinds of write go through store, which encodes on the caller's thread and queues the
 * disk work on one worker. Reads open the file directly, so they see a queued write only once the
 * worker has committed it; waitForWrites closes that gap.
 */
#include "LyricsDiskCache.h"

#include "CacheRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <limits>

LyricsDiskCache::LyricsDiskCache(QString folder)
    : m_folder(std::move(folder))
{
    // A single thread keeps the writes in queue order, so the last record stored under a name is
    // the one that stays.
    m_writer.setMaxThreadCount(1);
}

LyricsDiskCache::~LyricsDiskCache()
{
    m_writer.waitForDone();
}

std::optional<LyricsRecord> LyricsDiskCache::read(const TrackInfo& track, const QDateTime& now) const
{
    if (m_folder.isEmpty())
        return std::nullopt;
    QFile file(QDir(m_folder).filePath(cacheFileName(track.id)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<LyricsRecord> record = decodeRecord(file.readAll());
    if (!record)
        return std::nullopt;
    // The age is in seconds: a file modified 90500 ms before now is 90.5 old.
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    // An unreadable time counts as long ago.
    const double age = modified.isValid() ? double(modified.msecsTo(now)) / 1000 : std::numeric_limits<double>::infinity();
    if (!cacheIsValid(*record, track, age))
        return std::nullopt;
    return record;
}

void LyricsDiskCache::write(const QString& trackId, const LyricsRecord& record)
{
    store(cacheFileName(trackId), record);
}

std::optional<LyricsRecord> LyricsDiskCache::readRecord(qint64 recordId) const
{
    if (m_folder.isEmpty())
        return std::nullopt;
    QFile file(QDir(m_folder).filePath(recordFileName(recordId)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<LyricsRecord> record = decodeRecord(file.readAll());
    // A record without an id fails this comparison too.
    if (!record || record->id != recordId)
        return std::nullopt;
    return record;
}

void LyricsDiskCache::writeRecord(const LyricsRecord& record)
{
    if (record.id)
        store(recordFileName(*record.id), record);
}

void LyricsDiskCache::store(const QString& fileName, const LyricsRecord& record)
{
    if (m_folder.isEmpty())
        return;
    // The exchange returns the old flag, so only the first store gets true.
    const bool trim = !std::exchange(m_trimmed, true);
    // The task holds copies of all it needs and does not touch the cache object's members.
    m_writer.start([folder = m_folder, path = QDir(m_folder).filePath(fileName), bytes = encodeRecord(record), trim] {
        QDir().mkpath(folder);
        QSaveFile file(path);
        // Without the commit QSaveFile discards its temporary file, and an earlier file under this
        // name stays as it was.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            file.commit();
        if (trim)
            LyricsDiskCache::trim(folder);
    });
}

void LyricsDiskCache::waitForWrites()
{
    m_writer.waitForDone();
}

void LyricsDiskCache::trim(const QString& folder)
{
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    // The gap between the limits avoids trimming at each small excess: 3000 entries stay
    // untouched, while 3001 give an excess of 1001.
    if (entries.size() <= trimAbove)
        return;
    struct Entry {
        QString path;
        qint64 modifiedMs;
    };
    std::vector<Entry> byAge;
    byAge.reserve(entries.size());
    for (const QFileInfo& info : entries) {
        const QDateTime modified = info.fileTime(QFileDevice::FileModificationTime);
        // An unreadable time counts as the oldest.
        byAge.push_back({info.absoluteFilePath(), modified.isValid() ? modified.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min()});
    }
    std::stable_sort(byAge.begin(), byAge.end(), [](const Entry& a, const Entry& b) { return a.modifiedMs < b.modifiedMs; });
    const qsizetype excess = qsizetype(byAge.size()) - trimTo;
    for (qsizetype i = 0; i < excess; ++i)
        QFile::remove(byAge[size_t(i)].path);
}
