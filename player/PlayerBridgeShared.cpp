/*
 * Chooses the player bridge for the platform at compile time, and the player to follow from a
 * tool's choice or else the settings.
 */
#include "PlayerBridge.h"
#include "PlayerBridgeFactory.h"
#include "SettingReading.h"

#include "applescript/OsascriptBridge.h"
#include "mpris/MprisBridge.h"

#include <QDBusConnection>

std::unique_ptr<PlayerBridge> createPlayerBridge(const QString& player)
{
#ifdef Q_OS_MACOS
    // The osascript bridge is built without a player, so the choice does not reach it.
    Q_UNUSED(player);
    return std::make_unique<OsascriptBridge>();
#else
    return std::make_unique<MprisBridge>(QDBusConnection::sessionBus(), player);
#endif
}

QString followedPlayer(const OverlaySettings& settings, const std::optional<QString>& chosen)
{
    return chosen ? SettingReading::playerChoice(*chosen) : settings.player();
}
