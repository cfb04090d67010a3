#include "SettingControls.h"

#include "SettingReading.h"
#include "SettingsTable.h"

#include <QLocale>

namespace {

// Calls `changed` whenever `key` changes.
template <typename Control>
void followKey(OverlaySettings& settings, SettingKey key, Control* control)
{
    QObject::connect(&settings, &OverlaySettings::changed, control, [control, key](SettingKey changed) {
        if (changed == key)
            emit control->changed();
    });
}

} // namespace

PreferenceToggle::PreferenceToggle(OverlaySettings& settings, SettingKey key, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_key(key)
{
    followKey(settings, key, this);
}

QString PreferenceToggle::title() const
{
    return SettingsTable::title(m_key);
}

PreferenceChoice::PreferenceChoice(OverlaySettings& settings, SettingKey key, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_key(key)
{
    followKey(settings, key, this);
}

QString PreferenceChoice::title() const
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
    const int value = m_settings.value(m_key).toInt();
    for (int i = 0; i < cases.keyCount(); ++i) {
        if (cases.value(i) == value)
            return i;
    }
    return -1;
}

void PreferenceChoice::setIndex(int index)
{
    const QMetaEnum cases = SettingsTable::cases(m_key);
    if (index >= 0 && index < cases.keyCount())
        m_settings.setValue(m_key, cases.value(index));
}

PreferenceNumber::PreferenceNumber(OverlaySettings& settings, SettingKey key, Range range, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_key(key)
    , m_minimum(range.minimum)
    , m_maximum(range.maximum)
    , m_step(range.step)
    , m_unit(std::move(range.unit))
{
    followKey(settings, key, this);
}

QString PreferenceNumber::title() const
{
    return SettingsTable::title(m_key);
}

QString PreferenceNumber::readout() const
{
    return m_unit.arg(QLocale().toString(value()));
}

PreferenceColor::PreferenceColor(OverlaySettings& settings, SettingKey key, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_key(key)
{
    connect(&settings, &OverlaySettings::changed, this, [this](SettingKey changed) {
        if (changed == m_key)
            follow();
    });
    follow();
    if (m_color.isEmpty())
        m_color = SettingsTable::of(key).fallback.toString();
}

QString PreferenceColor::title() const
{
    return SettingsTable::title(m_key);
}

bool PreferenceColor::albumAllowed() const
{
    return SettingsTable::of(m_key).read(OverlaySettings::fromAlbum).has_value();
}

bool PreferenceColor::fromAlbum() const
{
    return m_settings.value(m_key).toString() == OverlaySettings::fromAlbum;
}

void PreferenceColor::setFromAlbum(bool fromAlbum)
{
    if (albumAllowed())
        m_settings.setValue(m_key, fromAlbum ? OverlaySettings::fromAlbum : m_color);
}

bool PreferenceColor::apply(const QString& text)
{
    const QString trimmed = text.trimmed();
    const std::optional<QString> color = SettingReading::color(trimmed.startsWith(u'#') ? trimmed : u'#' + trimmed, false);
    if (!color)
        return false;
    m_color = *color;
    m_settings.setValue(m_key, m_color);
    emit changed();
    return true;
}

// The album's colour keeps the last colour of our own, to go back to.
void PreferenceColor::follow()
{
    const QString value = m_settings.value(m_key).toString();
    if (value != OverlaySettings::fromAlbum)
        m_color = value;
    emit changed();
}
