#pragma once

#include "PortalHotKey.h"
#include "X11HotKey.h"

#include <QObject>

#include <memory>

// Show or hide lyrics from anywhere: Alt+Super+L. On a Wayland session the desktop portal's
// global shortcuts come first (an X11 grab there only hears keys while one of XWayland's windows
// has the focus); where the portal is missing or refuses, and elsewhere, an X11 key grab. A key
// another program holds stays with it: the menus and `tunewisp --toggle` still toggle the panel.
class GlobalShortcut final : public QObject {
    Q_OBJECT

public:
    explicit GlobalShortcut(QObject* parent = nullptr);

    // Binds the key, through the portal when `wayland`.
    void bind(bool wayland);
    // Lets the key go (the X11 grab; the portal's binding belongs to the desktop).
    void release();

signals:
    void pressed();

private:
    void grabX11Key();

    X11HotKey m_x11Key;
    std::unique_ptr<PortalHotKey> m_portalKey;
};
