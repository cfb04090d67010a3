#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The user's settings as key-value pairs. The app keeps them with QSettings; tests use memory.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored value, or absent when the key was never written.
    virtual std::optional<QVariant> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
};

// ~/.config/Tunewisp/Tunewisp.conf (XDG_CONFIG_HOME respected), section [General]; values
// written there by hand are read as text. The first store made reads the Tunewisp.ini of earlier
// builds into it, where the file has no value of its own, and marks it done ("legacyIniImported").
class QSettingsStore final : public SettingsStore {
public:
    QSettingsStore();

    // Where the settings live.
    static QString filePath();

    std::optional<QVariant> value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;

private:
    static void importLegacySettings();
};

class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<QVariant> value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override { m_values.insert(key, value); }
    void remove(const QString& key) override { m_values.remove(key); }

private:
    QVariantHash m_values;
};
