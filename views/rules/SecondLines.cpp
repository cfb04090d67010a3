/*
 * Chooses the smaller text that goes with a lyric line. secondRow and withLinesBelow both look it
 * up through `below`, where an empty string means there is none; secondRow then falls back to the
 * next line, while a card row stays without. carriesLinesBelow asks the same of the whole song.
 */
#include "SecondLines.h"

#include <algorithm>

namespace {

// The line below line `index` for `second`; empty when it has none or the second line is the next.
QString below(int index, const LyricLines& lines, const QStringList& romanized, SecondLine second)
{
    switch (second) {
    // value() answers an index outside the list, -1 included, with an empty string; the
    // translation needs its own range check.
    case SecondLine::romanization: return romanized.value(index);
    case SecondLine::translation: return index >= 0 && index < lines.size() ? lines[index].translation : QString();
    case SecondLine::nextLine: return {};
    }
    return {};
}

} // namespace

SecondRow secondRow(const LyricFrame& shown, const LyricLines& lines, const QStringList& romanized, SecondLine second,
                    const std::optional<QString>& hoverTitle)
{
    if (hoverTitle)
        return {*hoverTitle, SecondRow::Kind::next};
    if (!shown.isGap) {
        // `nextLine` yields an empty text and falls through, so the kind chosen here is only ever
        // between translation and romanization.
        if (const QString text = below(shown.lineIndex, lines, romanized, second); !text.isEmpty())
            return {text, second == SecondLine::translation ? SecondRow::Kind::translation : SecondRow::Kind::romanization};
    }
    return {shown.next.value_or(QStringLiteral(" ")), SecondRow::Kind::next};
}

QList<CardRow> withLinesBelow(QList<CardRow> rows, const LyricLines& lines, const QStringList& romanized, SecondLine second)
{
    for (CardRow& row : rows) {
        // A row of dots is left exactly as it came.
        if (row.kind == CardRow::Kind::dots)
            continue;
        row.below = below(row.index, lines, romanized, second);
        row.belowTranslated = second == SecondLine::translation && !row.below.isEmpty();
    }
    return rows;
}

bool carriesLinesBelow(const LyricLines& lines, const QStringList& romanized, SecondLine second)
{
    switch (second) {
    case SecondLine::romanization:
        // A list holding only empty entries counts as no romanization, as an empty list does.
        return std::any_of(romanized.begin(), romanized.end(), [](const QString& line) { return !line.isEmpty(); });
    case SecondLine::translation:
        return std::any_of(lines.begin(), lines.end(), [](const LyricLine& line) { return !line.translation.isEmpty(); });
    case SecondLine::nextLine: return false;
    }
    return false;
}
