#pragma once

#include <LyricLine.h>

#include <QString>

// Widths of lyric text in the medium overlay face (OverlayFont::medium), as the lyric views draw
// it. Both measurements are memoised, so calling them on every evaluation costs a lookup:
// widest() per song and size, width() for the last text only. Main thread only.
namespace LineMeasure {

// The room the widest non-empty line needs: its width rounded up, plus 8. `song` names the list
// (callers pass the track id). The memo empties itself when it reaches 65 entries.
double widest(const LyricLines& lines, const QString& song, double size);

// The room one text needs: its width rounded up, plus 2.
double width(const QString& text, double size);

// Empties both memos.
void clearForTests();

// The number of songs and sizes remembered by widest().
int cachedEntries();

} // namespace LineMeasure
