#include "RemoteControl.h"

#include "OverlayBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

using OverlayBus::objectPath;
using OverlayBus::serviceName;

RemoteControl::RemoteControl(QObject* parent)
    : QObject(parent)
{
}

bool RemoteControl::claim(QDBusConnection bus, QString* error)
{
    if (!bus.isConnected()) {
        *error = QStringLiteral("no session bus: %1").arg(bus.lastError().message());
        return false;
    }
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots)) {
        *error = QStringLiteral("cannot offer %1 on the session bus").arg(objectPath);
        return false;
    }
    // Without queueing: when the name is taken, the running overlay keeps it and we hand over.
    const auto registered = [&bus] {
        return bus.interface()->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                                QDBusConnectionInterface::DontAllowReplacement);
    };
    QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = registered();
    // An overlay that has just quit holds the name until the bus has seen it go: once the name
    // has no owner, it is ours.
    if (reply.isValid() && reply.value() != QDBusConnectionInterface::ServiceRegistered && !bus.interface()->isServiceRegistered(serviceName))
        reply = registered();
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return true;
    bus.unregisterObject(objectPath);
    *error = reply.isValid() ? QStringLiteral("another overlay runs") : reply.error().message();
    return false;
}

std::optional<QString> RemoteControl::send(QDBusConnection bus, const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, OverlayBus::interfaceName, method);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    // The bus's own time-out (25 s): a busy machine may keep the overlay from answering for a while.
    const QDBusMessage reply = bus.call(call, QDBus::Block);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return std::nullopt;
    return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
}
