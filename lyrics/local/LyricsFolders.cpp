/*
 * Turns the lyrics folder setting into absolute paths, and wraps either a fixed list or that
 * setting in a Source whose function runs anew at each call.
 */
#include "LyricsFolders.h"

#include <QDir>

namespace LyricsFolders {

QStringList fromSetting(const QStringList& entries, const QString& home)
{
    QStringList folders;
    for (QString entry : entries) {
        entry = entry.trimmed();
        // With home "/home/me", "~/Music" becomes "/home/me/Music"; "~other/Music" is not expanded
        // and is dropped below.
        if (entry == u"~" || entry.startsWith(u"~/"))
            entry = home + entry.sliced(1);
        if (entry.startsWith(u'/'))
            folders.append(entry);
    }
    return folders;
}

QStringList configured(const OverlaySettings& settings)
{
    return fromSetting(settings.lyricsFolders(), QDir::homePath());
}

Source::Source(QStringList folders)
    : m_folders([folders = std::move(folders)] { return folders; })
{
}

Source::Source(std::function<QStringList()> folders)
    : m_folders(std::move(folders))
{
}

Source following(const OverlaySettings& settings)
{
    return Source(std::function<QStringList()>([&settings] { return configured(settings); }));
}

} // namespace LyricsFolders
