/*
 * Reads and writes settings in the user's INI file, opening it anew for each call, or looks them
 * up in memory; both stores report a missing key as absent.
 */
#include "SettingsStore.h"

#include <QSettings>

namespace {

QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tunewisp"), QStringLiteral("Tunewisp"));
}

} // namespace

std::optional<QVariant> QSettingsStore::value(const QString& key) const
{
    const QSettings settings = userSettings();
    // Asked first because value() gives an invalid QVariant for a missing key, which would pass
    // for a stored one.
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
