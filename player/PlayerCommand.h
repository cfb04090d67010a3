#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The transport commands behind the overlay's buttons.
namespace PlayerCommand {
Q_NAMESPACE

enum class Command { playPause, next, previous };
Q_ENUM_NS(Command)

// The word the bridge sends: "playpause", "next track", "previous track".
QString word(Command command);

// Where a command moves the demo player, from `position` in a track of `duration` seconds:
// `next` back to the start, `previous` 10 s back. Absent for playPause, which moves nothing.
std::optional<double> demoTarget(Command command, double position, double duration);

} // namespace PlayerCommand
