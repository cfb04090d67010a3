/*
 * Builds the AppleScript source that reads and controls Spotify. OsascriptBridge splits each
 * script at its line feeds again and passes every line as an argument of its own.
 */
#include "AppleScriptText.h"

#include <QStringList>

#include <algorithm>

namespace AppleScript {

// When stopped, it returns before asking for a position or current track. The order of the items
// is the one snapshot() reads by index.
const QString quickScript = QStringList{
    QStringLiteral("with timeout of 2 seconds"),
    QStringLiteral("tell application id \"com.spotify.client\""),
    QStringLiteral("    set s to player state as string"),
    QStringLiteral("    if s is \"stopped\" then return {s}"),
    QStringLiteral("    return {s, player position, id of current track}"),
    QStringLiteral("end tell"),
    QStringLiteral("end timeout"),
}.join(u'\n');

// If the artwork URL cannot be read, the try block leaves it "" and the other five items still
// arrive. track() reads them in this order.
const QString trackScript = QStringList{
    QStringLiteral("with timeout of 3 seconds"),
    QStringLiteral("tell application id \"com.spotify.client\""),
    QStringLiteral("    set t to current track"),
    QStringLiteral("    set au to \"\""),
    QStringLiteral("    try"),
    QStringLiteral("        set au to artwork url of t"),
    QStringLiteral("    end try"),
    QStringLiteral("    return {id of t, name of t, artist of t, album of t, duration of t, au}"),
    QStringLiteral("end tell"),
    QStringLiteral("end timeout"),
}.join(u'\n');

QString commandWord(PlayerCommand::Command command)
{
    switch (command) {
    case PlayerCommand::Command::playPause: return QStringLiteral("playpause");
    case PlayerCommand::Command::next: return QStringLiteral("next track");
    case PlayerCommand::Command::previous: return QStringLiteral("previous track");
    }
    // Reached only by a value outside the enumerators listed above.
    return {};
}

QString commandScript(PlayerCommand::Command command)
{
    return QStringList{
        QStringLiteral("with timeout of 3 seconds"),
        QStringLiteral("tell application id \"com.spotify.client\" to ") + commandWord(command),
        QStringLiteral("end timeout"),
    }.join(u'\n');
}

QString seekScript(double position)
{
    // 83.25 is written as 83.250 and -2 as 0.000; the fixed format keeps exponents out of the
    // script.
    return QStringList{
        QStringLiteral("with timeout of 3 seconds"),
        QStringLiteral("tell application id \"com.spotify.client\" to set player position to ") + QString::number(std::max(position, 0.0), 'f', 3),
        QStringLiteral("end timeout"),
    }.join(u'\n');
}

} // namespace AppleScript
