#include "PlayerCommand.h"

#include <algorithm>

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

std::optional<double> demoTarget(Command command, double position, double duration)
{
    switch (command) {
    case Command::playPause: return std::nullopt;
    case Command::next: return std::min(0.0, duration);
    case Command::previous: return std::min(std::max(position - 10, 0.0), duration);
    }
    return std::nullopt;
}

} // namespace PlayerCommand
