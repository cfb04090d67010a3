#pragma once

#include "LyricsRecord.h"
#include "TrackInfo.h"

#include <QJsonArray>
#include <QJsonDocument>

// Records and tracks shared by the lyrics service tests.
namespace ServiceTest {

inline TrackInfo track(const QString& id = QStringLiteral("spotify:track:4uLU6hMCjMI75M1A2tKUQC"))
{
    return {id, QStringLiteral("Never Gonna Give You Up"), QStringLiteral("Rick Astley"), QStringLiteral("Whenever You Need Somebody"), 213.5, {}};
}

inline LyricsRecord syncedRecord(const QString& lrc = QStringLiteral("[00:18.50]We're no strangers to love\n[00:22.80]You know the rules"))
{
    LyricsRecord r;
    r.id = 1;
    r.trackName = QStringLiteral("Never Gonna Give You Up");
    r.artistName = QStringLiteral("Rick Astley");
    r.duration = 213;
    r.syncedLyrics = lrc;
    return r;
}

inline LyricsRecord plainRecord()
{
    LyricsRecord r;
    r.id = 2;
    r.trackName = QStringLiteral("Never Gonna Give You Up");
    r.artistName = QStringLiteral("Rick Astley");
    r.duration = 213;
    r.plainLyrics = QStringLiteral("We're no strangers to love");
    return r;
}

inline LyricsRecord instrumentalRecord()
{
    LyricsRecord r;
    r.id = 3;
    r.trackName = QStringLiteral("Never Gonna Give You Up");
    r.instrumental = true;
    return r;
}

inline QByteArray json(const LyricsRecord& record)
{
    return encodeRecord(record);
}

inline QByteArray json(const QList<LyricsRecord>& records)
{
    QJsonArray array;
    for (const LyricsRecord& record : records)
        array.append(recordObject(record));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace ServiceTest
