/*
 * Binds each control to one setting. Reads go straight to OverlaySettings, and writes go through
 * setValue; the settings' changed signal, filtered by key, then runs the virtual settingChanged,
 * which tells the view. PreferenceColor alone keeps a copy of a value, the last colour that was
 * not the album's.
 */
#include "SettingControls.h"

#include "SettingReading.h"
#include "SettingsTable.h"

#include <QLocale>

PreferenceControl::PreferenceControl(OverlaySettings& settings, SettingKey key, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_key(key)
{
    connect(&settings, &OverlaySettings::changed, this, [this](SettingKey changed) {
        if (changed == m_key)
            settingChanged();
    });
}

void PreferenceControl::settingChanged()
{
    emit changed();
}

QString PreferenceControl::title() const
{
    return SettingsTable::title(m_key);
}

QStringList PreferenceChoice::titles() const
{
    QStringList titles;
    const QMetaEnum cases = SettingsTable::cases(m_key);
    for (int i = 0; i < cases.keyCount(); ++i)
        titles.append(SettingsTable::caseTitle(m_key, cases.value(i)));
    return titles;
}

int PreferenceChoice::index() const
{
    const QMetaEnum cases = SettingsTable::cases(m_key);
    const int current = value().toInt();
    for (int i = 0; i < cases.keyCount(); ++i) {
        // The index is a position among the cases, not the stored value: with cases valued 0, 2
        // and 5, a stored 5 gives index 2. A value that matches no case gives -1.
        if (cases.value(i) == current)
            return i;
    }
    return -1;
}

void PreferenceChoice::setIndex(int index)
{
    const QMetaEnum cases = SettingsTable::cases(m_key);
    // A list with nothing selected may hand over -1, which must not reach cases.value.
    if (index >= 0 && index < cases.keyCount())
        setValue(cases.value(index));
}

PreferenceNumber::PreferenceNumber(OverlaySettings& settings, SettingKey key, Range range, QObject* parent)
    : PreferenceControl(settings, key, parent)
    , m_minimum(range.minimum)
    , m_maximum(range.maximum)
    , m_step(range.step)
    , m_unit(std::move(range.unit))
{
}

QString PreferenceNumber::readout() const
{
    return m_unit.arg(QLocale().toString(number()));
}

PreferenceColor::PreferenceColor(OverlaySettings& settings, SettingKey key, QObject* parent)
    : PreferenceControl(settings, key, parent)
{
    // The base is already constructed, so this runs PreferenceColor's own version. It leaves
    // m_color empty when the setting starts at fromAlbum, and the table's fallback then fills it.
    settingChanged();
    if (m_color.isEmpty())
        m_color = SettingsTable::of(key).fallback.toString();
}

bool PreferenceColor::albumAllowed() const
{
    // The setting's own reader decides, so the table stays the one place that says which colours
    // may follow the album.
    return SettingsTable::of(m_key).read(OverlaySettings::fromAlbum).has_value();
}

bool PreferenceColor::fromAlbum() const
{
    return value().toString() == OverlaySettings::fromAlbum;
}

void PreferenceColor::setFromAlbum(bool fromAlbum)
{
    if (albumAllowed())
        setValue(fromAlbum ? OverlaySettings::fromAlbum : m_color);
}

bool PreferenceColor::apply(const QString& text)
{
    const QString trimmed = text.trimmed();
    const std::optional<QString> color = SettingReading::color(trimmed.startsWith(u'#') ? trimmed : u'#' + trimmed, false);
    if (!color)
        return false;
    m_color = *color;
    setValue(m_color);
    // Signalled here as well, so the view reads the text again even if setValue reports no change.
    emit changed();
    return true;
}

// The album's colour keeps the last colour of our own, to go back to.
void PreferenceColor::settingChanged()
{
    const QString current = value().toString();
    if (current != OverlaySettings::fromAlbum)
        m_color = current;
    emit changed();
}
