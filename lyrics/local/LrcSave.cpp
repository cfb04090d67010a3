/*
 * Chooses the path for a song's .lrc file and writes the text there. defaultPath asks the file
 * system whether the song's own folder can be written and passes the answer to place, which only
 * builds a name. write takes the path its caller settled on. Paths travel as bytes and become text
 * only for Qt's file classes, so defaultPath and write first check that this conversion loses
 * nothing.
 */
#include "LrcSave.h"

#include "LocalLyricsNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace LrcSave {
namespace {

// Qt names files by text: a path whose bytes are not UTF-8 would be written under another name.
bool qtCanName(const QByteArray& path)
{
    return QFile::encodeName(QFile::decodeName(path)) == path;
}

} // namespace

std::optional<QByteArray> place(const TrackInfo& track, const QStringList& folders, bool besideUsable)
{
    if (track.localPath && besideUsable)
        return LocalLyricsNames::lrcBeside(*track.localPath);
    const QStringList names = LocalLyricsNames::folderFileNames(track.name, track.artist);
    if (folders.isEmpty() || names.isEmpty())
        return std::nullopt;
    return QFile::encodeName(folders.constFirst() + u'/' + names.constFirst());
}

std::optional<QByteArray> defaultPath(const TrackInfo& track, const QStringList& folders)
{
    bool besideUsable = false;
    if (track.localPath) {
        const QByteArray beside = LocalLyricsNames::lrcBeside(*track.localPath);
        const qsizetype slash = beside.lastIndexOf('/');
        // A bare "song.lrc" has no slash and lies in the current folder. "/song.lrc" has its slash
        // at 0, where first(0) would give an empty name instead of the root.
        const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : beside.first(slash);
        besideUsable = qtCanName(beside) && ::access(folder.constData(), W_OK | X_OK) == 0;
    }
    return place(track, folders, besideUsable);
}

Outcome write(const QByteArray& path, const QString& text, bool replace)
{
    if (!qtCanName(path))
        return {Outcome::Kind::failed, QCoreApplication::translate("LrcSave", "the file name is not UTF-8")};
    const QString name = QFile::decodeName(path);
    const QFileInfo info(name);
    // Asked before the folder check, so without replace a folder at this path gives exists too.
    if (info.exists() && !replace)
        return {Outcome::Kind::exists, {}};
    if (info.isDir())
        return {Outcome::Kind::failed, QCoreApplication::translate("LrcSave", "%1 is a folder").arg(name)};
    if (!QDir().mkpath(info.absolutePath()))
        return {Outcome::Kind::failed, QCoreApplication::translate("LrcSave", "cannot make the folder %1").arg(info.absolutePath())};
    QSaveFile file(name);
    const QByteArray bytes = text.toUtf8();
    // The order counts: commit puts the temporary file in place of the old one, so after a failed
    // or short write it is not reached and the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {Outcome::Kind::failed, QCoreApplication::translate("LrcSave", "cannot write %1: %2").arg(name, file.errorString())};
    return {};
}

} // namespace LrcSave
