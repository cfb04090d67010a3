#pragma once

#include "LyricLine.h"

#include <QString>
#include <optional>

namespace LyricsParser {

// LRC text with [mm:ss.xx] line tags and an optional [offset:±ms] tag. The texts that share a
// time are one line, as bilingual LRC writes a translation: the first is its text, the second
// its translation, a third and later ones join the translation after " / "; empty texts and
// repeats add nothing. Never fails: what cannot be read is skipped.
LyricLines parseLRC(const QString& text);

// The seconds parseLRC moves every line of text earlier: the value of its last [offset:±ms]
// tag; 0 without one.
double lrcOffset(const QString& text);

// The structured per-word "lyricsfile" text (a small YAML subset).
LyricLines parseLyricsfile(const QString& text);

// The value of "key:" at the start of line, unquoted; absent when line has no such key.
std::optional<QString> keyValue(QStringView line, QStringView key);

} // namespace LyricsParser
