#pragma once

#include "LyricLine.h"

#include <QByteArray>

// One lyric line as the JSON object the commands print:
// {"index","start","end","text","words":[{"start","charStart","charCount"}]}.
QByteArray lineJson(const LyricLine& line);
