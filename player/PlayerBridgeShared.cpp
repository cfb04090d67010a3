#include "PlayerBridge.h"
#include "PlayerBridgeFactory.h"
#include "SettingsStore.h"

#include "applescript/OsascriptBridge.h"
#include "mpris/MprisBridge.h"
#include "mpris/MprisPlayers.h"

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

PlayerBridge& PlayerBridge::shared()
{
    // Lives until the process exits, like the event loop it serves.
    static PlayerBridge* const bridge = createPlayerBridge(Mpris::playerName(QSettingsStore().value(QStringLiteral("player")))).release();
    return *bridge;
}
