#pragma once

#include "HotKeyBinding.h"
#include "OverlaySettings.h"
#include "PortalHotKey.h"
#include "X11HotKey.h"

#include <memory>

// Show or hide lyrics from anywhere: the hotKey setting (Alt+Super+L unless the user recorded
// another). On a Wayland session the desktop portal's global shortcuts come first (an X11 grab
// there only hears keys while one of XWayland's windows has the focus), and the key is the
// desktop's to choose; where the portal is missing or refuses, and elsewhere, an X11 key grab of
// the setting's key. A key another program holds stays with it: the menus and `tunewisp --toggle`
// still toggle the panel, and the Preferences say so.
class GlobalShortcut final : public HotKeyBinding {
    Q_OBJECT

public:
    // The settings must outlive it.
    explicit GlobalShortcut(OverlaySettings& settings, QObject* parent = nullptr);

    // Binds the key, through the portal when `wayland`.
    void bind(bool wayland);
    // Lets the key go (the X11 grab; the portal's binding belongs to the desktop).
    void release();

    Kind kind() const override;
    QString shown() const override;
    QString trouble() const override { return m_trouble; }
    std::optional<QString> change(const QString& keys) override;
    void pause(bool paused) override;

signals:
    void pressed();

private:
    enum class Via { nothing, x11, portal };
    void grabX11Key();

    OverlaySettings& m_settings;
    X11HotKey m_x11Key;
    std::unique_ptr<PortalHotKey> m_portalKey;
    Via m_via = Via::nothing;
    QString m_trouble;
};
