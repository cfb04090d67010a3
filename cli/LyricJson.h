#pragma once

#include "LyricLine.h"

#include <QByteArray>

// One lyric line as the JSON object the commands print:
// {"index","start","end","text","translation","words":[{"start","charStart","charCount"}]}, the
// translation null when the line has none.
QByteArray lineJson(const LyricLine& line);
