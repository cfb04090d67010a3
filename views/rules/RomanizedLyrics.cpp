/*
 * Merges a song's romanization into what the views show. In `instead` mode shownLines swaps the
 * texts and shownFrame copies the result into a frame; in `belowEachLine` the lines stay as
 * written, and secondRow and withRomanizedBelow put the romanization in a row of its own. Lookups
 * use QStringList::value, which gives an empty string out of range, so a list that is short or
 * empty leaves the written text in place.
 */
#include "RomanizedLyrics.h"

#include <algorithm>

LyricLines shownLines(const LyricLines& lines, const QStringList& romanized, RomanizationMode mode)
{
    if (mode != RomanizationMode::instead || romanized.isEmpty())
        return lines;
    LyricLines shown = lines;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString& latin = romanized.value(i);
        if (!latin.isEmpty())
            shown[i].text = latin;
    }
    return shown;
}

LyricFrame shownFrame(LyricFrame frame, const LyricLines& shown)
{
    if (!frame.isGap && frame.lineIndex >= 0 && frame.lineIndex < shown.size())
        frame.text = shown[frame.lineIndex].text;
    if (frame.next) {
        // A negative lineIndex starts the search at 0. Lines with empty text are skipped, and when
        // none with text follows, the frame keeps the next text it came with.
        for (qsizetype j = std::max(frame.lineIndex + 1, 0); j < shown.size(); ++j) {
            if (!shown[j].text.isEmpty()) {
                frame.next = shown[j].text;
                break;
            }
        }
    }
    return frame;
}

SecondRow secondRow(const LyricFrame& shown, const QStringList& romanized, RomanizationMode mode,
                    const std::optional<QString>& hoverTitle)
{
    if (hoverTitle)
        return {*hoverTitle, false};
    if (mode == RomanizationMode::belowEachLine && !shown.isGap) {
        const QString latin = romanized.value(shown.lineIndex);
        if (!latin.isEmpty())
            return {latin, true};
    }
    return {shown.next.value_or(QStringLiteral(" ")), false};
}

QList<CardRow> withRomanizedBelow(QList<CardRow> rows, const QStringList& romanized, RomanizationMode mode)
{
    if (mode != RomanizationMode::belowEachLine)
        return rows;
    for (CardRow& row : rows) {
        if (row.kind != CardRow::Kind::dots)
            row.below = romanized.value(row.index);
    }
    return rows;
}

bool carriesRomanizedBelow(const QStringList& romanized, RomanizationMode mode)
{
    return mode == RomanizationMode::belowEachLine
        && std::any_of(romanized.begin(), romanized.end(), [](const QString& line) { return !line.isEmpty(); });
}
