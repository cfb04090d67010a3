#pragma once

#include "LyricLine.h"

#include <QList>
#include <QString>

#include <optional>

// Lyrics synced by hand as the song plays: the lines in the order they are sung, each with the
// start it was stamped at (or had, when synced lyrics are timed again), the line the next stamp
// goes to, and the stamps that can be taken back. Times are where the lyrics are, the player's
// position with the offsets the lines are shown with. The timed lines never go back in time from
// one line to the next, so they are lyrics as they stand (timedLines). A plain value: every
// change is arithmetic on the sheet.
class TapSync {
public:
    struct Line {
        LyricLine line;     // text, translation, words and end as they came; its start once timed
        bool timed = false;

        bool operator==(const Line&) const = default;
    };

    // Plain lyrics: the text split into lines as written, each without the blanks around it;
    // blank lines are left out, as a verse's end is no line to stamp. No line is timed.
    static TapSync fromPlain(const QString& text);
    // Synced lines to time again: each timed as it is; empty ones (instrumental gaps) are lines too.
    static TapSync fromLines(const LyricLines& lines);

    const QList<Line>& lines() const { return m_lines; }
    qsizetype size() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // The line the next stamp goes to; size() once every line is behind.
    int selected() const { return m_selected; }
    bool finished() const { return m_selected >= m_lines.size(); }
    int timedCount() const;

    // Selects a line, within [0, size()].
    void select(int index);
    // The first line that starts after `position`, or the first untimed line before it; size()
    // when there is none: where timing again goes on from in the middle of a song.
    int lineAfter(double position) const;

    // Stamps the selected line at `position` less `reaction`, never before 0 nor before the timed
    // line above it, and selects the next line. A line below it timed before the stamp loses its
    // time: it is stamped again as the song goes on. Word times and the end move with the line.
    // False when every line is behind.
    bool stamp(double position, double reaction);
    // Stamps an instrumental gap: an empty line before the selected one, stamped as stamp() does.
    // The selected line stays the next to stamp.
    void markGap(double position, double reaction);
    // Takes the last stamp back: its line is again as it was before (and so are the lines the
    // stamp took the time of), and is selected again; a gap stamped with markGap goes. The time
    // of the stamp taken back; absent when there was none to take.
    std::optional<double> takeBack();
    bool canTakeBack() const { return !m_stamps.isEmpty(); }
    // Moves the selected line by `seconds`, as far as the timed lines around it let it go. False
    // when it is not timed or cannot move.
    bool nudge(double seconds);
    bool canNudge() const;
    // Every line, and every stamp that can be taken back, `seconds` later: the same times where the
    // lyrics are shown with another offset.
    void shift(double seconds);

    // The timed lines as synced lyrics, indexed in order.
    LyricLines timedLines() const;
    // Where playing from the selected line starts: `lead` seconds before its start, or before the
    // nearest timed line above it when it has none yet; never before 0.
    double playFrom(double lead) const;

    bool operator==(const TapSync&) const = default;

private:
    // One stamp: where it went, the lines as they were before it, and whether it added its line.
    struct Stamp {
        int index = 0;
        double at = 0;
        bool added = false;
        QList<std::pair<int, Line>> before;

        bool operator==(const Stamp&) const = default;
    };

    // Times line `index` at `at` (already kept after the line above), untiming the later lines
    // timed before it; the lines as they were go into `stamp`.
    void time(int index, double at, Stamp& stamp);
    // The latest start of a timed line above `index`; 0 when there is none.
    double floorAbove(int index) const;
    std::optional<double> ceilingBelow(int index) const;

    QList<Line> m_lines;
    int m_selected = 0;
    QList<Stamp> m_stamps;
};
