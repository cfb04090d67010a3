#pragma once

#include "PlayerBridge.h"
#include "SettingsStore.h"

#include <memory>
#include <optional>

// A new bridge for this system: AppleScript through osascript on macOS (Spotify there speaks
// no MPRIS), MPRIS on the session bus elsewhere, following player (as PlayerChoice::read
// gives it).
std::unique_ptr<PlayerBridge> createPlayerBridge(const QString& player);

// The player to follow, as PlayerChoice::read gives it: the one a tool's --player names, else
// the "player" setting.
QString followedPlayer(const SettingsStore& settings, const std::optional<QString>& chosen = std::nullopt);
