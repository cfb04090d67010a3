/*
 * Picks the player backend at compile time and the player to follow at run time.
 */
#include "PlayerBridge.h"
#include "PlayerBridgeFactory.h"
#include "PlayerChoice.h"
#include "SettingsStore.h"

#include "applescript/OsascriptBridge.h"
#include "mpris/MprisBridge.h"

#include <QDBusConnection>

std::unique_ptr<PlayerBridge> createPlayerBridge(const QString& player)
{
#ifdef Q_OS_MACOS
    Q_UNUSED(player);
    return std::make_unique<OsascriptBridge>();
#else
    return std::make_unique<MprisBridge>(QDBusConnection::sessionBus(), player);
#endif
}

QString followedPlayer(const SettingsStore& settings, const std::optional<QString>& chosen)
{
    // A given name wins even when empty: read() then yields automatic and the setting is not
    // consulted.
    return PlayerChoice::read(chosen ? std::optional<QVariant>(*chosen) : settings.value(PlayerChoice::settingKey));
}
