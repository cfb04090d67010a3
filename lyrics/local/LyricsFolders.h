#pragma once

#include "OverlaySettings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The "lyricsFolders" setting: folders of "Artist - Title.lrc" files, searched in order.
namespace LyricsFolders {

// The folders the setting names: "~" and "~/…" start in home; entries that are not absolute
// then are dropped.
QStringList fromSetting(const QStringList& entries, const QString& home);

// The folders of the user's settings.
QStringList configured(const OverlaySettings& settings);

} // namespace LyricsFolders
