/*
 * Shapes lyric lines into the record a publish sends, judges whether it is fit to send and writes
 * it as JSON. fromLines() rejects nothing; fault() does the checking and problem() puts its
 * verdict into words. Both read the synced text back through the LRC parser, so they judge what
 * would be sent and not the lines it was made from.
 */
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
        // A copy, so the caller's lines keep their word timing and ends.
        LyricLine plain = line;
        plain.words.clear();
        plain.end.reset();
        timed.append(plain);
        words.append(line.text);
    }
    // Only the outer blank lines go: "", "a", "", "b", "" becomes "a", "", "b". The timed lines
    // keep all of theirs.
    while (!words.isEmpty() && words.constFirst().trimmed().isEmpty())
        words.removeFirst();
    while (!words.isEmpty() && words.constLast().trimmed().isEmpty())
        words.removeLast();
    return {title.trimmed(), artist.trimmed(), album.trimmed(), duration, words.join(u'\n'), LrcWriter::text(timed, {}, 0)};
}

PublishPayload::Fault PublishPayload::fault() const
{
    if (trackName.isEmpty())
        return Fault::noTitle;
    if (artistName.isEmpty())
        return Fault::noArtist;
    // NaN is not <= 0, so without isfinite it would pass as a length.
    if (!std::isfinite(duration) || duration <= 0)
        return Fault::noLength;
    if (plainLyrics.trimmed().isEmpty())
        return Fault::noWords;
    const LyricLines lines = LyricsParser::parseLRC(syncedLyrics);
    if (lines.isEmpty())
        return Fault::noTimedLines;
    // A line that starts exactly at the end still passes.
    if (lines.constLast().start > duration)
        return Fault::lineAfterEnd;
    return Fault::none;
}

QString PublishPayload::problem() const
{
    switch (fault()) {
    case Fault::none: return {};
    case Fault::noTitle: return QStringLiteral("the song has no title");
    case Fault::noArtist: return QStringLiteral("the song has no artist");
    case Fault::noLength: return QStringLiteral("the song has no length");
    case Fault::noWords: return QStringLiteral("the lyrics have no words");
    case Fault::noTimedLines: return QStringLiteral("the lyrics have no timed lines");
    case Fault::lineAfterEnd: break;
    }
    // constLast() needs a line to be there, and fault() gives lineAfterEnd only after it has
    // parsed at least one.
    const double last = LyricsParser::parseLRC(syncedLyrics).constLast().start;
    return QStringLiteral("a line starts at %1, after the song's end at %2").arg(LrcWriter::time(last), LrcWriter::time(duration));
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
