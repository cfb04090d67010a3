#pragma once

#include "OverlaySettings.h"
#include "PlayerBridge.h"

#include <memory>
#include <optional>

// A new bridge for this system: AppleScript through osascript on macOS (Spotify there speaks
// no MPRIS), MPRIS on the session bus elsewhere, following player (the "player" setting's form,
// SettingReading::playerChoice).
std::unique_ptr<PlayerBridge> createPlayerBridge(const QString& player);

// The player to follow: the one a tool's --player names, else the "player" setting.
QString followedPlayer(const OverlaySettings& settings, const std::optional<QString>& chosen = std::nullopt);
