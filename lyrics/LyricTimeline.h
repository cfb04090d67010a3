#pragma once

#include "LyricFrame.h"
#include "LyricLine.h"

#include <optional>

// What to show at a playback instant, and when that next changes. Every caller
// passes the same lead: a line becomes current this much before its start.
namespace LyricTimeline {

inline constexpr double standardLead = 0.22;

// t is the playback position with the sync offset added, d the track duration (0 when unknown).
LyricFrame frame(const LyricLines& lines, double t, double d, double lead);

// The next position after t at which frame() moves to another line or enters a trailing gap.
std::optional<double> nextChange(const LyricLines& lines, double t, double d, double lead);

// The text of the first line after position i whose text is not empty; i = -1 searches all.
std::optional<QString> nextText(const LyricLines& lines, int i);

// Start of the line after i, or the end-of-track bound for the last line.
double nextStart(const LyricLines& lines, int i, double d);

// Singing end of line i: its end when given, else an estimate from its length.
double singingEnd(const LyricLine& line, int characters);

} // namespace LyricTimeline
