#pragma once

#include <QString>

#include <optional>

// Open at login through the XDG autostart folder: ~/.config/autostart/tunewisp.desktop
// ($XDG_CONFIG_HOME respected). It is on when the file exists and does not say Hidden=true.
namespace Autostart {

QString filePath();

// Whether an autostart entry with this text starts the program.
bool enablesLogin(const QString& desktopEntry);

// The entry that starts executable at login.
QString desktopEntry(const QString& executable);

bool isEnabled();

// Turns open at login on or off; the reason when the file could not be written or removed.
std::optional<QString> setEnabled(bool enabled, const QString& executable);

} // namespace Autostart
