/*
 * Turns the stored setting into absolute folder paths; the home folder is a parameter, so parsing
 * does not look it up.
 */
#include "LyricsFolders.h"

#include <QDir>

namespace LyricsFolders {

QStringList fromSetting(const std::optional<QVariant>& value, const QString& home)
{
    if (!value)
        return {home + QStringLiteral("/.lyrics")};
    const QStringList entries = value->typeId() == QMetaType::QStringList ? value->toStringList() : QStringList{value->toString()};
    QStringList folders;
    for (QString entry : entries) {
        entry = entry.trimmed();
        // With home "/home/a", "~/Music" becomes "/home/a/Music"; "~bob/x" is not expanded and
        // fails the check below.
        if (entry == u"~" || entry.startsWith(u"~/"))
            entry = home + entry.sliced(1);
        if (entry.startsWith(u'/'))
            folders.append(entry);
    }
    return folders;
}

QStringList configured(const SettingsStore& settings)
{
    return fromSetting(settings.value(settingKey), QDir::homePath());
}

} // namespace LyricsFolders
