/*
 * Keeps the settings in memory as an array of variants indexed by key, with the store as their
 * saved copy. The constructor fills the array from defaults and stored values; later changes go
 * through set(), which checks, saves and announces them. The settings table decides per key what
 * is read, accepted and stored.
 */
#include "OverlaySettings.h"

#include "SettingsLog.h"
#include "SettingsTable.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {

QString shown(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::QStringList)
        return QLatin1Char('"') + stored.toStringList().join(QStringLiteral(", ")) + QLatin1Char('"');
    return QLatin1Char('"') + stored.toString() + QLatin1Char('"');
}

QString expected(const SettingsTable::Setting& setting)
{
    const QMetaEnum cases = SettingsTable::cases(setting.key);
    if (!cases.isValid())
        return QString::fromLatin1(setting.expected);
    QStringList names;
    for (int i = 0; i < cases.keyCount(); ++i)
        names.append(QString::fromLatin1(cases.key(i)));
    return QStringLiteral("one of ") + names.join(QStringLiteral(", "));
}

// Finds the signal through the property of the same name, so each key must be spelled like its
// property.
QMetaMethod notifySignal(SettingKey key)
{
    const QMetaObject& meta = OverlaySettings::staticMetaObject;
    return meta.property(meta.indexOfProperty(OverlaySettings::keyName(key).toLatin1().constData())).notifySignal();
}

} // namespace

OverlaySettings::OverlaySettings(SettingsStore& store, QObject* parent)
    : QObject(parent)
    , m_store(store)
{
    for (const SettingsTable::Setting& setting : SettingsTable::all()) {
        QVariant& value = m_values[int(setting.key)];
        // The default goes in first and stays when nothing is stored or the stored value does not
        // read.
        value = setting.fallback;
        const std::optional<QVariant> stored = m_store.value(keyName(setting.key));
        if (!stored)
            continue;
        if (const std::optional<QVariant> read = setting.read(*stored)) {
            value = *read;
            continue;
        }
        qCWarning(settingsLog).noquote() << QStringLiteral("the setting %1 is %2, which is not %3: it reads as its default")
                                                .arg(keyName(setting.key), shown(*stored), expected(setting));
    }
}

OverlaySettings& OverlaySettings::user()
{
    // Live until the process exits, as the settings file does.
    static QSettingsStore* const store = new QSettingsStore();
    static OverlaySettings* const settings = new OverlaySettings(*store);
    return *settings;
}

// The name comes from the enumerator itself, so renaming one changes the key looked up in the
// store.
QString OverlaySettings::keyName(Key key)
{
    return QString::fromLatin1(QMetaEnum::fromType<Key>().valueToKey(int(key)));
}

void OverlaySettings::set(Key key, const QVariant& value)
{
    const SettingsTable::Setting& setting = SettingsTable::of(key);
    const std::optional<QVariant> accepted = setting.accepted(value);
    if (!accepted) {
        qCWarning(settingsLog).noquote() << QStringLiteral("the setting %1 does not take %2").arg(keyName(key), shown(value));
        return;
    }
    QVariant& current = m_values[int(key)];
    // Compared in its accepted form, so a value that comes out equal writes nothing and emits
    // nothing.
    if (*accepted == current)
        return;
    current = *accepted;
    const QVariant stored = setting.stored(current);
    if (stored.isValid())
        m_store.setValue(keyName(key), stored);
    else
        m_store.remove(keyName(key));
    // The new value is in place and handed to the store before either signal, so a slot reads the
    // new value.
    notifySignal(key).invoke(this);
    emit changed(key);
}
