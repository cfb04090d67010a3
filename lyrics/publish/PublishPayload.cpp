#include "PublishPayload.h"

#include "LrcWriter.h"
#include "LyricsParser.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

PublishPayload PublishPayload::fromLines(const QString& title, const QString& artist, const QString& album, double duration,
                                         const LyricLines& lines)
{
    LyricLines timed;
    QStringList words;
    for (const LyricLine& line : lines) {
        LyricLine plain = line;
        plain.words.clear();
        plain.end.reset();
        timed.append(plain);
        words.append(line.text);
    }
    while (!words.isEmpty() && words.constFirst().trimmed().isEmpty())
        words.removeFirst();
    while (!words.isEmpty() && words.constLast().trimmed().isEmpty())
        words.removeLast();
    return {title.trimmed(), artist.trimmed(), album.trimmed(), duration, words.join(u'\n'), LrcWriter::text(timed, {}, 0)};
}

QString PublishPayload::problem() const
{
    if (trackName.isEmpty())
        return QStringLiteral("the song has no title");
    if (artistName.isEmpty())
        return QStringLiteral("the song has no artist");
    if (!std::isfinite(duration) || duration <= 0)
        return QStringLiteral("the song has no length");
    if (plainLyrics.trimmed().isEmpty())
        return QStringLiteral("the lyrics have no words");
    const LyricLines lines = LyricsParser::parseLRC(syncedLyrics);
    if (lines.isEmpty())
        return QStringLiteral("the lyrics have no timed lines");
    if (lines.constLast().start > duration)
        return QStringLiteral("a line starts at %1, after the song's end at %2").arg(LrcWriter::time(lines.constLast().start), LrcWriter::time(duration));
    return {};
}

QByteArray PublishPayload::json() const
{
    const QJsonObject body{
        {QStringLiteral("trackName"), trackName},     {QStringLiteral("artistName"), artistName},
        {QStringLiteral("albumName"), albumName},     {QStringLiteral("duration"), duration},
        {QStringLiteral("plainLyrics"), plainLyrics}, {QStringLiteral("syncedLyrics"), syncedLyrics},
    };
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}
