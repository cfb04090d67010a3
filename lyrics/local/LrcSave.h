#pragma once

#include "TrackInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Saving lyrics as an .lrc file where the local lookup (localLyrics) finds it first.
namespace LrcSave {

// The suggested place: beside the song, under the .lrc name the lookup reads first, when the
// track is a local file and besideUsable (its folder takes a new file and its path has a name Qt
// can write); else the first lyrics folder as "Artist - Title.lrc", the first name the lookup
// reads there. Absent when neither applies (a stream without a title or artist, no folders).
std::optional<QByteArray> place(const TrackInfo& track, const QStringList& folders, bool besideUsable);

// place() with the file system asked whether the song's folder is writable.
std::optional<QByteArray> defaultPath(const TrackInfo& track, const QStringList& folders);

struct Outcome {
    enum class Kind { saved, exists, failed };
    Kind kind = Kind::saved;
    QString reason; // for failed: why, as the user reads it, in the user's language

    bool operator==(const Outcome&) const = default;
};

// Writes text as UTF-8 to path: to a temporary file that then replaces it (QSaveFile), making
// the folder when it is missing. An existing file is replaced only when replace is true, else the
// outcome is exists and nothing is written.
Outcome write(const QByteArray& path, const QString& text, bool replace);

} // namespace LrcSave
