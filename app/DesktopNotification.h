#pragma once

#include <QDBusConnection>
#include <QString>

// A message in the desktop's notification bubble (org.freedesktop.Notifications), where the
// desktop runs a notification service.
namespace DesktopNotification {

// Hands the message to the notification service without waiting for it; false when the bus has
// no such service, so the caller says it another way.
bool show(QDBusConnection bus, const QString& summary, const QString& body);

} // namespace DesktopNotification
