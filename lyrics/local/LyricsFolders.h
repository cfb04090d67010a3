#pragma once

#include "OverlaySettings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// The "lyricsFolders" setting: folders of "Artist - Title.lrc" files, searched in order.
namespace LyricsFolders {

// The folders the setting names: "~" and "~/…" start in home; entries that are not absolute
// then are dropped.
QStringList fromSetting(const QStringList& entries, const QString& home);

// The folders of the user's settings.
QStringList configured(const OverlaySettings& settings);

// The folders a lookup searches, asked for at each lookup, so a change of the setting counts
// from the next one on. A list of folders is a source that always gives those.
class Source {
public:
    Source(QStringList folders = {});
    Source(std::initializer_list<QString> folders)
        : Source(QStringList(folders))
    {
    }
    QStringList operator()() const { return m_folders(); }

private:
    friend Source following(const OverlaySettings& settings);
    explicit Source(std::function<QStringList()> folders);

    std::function<QStringList()> m_folders;
};

// configured(settings) at each call; the settings must outlive it.
Source following(const OverlaySettings& settings);

} // namespace LyricsFolders
