#pragma once

#include "SettingsStore.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The "lyricsFolders" setting: folders of "Artist - Title.lrc" files, searched in order.
namespace LyricsFolders {

inline const QString settingKey = QStringLiteral("lyricsFolders");

// The folders a stored value names: a list, or one text (an INI file gives a single entry
// back as text). "~" and "~/…" start in home; entries that are not absolute then are dropped.
// A missing value gives ~/.lyrics; an empty one no folders.
QStringList fromSetting(const std::optional<QVariant>& value, const QString& home);

// The folders of the user's settings.
QStringList configured(const SettingsStore& settings);

} // namespace LyricsFolders
