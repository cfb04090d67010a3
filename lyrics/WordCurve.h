#pragma once

#include "LyricLine.h"

// Maps a playback time to the fraction of a word-timed line that has been sung:
// a monotone cubic through one knot per word start and one at the end of the line.
namespace WordCurve {

// line.words must not be empty; nextStart is the start of the following line
// (or the end-of-track bound for the last line). Returns a value in [0, 1].
double progress(const LyricLine& line, double t, double nextStart);

} // namespace WordCurve
