#include "GlobalShortcut.h"

#include "AppLog.h"

#include <QDBusConnection>

GlobalShortcut::GlobalShortcut(QObject* parent)
    : QObject(parent)
{
    connect(&m_x11Key, &X11HotKey::pressed, this, &GlobalShortcut::pressed);
}

void GlobalShortcut::bind(bool wayland)
{
    if (!wayland) {
        grabX11Key();
        return;
    }
    m_portalKey = std::make_unique<PortalHotKey>(QDBusConnection::sessionBus());
    connect(m_portalKey.get(), &PortalHotKey::pressed, this, &GlobalShortcut::pressed);
    connect(m_portalKey.get(), &PortalHotKey::registered, this, [this](bool bound, const QString& reason) {
        if (bound)
            return;
        qCInfo(appLog).noquote() << "the desktop portal gave no global shortcut:" << reason;
        grabX11Key();
    });
    m_portalKey->registerKey();
}

void GlobalShortcut::release()
{
    m_x11Key.unregisterKey();
}

void GlobalShortcut::grabX11Key()
{
    if (!m_x11Key.registerKey())
        qCInfo(appLog) << "Alt+Super+L is not available as a global hot key here; tunewisp --toggle does the same";
}
