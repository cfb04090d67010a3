#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One record of the lyrics web service, and the content of one disk cache file.
// Every field may be absent; the JSON keys are the field names.
struct LyricsRecord {
    std::optional<qint64> id;
    std::optional<QString> trackName;
    std::optional<QString> artistName;
    std::optional<QString> albumName;
    std::optional<double> duration; // seconds
    std::optional<bool> instrumental;
    std::optional<bool> hasWordSync;
    std::optional<QString> plainLyrics;
    std::optional<QString> syncedLyrics;
    std::optional<QString> lyricsfile;
    std::optional<qint64> checked; // only its presence matters

    // Line-timed lyrics that are not empty, or word timing.
    bool isTimed() const { return (syncedLyrics && !syncedLyrics->isEmpty()) || hasWordSync.value_or(false); }

    bool operator==(const LyricsRecord&) const = default;
};

// Missing keys and nulls give absent fields, unknown keys are ignored, and a value of the
// wrong JSON type fails the whole record.
std::optional<LyricsRecord> decodeRecord(const QJsonObject& object);
// A JSON text holding one record object.
std::optional<LyricsRecord> decodeRecord(const QByteArray& json);
// A JSON text holding an array of records; one bad element fails the whole array.
std::optional<QList<LyricsRecord>> decodeRecords(const QByteArray& json);

// One member per present field.
QJsonObject recordObject(const LyricsRecord& record);
QByteArray encodeRecord(const LyricsRecord& record);
