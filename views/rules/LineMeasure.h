#pragma once

#include "LyricLook.h"

#include <LyricLine.h>

#include <QString>

// Widths of lyric text in the lyrics' face of a look, with the room its outline and shadow take at
// both ends, as the sweep line typesets it. Both measurements are memoised, so calling them on
// every evaluation costs a lookup: widest() per song, size and look, width() for the last text
// only. Main thread only.
namespace LineMeasure {

// The room the widest non-empty line needs: its width rounded up, plus 8 and the look's reach at
// both ends. `song` names the list (callers pass the track id). The memo empties itself when it
// reaches 65 entries.
double widest(const LyricLines& lines, const QString& song, double size, const LyricLook& look = {});

// The room one text needs: its width rounded up, plus 2 and the look's reach at both ends.
double width(const QString& text, double size, const LyricLook& look = {});

// Empties both memos.
void clearForTests();

// The number of songs and sizes remembered by widest().
int cachedEntries();

} // namespace LineMeasure
