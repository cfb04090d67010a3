#pragma once

#include <QString>

#include <optional>

// The scripts sent to the player through osascript. Lines are joined with LF, no final newline.
namespace AppleScript {

// State and position; answers {state} when stopped, else {state, position, track id}. 2 s time-out.
extern const QString quickScript;
// Details of the current track: {id, name, artist, album, duration in ms, artwork URL or ""}. 3 s time-out.
extern const QString trackScript;

// The script for a transport command word ("playpause", "next track", "previous track").
// Absent for any other word: the word becomes script text, so only these three may.
std::optional<QString> commandScript(const QString& commandWord);

} // namespace AppleScript
