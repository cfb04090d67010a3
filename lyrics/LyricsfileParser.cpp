/*
 * Reads a lyricsfile line by line, using indentation to tell lyric lines, their words and the keys
 * of each apart. Items under "lines:" are gathered as raw records whose times may be absent, and
 * later keys attach to the newest record. Only after the whole text is read are records without a
 * start dropped, the rest sorted and each converted to a LyricLine. The parser skips what it does
 * not recognise instead of failing.
 */
#include "LyricsParser.h"

#include "Characters.h"
#include "TextLines.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace LyricsParser {
namespace {

struct RawWord {
    QString text;
    std::optional<double> start;
};

// The start is optional because its key may follow later or not read; a record without one still
// collects its keys until the end of the parse.
struct RawLine {
    QString text;
    std::optional<double> start;
    std::optional<double> end;
    std::vector<RawWord> words;
};

// A whole value read as a decimal number of milliseconds, as seconds. Values that do
// not read, or read as infinity or NaN, give no time (a NaN start would break sorting).
std::optional<double> readTime(const std::optional<QString>& value)
{
    if (!value || value->isEmpty())
        return std::nullopt;
    QByteArray bytes = value->toUtf8();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // from_chars takes no plus sign, so one is stepped over. In "+-5" it stays, and the value is
    // refused.
    if (*first == '+' && bytes.size() > 1 && first[1] != '-' && first[1] != '+')
        ++first;
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole value must be used up, so "12ms" gives no time instead of 12.
    if (error != std::errc() || end != last || !std::isfinite(number))
        return std::nullopt;
    return number / 1000;
}

// Leading spaces that stand as characters of their own.
int leadingSpaceCharacters(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] == u' ')
        ++n;
    if (n > 0 && !isCharacterBoundary(text, n))
        --n; // the last space carries a combining mark: it is another character
    return int(n);
}

bool isItem(QStringView trimmed) { return startsWithCharacters(trimmed, u"- "); }

// Needs a raw line with a start; parseLyricsfile has removed the others by then.
LyricLine toLyricLine(const RawLine& raw, int index)
{
    LyricLine line;
    line.index = index;
    line.start = *raw.start;
    line.end = raw.end;

    // A single word without a time drops word timing for the whole line, which then shows its own
    // text.
    const bool fullyTimed = !raw.words.empty()
        && std::all_of(raw.words.begin(), raw.words.end(), [](const RawWord& w) { return w.start.has_value(); });
    if (!fullyTimed) {
        line.text = raw.text;
        return line;
    }

    QString joined;
    for (const RawWord& word : raw.words) {
        // Counted before the word is appended, so it is the word's position: "Hey " and "you"
        // start at 0 and 4.
        line.words.append({*word.start, characterCount(joined), characterCount(word.text)});
        joined += word.text;
    }
    // The text is trimmed below, so positions move left by the spaces lost. After " Hey ", "you"
    // moves from 5 to 4, while the first word stays at 0.
    if (const int lead = leadingSpaceCharacters(joined); lead > 0) {
        for (LyricWord& word : line.words)
            word.charStart = std::max(word.charStart - lead, 0);
    }
    line.text = trimSpacesAndTabs(joined).toString();
    return line;
}

} // namespace

std::optional<QString> keyValue(QStringView line, QStringView key)
{
    // The colon must follow the key directly and be a character of its own; one carrying a
    // combining mark does not match.
    if (!line.startsWith(key) || !startsWithCharacters(line.sliced(key.size()), u":"))
        return std::nullopt;
    const QStringView value = trimSpacesAndTabs(line.sliced(key.size() + 1));
    // A lone quote mark would pass as both opening and closing quote, so quotes are removed only
    // from two characters up.
    const bool twoOrMore = value.size() >= 2 && characterCount(value) >= 2;

    if (twoOrMore && startsWithCharacters(value, u"'") && endsWithCharacters(value, u"'"))
        return value.sliced(1, value.size() - 2).toString().replace(QStringLiteral("''"), QStringLiteral("'"));
    if (twoOrMore && startsWithCharacters(value, u"\"") && endsWithCharacters(value, u"\""))
        return value.sliced(1, value.size() - 2)
            .toString()
            .replace(QStringLiteral("\\\""), QStringLiteral("\""))
            .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return value.toString();
}

