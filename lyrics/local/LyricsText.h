#pragma once

#include "LyricLine.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Lyrics text as users' files and tags hold it.
namespace LyricsText {

// Larger lyrics files and tag values are not read.
inline constexpr qint64 maxBytes = 1 << 20;

// The text of a lyrics file: UTF-16 or UTF-8 by their byte order mark, UTF-16 without one
// when the text starts with "[", else UTF-8 (an incomplete character at the end of a cut-off
// file is dropped), and Latin-1 when the bytes are not UTF-8.
QString decode(const QByteArray& bytes);

// The timed lines of the user's LRC text, with the word timing of its enhanced word tags
// (WordTags); none when no line has any words (a timed file with nothing to show is no lyrics).
LyricLines syncedLines(const QString& lrc);

// At least one line has word timing.
bool hasWordTiming(const LyricLines& lines);

// One entry of lyrics timed per entry, as ID3v2 SYLT frames hold them.
struct TimedText {
    double start = 0; // seconds
    QString text;
};

// The entries as lines sorted by start (ties in stored order), each text on one line with
// single spaces (simplified); none when no entry has any words.
LyricLines linesFromTimedText(const QList<TimedText>& entries);

} // namespace LyricsText
