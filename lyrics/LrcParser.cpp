#include "LyricsParser.h"

#include "RegexView.h"
#include "TextLines.h"

#include <QRegularExpression>

#include <algorithm>

namespace LyricsParser {
namespace {

const QRegularExpression& lrcTime()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\[(\d{1,3}):(\d{1,2}(?:[.:]\d{1,3})?)\])"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    Q_ASSERT(pattern.isValid());
    return pattern;
}

const QRegularExpression& lrcOffsetTag()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*\[offset:\s*([+-]?\d+)\s*\])"),
                                            QRegularExpression::UseUnicodePropertiesOption
                                                | QRegularExpression::CaseInsensitiveOption);
    Q_ASSERT(pattern.isValid());
    return pattern;
}

bool isLineSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'\n': case u'\v': case u'\f': case u'\r': case 0x0085: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

// Reads a group of the time or offset tags; digits outside ASCII do not read and count as 0.
double readNumber(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

struct Entry {
    double time;
    QString text;
};

// Calls read with each line of text that is not empty, without a leading byte order mark.
template<typename Read>
void forEachLine(const QString& text, Read read)
{
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineSeparator(text[i]))
            continue;
        QStringView line = QStringView(text).sliced(lineStart, i - lineStart);
        lineStart = i + 1;
        if (line.startsWith(QChar(0xFEFF)))
            line = line.sliced(1);
        if (!line.isEmpty())
            read(line);
    }
}

// The offset tag's value in seconds; absent when line is no offset tag.
std::optional<double> offsetTag(QStringView line)
{
    const QRegularExpressionMatch tag = RegexView::match(lrcOffsetTag(), line);
    if (!tag.hasMatch())
        return std::nullopt;
    return readNumber(tag.capturedView(1)) / 1000;
}

} // namespace

double lrcOffset(const QString& text)
{
    double offset = 0;
    forEachLine(text, [&offset](QStringView line) {
        if (const std::optional<double> tag = offsetTag(line))
            offset = *tag;
    });
    return offset;
}

LyricLines parseLRC(const QString& text)
{
    std::vector<Entry> entries;
    double offset = 0;

    forEachLine(text, [&entries, &offset](QStringView line) {
        if (const std::optional<double> tag = offsetTag(line)) {
            offset = *tag;
            return;
        }

        const qsizetype firstEntry = qsizetype(entries.size());
        qsizetype textStart = -1;
        for (auto it = RegexView::globalMatch(lrcTime(), line); it.hasNext();) {
            const QRegularExpressionMatch tag = it.next();
            const double minutes = readNumber(tag.capturedView(1));
            const double seconds = readNumber(tag.capturedView(2).toString().replace(u':', u'.'));
            entries.push_back({60 * minutes + seconds, {}});
            textStart = tag.capturedEnd(0);
        }
        if (textStart < 0)
            return;
        const QString lyric = trimSpacesAndTabs(line.sliced(textStart)).toString();
        for (auto e = entries.begin() + firstEntry; e != entries.end(); ++e)
            e->text = lyric;
    });

    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });

    LyricLines lines;
    lines.reserve(qsizetype(entries.size()));
    for (const Entry& entry : entries) {
        LyricLine line;
        line.index = int(lines.size());
        line.start = std::max(0.0, entry.time - offset);
        line.text = entry.text;
        lines.append(std::move(line));
    }
    return lines;
}

} // namespace LyricsParser
