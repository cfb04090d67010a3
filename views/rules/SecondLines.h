#pragma once

#include "CardRows.h"
#include "LyricFrame.h"
#include "LyricLine.h"
#include "OverlaySettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the second line shows, once shownSecondLine (ShownSecondLine.h) has decided which: the
// bar's second row, and the smaller line under the card's rows. `lines` are the song's lines as
// shown, with their translations; `romanized` holds one entry per line, empty for a line that
// needs none, or is empty while the romanization is on its way.

// The bar's second row: the title while hovered over a track (`hoverTitle`); else the current
// line's romanization, lit with the line's progress, or its translation, at full strength and
// unlit, while the line has the one `second` asks for; otherwise the next line as shown (a space
// when there is none).
struct SecondRow {
    enum class Kind { next, romanization, translation };

    QString text = QStringLiteral(" ");
    Kind kind = Kind::next;

    bool sweeps() const { return kind == Kind::romanization; }
    bool operator==(const SecondRow&) const = default;
};
SecondRow secondRow(const LyricFrame& shown, const LyricLines& lines, const QStringList& romanized, SecondLine second,
                    const std::optional<QString>& hoverTitle);

// Each row of a line that has the romanization or translation `second` asks for carries it as the
// row's `below`; the next line puts nothing below.
QList<CardRow> withLinesBelow(QList<CardRow> rows, const LyricLines& lines, const QStringList& romanized, SecondLine second);

// Whether some row of the song carries a line below it: the card's budget counts rows taller then.
bool carriesLinesBelow(const LyricLines& lines, const QStringList& romanized, SecondLine second);
