/*
 * Keeps settings either in the user's QSettings file or in a hash in memory. QSettingsStore holds
 * no open file: each call makes a fresh QSettings for the same organization and application. Its
 * constructor runs the import first, so values from an old INI file are in place before the first
 * read through that store.
 */
#include "SettingsStore.h"

#include "SettingsLog.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString organization = QStringLiteral("Tunewisp");
const QString application = QStringLiteral("Tunewisp");
// Set in the settings file once an earlier build's Tunewisp.ini has been read into it.
const QString legacyImportedKey = QStringLiteral("legacyIniImported");

QSettings userSettings()
{
    // QSettings cannot be copied; returning it works because the object is constructed directly in
    // the caller.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, organization, application);
}

} // namespace

QString QSettingsStore::filePath()
{
    return userSettings().fileName();
}

QSettingsStore::QSettingsStore()
{
    importLegacySettings();
}

void QSettingsStore::importLegacySettings()
{
    QSettings settings = userSettings();
    // The presence of the mark counts, not its value. Without an old file the mark is never set,
    // so one that turns up later is still imported.
    if (settings.contains(legacyImportedKey))
        return;
    const QString legacyPath = QFileInfo(settings.fileName()).dir().filePath(application + QStringLiteral(".ini"));
    if (!QFileInfo(legacyPath).isFile())
        return;
    const QSettings legacy(legacyPath, QSettings::IniFormat);
    qsizetype imported = 0;
    for (const QString& key : legacy.allKeys()) {
        // Values already in the current file win over the old ones.
        if (!settings.contains(key)) {
            settings.setValue(key, legacy.value(key));
            ++imported;
        }
    }
    settings.setValue(legacyImportedKey, true);
    // Writes are otherwise delayed, and status() could not yet report a failed one.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        qCInfo(settingsLog).noquote() << QStringLiteral("read %1 setting(s) of an earlier version from %2 into %3; %2 is no longer used")
                                             .arg(imported)
                                             .arg(legacyPath, settings.fileName());
    else
        qCWarning(settingsLog).noquote() << QStringLiteral("could not write %1 while reading %2 into it").arg(settings.fileName(), legacyPath);
}

std::optional<QVariant> QSettingsStore::value(const QString& key) const
{
    const QSettings settings = userSettings();
    // QSettings::value() gives an invalid QVariant for a missing key; asking first lets callers
    // tell absence apart.
    if (!settings.contains(key))
        return std::nullopt;
    return settings.value(key);
}

void QSettingsStore::setValue(const QString& key, const QVariant& value)
{
    QSettings settings = userSettings();
    settings.setValue(key, value);
}

void QSettingsStore::remove(const QString& key)
{
    QSettings settings = userSettings();
    settings.remove(key);
}

std::optional<QVariant> MemorySettingsStore::value(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}
