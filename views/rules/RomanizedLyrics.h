#pragma once

#include "CardRows.h"
#include "LyricFrame.h"
#include "LyricLine.h"
#include "OverlaySettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the lyric views show of a song in the chosen romanization. `romanized` holds one entry per
// line, empty for a line that needs none, or is empty while the romanization is on its way; a
// line without one always shows as written.

// The lines with the text the views show: in `instead` a line's romanization takes its text's
// place. The times stay: the sweep follows the written line's timing.
LyricLines shownLines(const LyricLines& lines, const QStringList& romanized, RomanizationMode mode);

// The frame with the shown text of its line and of the next line with text, from shownLines.
LyricFrame shownFrame(LyricFrame frame, const LyricLines& shown);

// The bar's second row: the title while hovered over a track (`hoverTitle`); in `belowEachLine`
// the current line's romanization, lit with the line's progress, while it has one; otherwise
// the next line as shown (a space when there is none).
struct SecondRow {
    QString text = QStringLiteral(" ");
    bool sweeps = false;

    bool operator==(const SecondRow&) const = default;
};
SecondRow secondRow(const LyricFrame& shown, const QStringList& romanized, RomanizationMode mode,
                    const std::optional<QString>& hoverTitle);

// In `belowEachLine` each row of a line with a romanization carries it as the row's `below`.
QList<CardRow> withRomanizedBelow(QList<CardRow> rows, const QStringList& romanized, RomanizationMode mode);

// Whether the song's card rows carry a romanization below them: the budget counts them taller.
bool carriesRomanizedBelow(const QStringList& romanized, RomanizationMode mode);
