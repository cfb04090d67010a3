/*
 * Starts the program at login through a desktop entry in the user's autostart folder. The file
 * itself is the state: isEnabled() reads it anew and setEnabled() writes or removes it, with
 * nothing cached between. A missing or unreadable file means off.
 */
#include "Autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Autostart {

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/tunewisp.desktop");
}

bool enablesLogin(const QString& desktopEntry)
{
    // Spaces around the '=' do not count.
    for (QStringView line : QStringView(desktopEntry).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        // Lines without a key before the '=' are passed over. "Hidden = TRUE" switches the entry
        // off, while the key's own case must match.
        if (equals > 0 && line.left(equals).trimmed() == u"Hidden" && line.mid(equals + 1).trimmed().compare(u"true", Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QString desktopEntry(const QString& executable)
{
    // Exec takes a quoted path, so a folder with spaces still works.
    QString quoted = executable;
    // The backslash goes first; later it would double those the other replacements add.
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")).replace(u'$', QStringLiteral("\\$")).replace(u'`', QStringLiteral("\\`"));
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tunewisp\n"
                          "Comment=Synced lyrics of the playing song\n"
                          "Exec=\"%1\"\n"
                          "Icon=tunewisp\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(quoted);
}

bool isEnabled()
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return enablesLogin(QString::fromUtf8(file.read(64 * 1024)));
}

std::optional<QString> setEnabled(bool enabled, const QString& executable)
{
    const QString path = filePath();
    if (!enabled) {
        // A file already gone counts as success.
        if (QFile::exists(path) && !QFile::remove(path))
            return QStringLiteral("cannot remove %1").arg(path);
        return std::nullopt;
    }
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QStringLiteral("cannot make the folder of %1").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    file.write(desktopEntry(executable).toUtf8());
    // The old entry stays until commit() succeeds, and a failed write() is reported here too.
    if (!file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return std::nullopt;
}

} // namespace Autostart
