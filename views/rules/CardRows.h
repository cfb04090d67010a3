#pragma once

#include <LyricFrame.h>
#include <LyricLine.h>

#include <QList>
#include <QString>

// The rows of the card's lyric list: a few sung lines above the current one, a few to come below,
// and a dots row in a gap. A line keeps its row id as it moves from future to current to past, so
// the list can animate the move; each gap has a dots id of its own.
struct CardRow {
    enum class Kind { past, current, future, dots };

    QString id;     // "l" + line index, or "dots-" + frame id
    int index = -1; // the line's index; -1 for dots
    QString text;
    Kind kind = Kind::dots;
    int distance = 0; // lines away from the current line or the gap
    QString below;    // a smaller line under the text: its romanization or its translation
    bool belowTranslated = false; // below is the translation: never swept, at full strength while sung

    bool operator==(const CardRow&) const = default;
};

// How many rows fit in a list `height` points high at text scale s, and how they split around
// the current line. Rows that carry a smaller line below their text (`withLinesBelow`) are
// counted at their full height.
struct CardBudget {
    int visible = 3;
    int before = 1;
    int after = 1;

    bool operator==(const CardBudget&) const = default;

    static CardBudget of(double height, double s, bool withLinesBelow);
};

// The lines with text, in order: empty lines are gaps, never rows.
LyricLines sungLines(const LyricLines& lines);

QList<CardRow> cardRows(const LyricLines& sung, const LyricFrame& frame, int before, int after);

// How strongly a row's text shows: past 0.3, future fading with distance down to 0.22.
double cardRowOpacity(CardRow::Kind kind, int distance);

// Where the list's top and bottom fades end and start, as shares of its height.
struct CardEdges {
    double topOpaque = 0;
    double bottomOpaque = 1;

    bool operator==(const CardEdges&) const = default;
};
CardEdges cardEdges(double height, double s);

// How much a row whose middle is `y` points into a list `height` high shows at the list's edges:
// rising over the top fade, falling over the bottom fade, 1 between them.
double cardEdgeAlpha(double y, double height, double s);
