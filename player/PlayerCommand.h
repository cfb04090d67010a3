#pragma once

#include <QObject>

// The transport commands behind the overlay's buttons. Each bridge sends them in its player's own
// terms (MPRIS methods, AppleScript words).
namespace PlayerCommand {
Q_NAMESPACE

enum class Command { playPause, next, previous };
Q_ENUM_NS(Command)

} // namespace PlayerCommand
