#pragma once

#include "TrackInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The words of a song the user keeps as plain text, to sync by hand: "song.txt" beside the audio
// file, then "Artist - Title.txt" in each lyrics folder, named as the .lrc files the lookup reads
// there (LocalLyricsNames).
namespace LocalText {

// Where such a file may be, in order.
QList<QByteArray> places(const TrackInfo& track, const QStringList& folders);

// Whether one of the places holds a file, without reading it.
bool exists(const TrackInfo& track, const QStringList& folders);

// The text of the first place that reads (LrcFile::readText: a file that cannot be read is skipped
// with a log line); absent when none does.
std::optional<QString> read(const TrackInfo& track, const QStringList& folders);

} // namespace LocalText
