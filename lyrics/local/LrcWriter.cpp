#include "LrcWriter.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace LrcWriter {
namespace {

// Line breaks as spaces, so a text cannot start a line of its own; its length stays.
QString oneLine(const QString& value)
{
    QString line = value;
    for (QChar& c : line) {
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85))
            c = u' ';
    }
    return line;
}

// The code unit positions where the characters (grapheme clusters) of text start, and its end.
QList<qsizetype> characterStarts(const QString& text)
{
    // Holds one entry more than there are characters: "ab" gives 0, 1, 2 and an empty text just 0.
    // The finder returns -1 past the end, which stops the loop.
    QList<qsizetype> starts{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        starts.append(finder.position());
    return starts;
}

// Words in the order of the text and of time, each starting after the one before.
bool wordsInOrder(const LyricLine& line, int characters)
{
    for (qsizetype i = 0; i < line.words.size(); ++i) {
        const LyricWord& word = line.words[i];
        // Keeps the lookups into the position list in lineText within range. The finite check is
        // needed because a comparison with NaN is false and would let it pass below.
        if (word.charStart < 0 || word.charStart >= characters || !std::isfinite(word.start))
            return false;
        // Two words may share a start time but not a start position.
        if (i > 0 && (word.charStart <= line.words[i - 1].charStart || word.start < line.words[i - 1].start))
            return false;
    }
    return true;
}

// "mm:ss.xx" of a time in hundredths of a second.
QString hundredthsText(qint64 hundredths)
{
    return QStringLiteral("%1:%2.%3")
        .arg(hundredths / 6000, 2, 10, QChar(u'0'))
        .arg(hundredths / 100 % 60, 2, 10, QChar(u'0'))
        .arg(hundredths % 100, 2, 10, QChar(u'0'));
}

qint64 hundredthsOf(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? std::llround(seconds * 100) : 0;
}

QString lineText(const LyricLine& line, const QString& tag)
{
    const QString text = oneLine(line.text);
    const QList<qsizetype> at = characterStarts(text);
    const int characters = int(at.size()) - 1;
    if (line.words.isEmpty() || !wordsInOrder(line, characters))
        return tag + text;
    QString out = tag + text.first(at[line.words.constFirst().charStart]);
    for (qsizetype i = 0; i < line.words.size(); ++i) {
        const int from = line.words[i].charStart;
        const int to = i + 1 < line.words.size() ? line.words[i + 1].charStart : characters;
        out += u'<' + time(line.words[i].start) + u'>' + text.sliced(at[from], at[to] - at[from]);
    }
    if (line.end && std::isfinite(*line.end) && *line.end >= line.words.constLast().start)
        out += u'<' + time(*line.end) + u'>';
    return out;
}

} // namespace

QString time(double seconds)
{
    return hundredthsText(hundredthsOf(seconds));
}

QString text(const LyricLines& lines, const LrcTags& tags, double offset)
{
    QString out;
    const auto tag = [&out](const char* name, const QString& value) {
        if (!value.isEmpty())
            out += u'[' + QLatin1StringView(name) + u':' + value + QStringLiteral("]\n");
    };
    tag("ti", oneLine(tags.title).trimmed());
    tag("ar", oneLine(tags.artist).trimmed());
    tag("al", oneLine(tags.album).trimmed());
    if (tags.length && std::isfinite(*tags.length) && *tags.length >= 0.5) {
        const qint64 seconds = std::llround(*tags.length);
        tag("length", QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QChar(u'0')).arg(seconds % 60, 2, 10, QChar(u'0')));
    }
    const qint64 milliseconds = std::isfinite(offset) ? std::llround(offset * 1000) : 0;
    if (milliseconds != 0)
        tag("offset", (milliseconds > 0 ? QStringLiteral("+") : QString()) + QString::number(milliseconds));
    // A line written at the time of the one before would read back as its translation.
    qint64 previous = -1;
    for (const LyricLine& line : lines) {
        previous = std::max(hundredthsOf(line.start), previous + 1);
        const QString tag = u'[' + hundredthsText(previous) + u']';
        out += lineText(line, tag) + u'\n';
        if (!line.translation.isEmpty())
            out += tag + oneLine(line.translation) + u'\n';
    }
    return out;
}

} // namespace LrcWriter
