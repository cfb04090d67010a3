#include "LyricsParser.h"

#include "RegexView.h"
#include "TextLines.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace LyricsParser {
namespace {

// Group 1 holds the minutes, group 2 the seconds with an optional fraction after a dot or colon.
// The static pattern is compiled once, on first use.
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
    // Runs one past the last character so that a final line without a separator is read too. A CR
    // LF pair makes an empty line between its two characters, which is dropped below.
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

// The entries of one time, in file order, as one line: the first text is the line's, the next
// one its translation (the bilingual convention); a third and later texts join the translation
// after " / " (a file with three texts to a time gives a romanization and a translation, or two
// translations, and which is which cannot be told). Empty texts and repeats of a text add
// nothing: a time with no text at all is one empty line, an instrumental pause.
LyricLine lineOf(std::vector<Entry>::const_iterator first, std::vector<Entry>::const_iterator last)
{
    LyricLine line;
    QStringList translations;
    for (auto e = first; e != last; ++e) {
        if (e->text.isEmpty() || e->text == line.text || translations.contains(e->text))
            continue;
        if (line.text.isEmpty())
            line.text = e->text;
        else
            translations.append(e->text);
    }
    line.translation = translations.join(QStringLiteral(" / "));
    return line;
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
    for (auto first = entries.cbegin(); first != entries.cend();) {
        const auto last = std::find_if(first, entries.cend(), [first](const Entry& e) { return e.time != first->time; });
        LyricLine line = lineOf(first, last);
        line.index = int(lines.size());
        line.start = std::max(0.0, first->time - offset);
        lines.append(std::move(line));
        first = last;
    }
    return lines;
}

} // namespace LyricsParser
