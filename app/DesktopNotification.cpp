/*
 * Sends one Notify call over D-Bus, after checking that somebody is there to receive it.
 */
#include "DesktopNotification.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

namespace DesktopNotification {

bool show(QDBusConnection bus, const QString& summary, const QString& body)
{
    const QString service = QStringLiteral("org.freedesktop.Notifications");
    // The connection is tested first because the second test has to ask the bus. Only a service
    // that already owns the name counts.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(service).value())
        return false;
    QDBusMessage notify = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/Notifications"), service, QStringLiteral("Notify"));
    // app name, replaced id, icon, summary, body, actions, hints, timeout (-1: the service's own)
    notify.setArguments({QStringLiteral("Tunewisp"), 0u, QStringLiteral("tunewisp"), summary, body, QStringList(), QVariantMap(), -1});
    // The reply is dropped, so true means sent, not shown.
    bus.asyncCall(notify);
    return true;
}

} // namespace DesktopNotification
