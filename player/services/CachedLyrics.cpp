#include "CachedLyrics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CachedLyrics {

Cleared clear(const QString& folder)
{
    Cleared cleared;
    if (folder.isEmpty())
        return cleared; // QDir would read the working folder
    // Record files only, never what a symbolic link points at.
    const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        QFile file(entry.filePath());
        const qint64 size = entry.size();
        if (file.remove()) {
            ++cleared.files;
            cleared.bytes += size;
        } else if (cleared.failure.isEmpty()) {
            cleared.failure = QStringLiteral("%1: %2").arg(entry.fileName(), file.errorString());
        }
    }
    return cleared;
}

} // namespace CachedLyrics
