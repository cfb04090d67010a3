/*
 * Turns raw bytes into text, and text or timed entries into lyric lines. decode yields text that
 * syncedLines can parse, while linesFromTimedText takes entries that already carry times.
 */
#include "LyricsText.h"

#include "LyricsParser.h"
#include "WordTags.h"

#include <QStringDecoder>

#include <algorithm>

namespace LyricsText {
namespace {

bool hasWords(const LyricLines& lines)
{
    return std::any_of(lines.cbegin(), lines.cend(), [](const LyricLine& line) { return !line.text.isEmpty(); });
}

} // namespace

QString decode(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes, u'[');
    // UTF-8 found by its mark goes on to the code below, so it gets the same error check and
    // fallback as unmarked text.
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder decoder(*marked, QStringDecoder::Flag::Stateless);
        return decoder.decode(bytes);
    }
    // Stateful: a character cut off at the end stays pending instead of counting as an error.
    QStringDecoder utf8(QStringConverter::Utf8);
    // The decoder does its work when the result becomes a QString, so text must exist before
    // hasError is asked.
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

LyricLines syncedLines(const QString& lrc)
{
    LyricLines lines = WordTags::read(LyricsParser::parseLRC(lrc), LyricsParser::lrcOffset(lrc));
    return hasWords(lines) ? lines : LyricLines();
}

bool hasWordTiming(const LyricLines& lines)
{
    return std::any_of(lines.cbegin(), lines.cend(), [](const LyricLine& line) { return !line.words.isEmpty(); });
}

LyricLines linesFromTimedText(const QList<TimedText>& entries)
{
    QList<TimedText> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TimedText& a, const TimedText& b) { return a.start < b.start; });
    LyricLines lines;
    lines.reserve(sorted.size());
    for (const TimedText& entry : std::as_const(sorted)) {
        LyricLine line;
        // The number of lines added so far, so the index is the position after sorting, from 0.
        line.index = int(lines.size());
        // Starts below zero are raised to 0, which cannot upset the sorted order.
        line.start = std::max(0.0, entry.start);
        line.text = entry.text.simplified();
        lines.append(std::move(line));
    }
    return hasWords(lines) ? lines : LyricLines();
}

} // namespace LyricsText
