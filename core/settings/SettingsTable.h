#pragma once

#include "OverlaySettings.h"

#include <QMetaEnum>
#include <QString>
#include <QVariant>

#include <optional>
#include <span>

// Every setting of OverlaySettings in one table, in the order the menu and Preferences show
// them: its key, its default, how a stored value reads and how a value is stored, which values
// it takes, and its title.
namespace SettingsTable {

struct Setting {
    SettingKey key;
    // The value when the key is missing or its stored value does not read; an invalid value for
    // a setting that may be absent (the panel's origin).
    QVariant fallback;
    // A stored value in the property's type; nothing when it does not read.
    std::optional<QVariant> (*read)(const QVariant& stored);
    // A value being set, brought into range; nothing when the setting does not take it.
    std::optional<QVariant> (*accepted)(const QVariant& value);
    // What goes into the store for an accepted value; an invalid value removes the key.
    QVariant (*stored)(const QVariant& value);
    // What a stored value must be, for the log line of one that does not read; empty for a
    // choice, whose cases say it.
    const char* expected = "";
    // The title the user reads (translated in the context "OverlaySettings"); empty for the
    // settings only the program changes (the panel's place).
    const char* title = "";
    // A choice's cases' titles, in case order, translated in caseContext (a font weight's
    // "Medium" is not a text size's).
    std::span<const char* const> caseTitles = {};
    const char* caseContext = "OverlaySettings";
    // In the menu, as a check item (a flag) or a submenu of its cases (a choice), in table order;
    // a separator follows the case of that index.
    bool inMenu = false;
    int separatorAfter = -1;
};

// All settings, in order.
std::span<const Setting> all();
const Setting& of(SettingKey key);

// A choice's cases (the property's enumeration); invalid for a setting that is not a choice.
QMetaEnum cases(SettingKey key);
bool isChoice(SettingKey key);

// A choice's stored form: its case's name ("glass").
template <typename Enum>
QString caseName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

// In the user's language, at the moment of the call.
QString title(SettingKey key);
QString caseTitle(SettingKey key, int caseValue);

} // namespace SettingsTable
