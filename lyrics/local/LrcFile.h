#pragma once

#include "LyricLine.h"

#include <QByteArray>

#include <optional>

// .lrc files on disk, named by the bytes of their paths.
namespace LrcFile {

// The synced lines of the .lrc file at path. None when there is no such file, and none with one
// log line when it cannot be read, is no regular file, is larger than LyricsText::maxBytes or
// has no timed lines with words.
LyricLines read(const QByteArray& path);

// The decoded text of the file at path (LyricsText::decode); none as read() has none.
std::optional<QString> readText(const QByteArray& path);

// The .lrc beside an audio file: the same name with ".lrc", else with ".lrc" in another case
// (the first such name in byte order); absent when there is none.
std::optional<QByteArray> beside(const QByteArray& audioPath);

} // namespace LrcFile
