#pragma once

#include "PlayerCommand.h"

#include <QString>

#include <optional>

// The scripts sent to the player through osascript. Lines are joined with LF, no final newline.
namespace AppleScript {

// State and position; answers {state} when stopped, else {state, position, track id}. 2 s time-out.
extern const QString quickScript;
// Details of the current track: {id, name, artist, album, duration in ms, artwork URL or ""}. 3 s time-out.
extern const QString trackScript;

// The word AppleScript's Spotify dictionary has for a command: "playpause", "next track",
// "previous track".
QString commandWord(PlayerCommand::Command command);
// The script that sends a command.
QString commandScript(PlayerCommand::Command command);
// The script that moves the player to `position` seconds (never before 0), written to the
// millisecond with a decimal point whatever the locale.
QString seekScript(double position);

} // namespace AppleScript
