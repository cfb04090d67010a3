/*
 * Turns taps made during playback into line start times. fromPlain() or fromLines() fills the
 * sheet; stamp() and markGap() then write through time(), which saves each line it changes in a
 * Stamp, and takeBack() undoes those from the newest. Stamps are held to floorAbove(), and nudges
 * to ceilingBelow() as well, so that timed lines stay in order. timedLines() gives the result.
 */
#include "TapSync.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The line at `start` instead, with its words and end moved along.
LyricLine movedTo(LyricLine line, double start)
{
    // Words and end move by the same difference, so their distances from the start are kept:
    // moving a line from 10 to 12 takes a word at 10.5 to 12.5.
    const double by = start - line.start;
    for (LyricWord& word : line.words)
        word.start += by;
    if (line.end)
        *line.end += by;
    line.start = start;
    return line;
}

} // namespace

TapSync TapSync::fromPlain(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\n\\v\\f\\r\\x{0085}\\x{2028}\\x{2029}]"));
    TapSync sheet;
    for (const QString& written : text.split(lineBreak)) {
        QString trimmed = written.trimmed();
        // trimmed() does not count a byte order mark as a blank, so it is cut off by itself, and
        // blanks behind it are trimmed afterwards.
        if (trimmed.startsWith(QChar(0xFEFF)))
            trimmed = trimmed.sliced(1).trimmed();
        if (trimmed.isEmpty())
            continue;
        LyricLine line;
        line.text = trimmed;
        sheet.m_lines.append({line, false});
    }
    return sheet;
}

TapSync TapSync::fromLines(const LyricLines& lines)
{
    TapSync sheet;
    for (const LyricLine& line : lines)
        sheet.m_lines.append({line, true});
    return sheet;
}

int TapSync::timedCount() const
{
    return int(std::count_if(m_lines.begin(), m_lines.end(), [](const Line& l) { return l.timed; }));
}

void TapSync::select(int index)
{
    m_selected = std::clamp(index, 0, int(m_lines.size()));
}

int TapSync::lineAfter(double position) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        // An untimed line ends the search even when later lines are timed: with starts 10, none
        // and 30, position 20 gives index 1.
        if (!m_lines[i].timed || m_lines[i].line.start > position)
            return i;
    }
    return int(m_lines.size());
}

double TapSync::floorAbove(int index) const
{
    // The nearest timed line is enough, as timed starts do not decrease down the sheet. The index
    // may be size(), when every line is behind.
    for (int i = std::min(index, int(m_lines.size())) - 1; i >= 0; --i) {
        if (m_lines[i].timed)
            return m_lines[i].line.start;
    }
    return 0;
}

std::optional<double> TapSync::ceilingBelow(int index) const
{
    for (int i = index + 1; i < m_lines.size(); ++i) {
        if (m_lines[i].timed)
            return m_lines[i].line.start;
    }
    return std::nullopt;
}

void TapSync::time(int index, double at, Stamp& stamp)
{
    // The copy must be taken before the line changes, since takeBack() puts it back whole.
    stamp.before.append({index, m_lines[index]});
    m_lines[index].line = movedTo(m_lines[index].line, at);
    m_lines[index].timed = true;
    for (int i = index + 1; i < m_lines.size(); ++i) {
        // Only strictly earlier lines lose their time: a stamp at 12 untimes a later line at 10
        // but keeps one at 12. Their old starts stay stored, unused while untimed.
        if (m_lines[i].timed && m_lines[i].line.start < at) {
            stamp.before.append({i, m_lines[i]});
            m_lines[i].timed = false;
        }
    }
}

bool TapSync::stamp(double position, double reaction)
{
    if (finished())
        return false;
    // With position 10 and reaction 0.25 the stamp lands at 9.75, or at 9.9 if the timed line
    // above starts there.
    Stamp stamp{m_selected, std::max(position - reaction, floorAbove(m_selected)), false, {}};
    time(m_selected, stamp.at, stamp);
    m_stamps.append(stamp);
    ++m_selected;
    return true;
}

void TapSync::markGap(double position, double reaction)
{
    Stamp stamp{m_selected, std::max(position - reaction, floorAbove(m_selected)), true, {}};
    // Inserting pushes later lines down by one, so indexes in older stamps fit again only once
    // this gap is gone; undoing from the newest ensures that.
    m_lines.insert(m_selected, Line{});
    time(m_selected, stamp.at, stamp);
    // The gap was not there before: only the lines it untimed come back when it goes.
    stamp.before.removeFirst();
    m_stamps.append(stamp);
    ++m_selected;
}

std::optional<double> TapSync::takeBack()
{
    if (m_stamps.isEmpty())
        return std::nullopt;
    const Stamp stamp = m_stamps.takeLast();
    // Restored before the gap is removed, because the saved indexes count the gap as a line.
    for (const auto& [index, line] : stamp.before)
        m_lines[index] = line;
    if (stamp.added)
        m_lines.removeAt(stamp.index);
    m_selected = stamp.index;
    return stamp.at;
}

bool TapSync::canNudge() const
{
    return !finished() && m_lines[m_selected].timed;
}

bool TapSync::nudge(double seconds)
{
    if (!canNudge())
        return false;
    Line& line = m_lines[m_selected];
    // Between neighbours at 10 and 12, a line at 11 nudged by 5 stops at 12. A nudge that ends
    // where it began reports false.
    double start = std::max(line.line.start + seconds, floorAbove(m_selected));
    if (const std::optional<double> ceiling = ceilingBelow(m_selected))
        start = std::min(start, *ceiling);
    if (start == line.line.start)
        return false;
    line.line = movedTo(line.line, start);
    return true;
}

void TapSync::shift(double seconds)
{
    for (Line& line : m_lines)
        line.line = movedTo(line.line, line.line.start + seconds);
    // The saved copies move too; otherwise takeBack() would bring back times from before the
    // shift.
    for (Stamp& stamp : m_stamps) {
        stamp.at += seconds;
        for (auto& [index, line] : stamp.before)
            line.line = movedTo(line.line, line.line.start + seconds);
    }
}

LyricLines TapSync::timedLines() const
{
    LyricLines timed;
    for (const Line& line : m_lines) {
        if (!line.timed)
            continue;
        LyricLine l = line.line;
        l.index = int(timed.size());
        timed.append(l);
    }
    return timed;
}

double TapSync::playFrom(double lead) const
{
    double start = 0;
    if (!finished() && m_lines[m_selected].timed)
        start = m_lines[m_selected].line.start;
    else
        start = floorAbove(m_selected);
    return std::max(start - lead, 0.0);
}
