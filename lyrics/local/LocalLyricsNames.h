#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// How lyrics files beside the music and in the lyrics folders are named.
namespace LocalLyricsNames {

// name with the characters a file name cannot hold on common file systems ("/", "\", ":",
// "*", "?", "\"", "<", ">", "|" and control characters) replaced by "_", so a title never
// leads out of its folder.
QString fileNameSafe(const QString& name);

// "Artist - Title.lrc" as the track has them, then with the title and artist cleaned as the
// lyrics service cleans them, without repeats; none when the title or the artist is empty.
// `extension` names the other files kept so (".txt").
QStringList folderFileNames(const QString& title, const QString& artist, QStringView extension = u".lrc");

// The audio file's path with its extension replaced by `extension` ("a/song.flac" → "a/song.txt").
QByteArray besideAs(const QByteArray& audioPath, QByteArrayView extension);

// The same with ".lrc" ("a/song.flac" → "a/song.lrc").
inline QByteArray lrcBeside(const QByteArray& audioPath)
{
    return besideAs(audioPath, ".lrc");
}

// entry is base followed by ".lrc" in any case (".LRC", ".Lrc"); base must match exactly.
bool isLrcFor(QByteArrayView entry, QByteArrayView base);

} // namespace LocalLyricsNames
