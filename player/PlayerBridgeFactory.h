#pragma once

#include "PlayerBridge.h"

#include <memory>

// A new bridge for this system: AppleScript through osascript on macOS (Spotify there speaks
// no MPRIS), MPRIS on the session bus elsewhere, following player ("spotify", "vlc", ...,
// "any"; see the "player" setting).
std::unique_ptr<PlayerBridge> createPlayerBridge(const QString& player);
