#pragma once

#include "TrackKey.h"

#include <QDateTime>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <optional>
#include <vector>

// Values the user set for single songs, kept by TrackKey in one small JSON file:
//   {"songs": [{"title": "…", "artist": "…", "seconds": 215, "used": "2025-01-31T12:00:00.000Z", VALUE: …}]}
// where VALUE is the table's own member name ("offset", "lyrics").
//
// The file is read when the table is made. Every change rewrites it atomically (a temporary file
// renamed over it), on a worker thread of the table's own, in order, so the caller never waits
// for the disk. A file that does not read as such a table is never overwritten: it is renamed to
// NAME.broken (NAME.broken.2, … when that name is taken) with one log line and the table starts
// empty; a file that cannot be read or moved aside leaves the table in memory only. The table
// holds at most `capacity` songs; the one used longest ago goes first.
class SongTable final : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype defaultCapacity = 3000;

    // An empty path keeps the table in memory only.
    SongTable(QString path, QString valueName, qsizetype capacity = defaultCapacity);
    ~SongTable();
    SongTable(const SongTable&) = delete;
    SongTable& operator=(const SongTable&) = delete;

    // The song's value, and the song marked as used at now. A song is found under its key, or with
    // a length one second longer or shorter, since players round lengths differently. Reading
    // writes nothing: the new stamp is saved with the next change, so a program that only reads
    // (tunewisp-cli) never writes an older table over the overlay's.
    std::optional<QJsonValue> value(const TrackKey& key, const QDateTime& now = QDateTime::currentDateTimeUtc());
    // Stores the song's value (replacing the one found as value() finds it), marked used at now.
    void setValue(const TrackKey& key, const QJsonValue& value, const QDateTime& now = QDateTime::currentDateTimeUtc());
    void remove(const TrackKey& key);

    qsizetype size() const { return qsizetype(m_entries.size()); }
    const QString& path() const { return m_path; }
    // False when the file could neither be read nor moved aside: changes then stay in memory.
    bool savesChanges() const { return m_saves; }

    // Blocks until the changes made so far are written.
    void waitForWrites();

signals:
    // A change could not be written, for `reason`: it lasts only as long as the program runs.
    // Said once until a write succeeds again (from the writer's thread: connect queued or auto).
    void writeFailed(const QString& reason);

private:
    struct Entry {
        TrackKey key;
        QDateTime used;
        QJsonValue value;
    };

    void load();
    std::optional<std::vector<Entry>> parse(const QByteArray& bytes, QString* why) const;
    void setAside(const QString& why);
    std::vector<Entry>::iterator find(const TrackKey& key);
    void dropLeastRecentlyUsed();
    void save();

    QString m_path;
    QString m_valueName;
    qsizetype m_capacity;
    bool m_saves = true;
    std::vector<Entry> m_entries; // in the order they were first stored
    // Whether the last write failed; only the writer's one thread at a time touches it.
    std::atomic<bool> m_failing = false;
    QThreadPool m_writer;
};
