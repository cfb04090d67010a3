/*
 * Translates transport commands to the bridge's words and back.
 */
#include "PlayerCommand.h"

namespace PlayerCommand {

QString word(Command command)
{
    switch (command) {
    case Command::playPause: return QStringLiteral("playpause");
    case Command::next: return QStringLiteral("next track");
    case Command::previous: return QStringLiteral("previous track");
    }
    return {};
}

std::optional<Command> commandNamed(const QString& word)
{
    // Compares through word(), so both directions share one set of texts; a new command must be
    // added here too.
    for (const Command command : {Command::playPause, Command::next, Command::previous}) {
        if (PlayerCommand::word(command) == word)
            return command;
    }
    return std::nullopt;
}

} // namespace PlayerCommand
