#pragma once

#include "LyricFrame.h"
#include "LyricLine.h"
#include "OverlaySettings.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the lyric views show of a song in the chosen romanization. `romanized` holds one entry per
// line, empty for a line that needs none, or is empty while the romanization is on its way; a
// line without one always shows as written.

// The lines with the text the views show: in `instead` a line's romanization takes its text's
// place. The times stay: the sweep follows the written line's timing.
LyricLines shownLines(const LyricLines& lines, const QStringList& romanized, RomanizationMode mode);

// The frame with the shown text of its line and of the next line with text, from shownLines.
LyricFrame shownFrame(LyricFrame frame, const LyricLines& shown);
