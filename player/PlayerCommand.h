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

// The command a word stands for; absent for any other text.
std::optional<Command> commandNamed(const QString& word);

} // namespace PlayerCommand
