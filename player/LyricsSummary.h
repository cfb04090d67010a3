#pragma once

#include "LyricsState.h"

#include <QString>

// A short text of the lyrics state for the diagnostics log: the case name, and for synced lyrics
// the line count with ",words" when they are word-timed, e.g. "synced(42,words)".
QString lyricsSummary(const LyricsState& lyrics);
