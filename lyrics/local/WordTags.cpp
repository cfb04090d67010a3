#include "WordTags.h"

#include "Characters.h"
#include "TextLines.h"

#include <QRegularExpression>

#include <limits>

namespace WordTags {
namespace {

// A sloppy tool writes the first word a little before its line.
constexpr double earlyFirstWord = 1.0;

// The time syntax of the line tags, in angle brackets.
const QRegularExpression& wordTag()
{
    static const QRegularExpression pattern(QStringLiteral(R"(<(\d{1,3}):(\d{1,2}(?:[.:]\d{1,3})?)>)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    Q_ASSERT(pattern.isValid());
    return pattern;
}

// Digits outside ASCII match the pattern but do not read: 0, as in the line tags.
double readNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

struct Piece {
    std::optional<double> time; // absent for text before the first tag
    QStringView text;
};

QList<Piece> pieces(const QString& text)
{
    QList<Piece> list;
    qsizetype textStart = 0;
    std::optional<double> time;
    for (auto it = wordTag().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch tag = it.next();
        list.append({time, QStringView(text).sliced(textStart, tag.capturedStart(0) - textStart)});
        time = 60 * readNumber(tag.captured(1)) + readNumber(tag.captured(2).replace(u':', u'.'));
        textStart = tag.capturedEnd(0);
    }
    if (list.isEmpty())
        return {};
    list.append({time, QStringView(text).sliced(textStart)});
    // Nothing before the first tag.
    if (list.constFirst().text.isEmpty())
        list.removeFirst();
    return list;
}

LyricLine withWords(LyricLine line, double offset, double nextStart)
{
    const QList<Piece> parts = pieces(line.text);
    if (parts.isEmpty())
        return line;

    QString text;
    QList<LyricWord> words;
    std::optional<double> end;
    std::optional<double> firstTag;
    double last = -std::numeric_limits<double>::infinity();
    bool ordered = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const double start = parts[i].time ? std::max(0.0, *parts[i].time - offset) : line.start;
        ordered = ordered && start >= last;
        last = start;
        if (parts[i].time && !firstTag)
            firstTag = start;
        // One space between words, whichever side of a tag the file puts it.
        QStringView piece = parts[i].text;
        while ((text.isEmpty() || isSpaceOrTab(text.back())) && !piece.isEmpty() && isSpaceOrTab(piece.front()))
            piece = piece.sliced(1);
        if (trimSpacesAndTabs(piece).isEmpty()) {
            text += piece;
            if (i == parts.size() - 1 && parts[i].time)
                end = start;
            continue;
        }
        words.append({start, characterCount(text), characterCount(piece)});
        text += piece;
    }
    line.text = trimSpacesAndTabs(text).toString();
    // The spaces cut off the end are no part of the last word.
    const int length = characterCount(line.text);
    for (LyricWord& word : words)
        word.charCount = std::min(word.charCount, length - word.charStart);
    const bool fits = firstTag && *firstTag >= line.start - earlyFirstWord && *firstTag < nextStart;
    if (ordered && fits && !words.isEmpty()) {
        line.words = std::move(words);
        line.end = end;
    }
    return line;
}

// A translation is not swept: its tags are taken out as a line's are, and its words not kept.
QString untagged(const QString& translation)
{
    LyricLine line;
    line.text = translation;
    return withWords(std::move(line), 0, std::numeric_limits<double>::infinity()).text;
}

} // namespace

LyricLines read(LyricLines lines, double offset)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double nextStart = i + 1 < lines.size() ? lines[i + 1].start : std::numeric_limits<double>::infinity();
        lines[i] = withWords(std::move(lines[i]), offset, nextStart);
        const QString translation = untagged(lines[i].translation);
        lines[i].translation = translation == lines[i].text ? QString() : translation;
    }
    return lines;
}

} // namespace WordTags
