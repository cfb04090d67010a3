#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

#include <optional>

// The watcher a StatusNotifier tray (KDE Plasma's, GNOME's AppIndicator extension) puts on the
// session bus. Where it is registered, Qt shows the tray icon over D-Bus and exports its menu in
// the dbusmenu protocol, which a test can read as the tray's host does.
class TestTrayWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    // Offers the watcher on the bus; false when another one is there.
    bool registerOn(QDBusConnection bus)
    {
        m_bus = bus;
        return bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
            && bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }

    // Gone with the test, so later overlays find no StatusNotifier tray.
    ~TestTrayWatcher() override
    {
        if (!m_bus)
            return;
        m_bus->unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        m_bus->unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    }

    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }
    // The bus names of the items registered so far: an item may name itself by a well-known name
    // it never owns, so the sender's own name is what reaches it.
    QStringList senders() const { return m_senders; }

public slots:
    void RegisterStatusNotifierItem(const QString& service)
    {
        m_items.append(service);
        m_senders.append(message().service());
    }
    void RegisterStatusNotifierHost(const QString&) {}

private:
    std::optional<QDBusConnection> m_bus;
    QStringList m_items;
    QStringList m_senders;
};
