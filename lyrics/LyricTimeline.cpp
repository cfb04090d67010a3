/*
 * Maps a playback position to what the overlay shows, and tells when that will next change. Both
 * frame and nextChange find the current line by binary search and judge trailing gaps with the
 * same helpers, so a timer set from one agrees with the other. A line's slot runs from its start
 * to nextStart; within it the line is sung, held briefly and, if the rest is long enough, followed
 * by a gap. Lists must be sorted by start.
 */
#include "LyricTimeline.h"

#include "Characters.h"
#include "Clamp.h"
#include "WordCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LyricTimeline {
namespace {

constexpr double minimumSlot = 4;       // every last line gets at least this long
constexpr double trailingGapHold = 1.5; // a sung line stays this long past its singing end

// Position of the current line: the last line whose start is reached by t + lead, or -1.
int currentLine(const LyricLines& lines, double t, double lead)
{
    // With starts 10 and 20 and a lead of 0.22, t = 9.8 reaches 10.02: one line is past, so the
    // result is 0.
    const double reach = t + lead;
    const auto past = std::partition_point(lines.begin(), lines.end(),
                                           [reach](const LyricLine& line) { return reach >= line.start; });
    return int(past - lines.begin()) - 1;
}

// A gap needs more than 6 s after a given end, but more than 8 s after an estimated one.
double gapThreshold(const LyricLine& line) { return line.end ? 6 : 8; }

bool hasTrailingGap(const LyricLine& line, double next, double end)
{
    return !line.text.isEmpty() && next - end > gapThreshold(line);
}

} // namespace

double nextStart(const LyricLines& lines, int i, double d)
{
    if (i + 1 < lines.size())
        return lines[i + 1].start;
    // A last line starting at 100 ends its slot at 180 when d is 180, and at 104 when d is 0 or
    // too small.
    const double s = lines[i].start;
    return d > s + minimumSlot ? d : s + minimumSlot;
}

double singingEnd(const LyricLine& line, int characters)
{
    if (line.end)
        return *line.end;
    // The estimate passes its 4 s minimum from 17 characters on; 40 characters give 2 + 4.8 = 6.8
    // s.
    return line.start + std::max(4.0, 2 + 0.12 * characters);
}

std::optional<QString> nextText(const LyricLines& lines, int i)
{
    for (qsizetype j = std::max(i + 1, 0); j < lines.size(); ++j) {
        if (!lines[j].text.isEmpty())
            return lines[j].text;
    }
    return std::nullopt;
}

LyricFrame frame(const LyricLines& lines, double t, double d, double lead)
{
    LyricFrame f;
    if (lines.isEmpty())
        return f;

    const int i = currentLine(lines, t, lead);
    if (i < 0) {
        const double s0 = lines.front().start;
        f.id = -1;
        // A first line at 0 leaves no intro to measure, so it counts as complete and nothing is
        // divided by zero.
        f.gapProgress = s0 > 0 ? clamp01(t / s0) : 1;
        f.gapRemaining = s0 - t;
        f.gapLength = s0;
        f.next = nextText(lines, -1);
        return f;
    }

    const LyricLine& line = lines[i];
    const double s = line.start;
    const double n = nextStart(lines, i, d);
    f.id = i;
    f.lineIndex = i;
    f.next = nextText(lines, i);

    if (line.text.isEmpty()) {
        f.gapLength = n - s;
        // During the lead t is still before s, and the clamp holds progress at 0. The 0.1 keeps
        // the divisor from getting close to zero in a tiny slot.
        f.gapProgress = clamp01((t - s) / std::max(n - s, 0.1));
        f.gapRemaining = n - t;
        return f;
    }

    const int characters = characterCount(line.text);
    const double e = singingEnd(line, characters);
    if (hasTrailingGap(line, n, e) && t > e + trailingGapHold) {
        f.id = i + LyricFrame::trailingGapIdOffset;
        // The gap is measured from the end of the hold: a line ending at 14 with the next at 25
        // holds until 15.5, leaving 9.5 s, half gone at 20.25.
        f.gapLength = n - e - trailingGapHold;
        f.gapProgress = clamp01((t - e - trailingGapHold) / std::max(f.gapLength, 0.1));
        f.gapRemaining = n - t;
        return f;
    }

    f.text = line.text;
    f.isGap = false;
    // The finest timing present wins: word starts, then the line's end, then an estimate from its
    // length.
    if (!line.words.isEmpty()) {
        f.progress = WordCurve::progress(line, t, n);
    } else if (line.end) {
        f.progress = clamp01((t - s) / std::max(*line.end - s, 0.1));
    } else {
        // 20 characters take 2.5 s, but at most 90% of the slot, so in a 2 s slot the sweep is
        // done after 1.8 s.
        const double estimate = std::min(1 + 0.075 * characters, 0.9 * (n - s));
        f.progress = clamp01((t - s) / std::max(estimate, 0.1));
    }
    return f;
}

std::optional<double> nextChange(const LyricLines& lines, double t, double d, double lead)
{
    if (lines.isEmpty())
        return std::nullopt;

    const int i = currentLine(lines, t, lead);
    std::optional<double> candidate;
    for (qsizetype j = i + 1; j < lines.size(); ++j) {
        // Tested in the form that is returned, so the result lies after t even where rounding
        // makes t + lead and start - lead disagree.
        if (lines[j].start - lead > t) {
            candidate = lines[j].start - lead;
            break;
        }
    }

    if (i >= 0 && !lines[i].text.isEmpty()) {
        const LyricLine& line = lines[i];
        const double e = singingEnd(line, characterCount(line.text));
        if (hasTrailingGap(line, nextStart(lines, i, d), e)) {
            const double held = e + trailingGapHold;
            // One representable value later, so a timer firing here already sees the gap.
            const double g = std::isinf(held) ? held : std::nextafter(held, std::numeric_limits<double>::infinity());
            // Once t has reached g the gap is already showing, and only the next line's start
            // remains. The last line has no such start, so g stands alone.
            if (t < g)
                return candidate ? std::min(g, *candidate) : g;
        }
    }
    return candidate;
}

} // namespace LyricTimeline