LyricLines parseLyricsfile(const QString& text)
{
    std::vector<RawLine> raw;
    bool inLines = false;
    bool firstItemPending = true;
    qsizetype itemIndent = 0;
    qsizetype lineIndent = 0;
    bool lineIndentKnown = false;
    bool inWords = false;

    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        qsizetype indent = 0;
        while (indent < line.size() && line[indent] == u' ')
            ++indent;
        const QStringView t = trimSpacesAndTabs(line);
        if (t.isEmpty())
            continue;

        // An unindented key ends the section before it, and only exactly "lines:" opens one.
        // Records gathered so far stay, and the next section learns its item indent anew.
        if (indent == 0 && !isItem(t)) {
            inLines = t == u"lines:";
            firstItemPending = true;
            itemIndent = lineIndent = 0;
            lineIndentKnown = false;
            continue;
        }
        if (!inLines)
            continue;

        // The first item sets the indent of line items. Later ones at that indent begin a new
        // lyric line, while items at another indent fall through and may be words.
        if (isItem(t) && (firstItemPending || indent == itemIndent)) {
            const QStringView rest = t.sliced(2);
            RawLine item;
            if (auto value = keyValue(rest, u"text"))
                item.text = *value;
            else if (auto startValue = keyValue(rest, u"start_ms"))
                item.start = readTime(startValue);
            raw.push_back(std::move(item));
            inWords = false;
            itemIndent = lineIndent = indent;
            lineIndentKnown = true;
            firstItemPending = false;
            continue;
        }

        qsizetype reference = 0;
        if (isItem(t)) {
            reference = itemIndent;
            lineIndent = itemIndent;
            lineIndentKnown = true;
        } else if (lineIndentKnown) {
            reference = lineIndent;
        }

        if (raw.empty())
            continue;
        RawLine& current = raw.back();

        if (startsWithCharacters(t, u"words:")) {
            inWords = true;
            continue;
        }
        // inWords lasts until the next line item, so indentation decides whose key this is. With
        // line items at indent 2, a key at 4 belongs to the line, and one at 6 to the latest word.
        if (inWords) {
            if (isItem(t)) {
                const QStringView rest = t.sliced(2);
                current.words.push_back({keyValue(rest, u"text").value_or(QString()), readTime(keyValue(rest, u"start_ms"))});
                continue;
            }
            if (indent > reference + 2 && !current.words.empty()) {
                if (auto value = keyValue(t, u"start_ms"))
                    current.words.back().start = readTime(value);
                // Other deep keys are passed over too, so a word's text on a line of its own does
                // not replace the line's text.
                continue;
            }
        }

        if (auto value = keyValue(t, u"start_ms"))
            current.start = readTime(value);
        else if (auto endValue = keyValue(t, u"end_ms"))
            current.end = readTime(endValue);
        else if (auto textValue = keyValue(t, u"text"))
            current.text = *textValue;
    }

    // Has to come before the sort and the conversion, which both read start without checking it.
    std::erase_if(raw, [](const RawLine& line) { return !line.start; });
    std::stable_sort(raw.begin(), raw.end(), [](const RawLine& a, const RawLine& b) { return *a.start < *b.start; });

    LyricLines lines;
    lines.reserve(qsizetype(raw.size()));
    // The size before each append is the new line's position, which keeps index and position
    // equal.
    for (const RawLine& line : raw)
        lines.append(toLyricLine(line, int(lines.size())));
    return lines;
}

} // namespace LyricsParser
