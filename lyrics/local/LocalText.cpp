/*
 * Looks for a track's .txt file beside the audio file and then in the given folders. places() sets
 * the order, which exists() and read() both follow.
 */
#include "LocalText.h"

#include "LocalLyricsNames.h"
#include "LrcFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace LocalText {

QList<QByteArray> places(const TrackInfo& track, const QStringList& folders)
{
    QList<QByteArray> paths;
    if (track.localPath)
        paths.append(LocalLyricsNames::besideAs(*track.localPath, ".txt"));
    const QStringList names = LocalLyricsNames::folderFileNames(track.name, track.artist, u".txt");
    for (const QString& folder : folders) {
        for (const QString& name : names)
            paths.append(QFile::encodeName(folder + u'/' + name));
    }
    return paths;
}

bool exists(const TrackInfo& track, const QStringList& folders)
{
    const QList<QByteArray> paths = places(track, folders);
    // Tests for a file without reading it, so read() may still return nothing after this was true.
    return std::any_of(paths.begin(), paths.end(), [](const QByteArray& path) { return QFileInfo(QFile::decodeName(path)).isFile(); });
}

std::optional<QString> read(const TrackInfo& track, const QStringList& folders)
{
    for (const QByteArray& path : places(track, folders)) {
        // A file that gives no text does not end the search; the next place is tried.
        if (std::optional<QString> text = LrcFile::readText(path))
            return text;
    }
    return std::nullopt;
}

} // namespace LocalText
