#pragma once

#include "LayerPlacement.h"

#include <memory>

class QWindow;

namespace LayerShellQt {
class Window;
}

// The panel as a layer surface (LayerShellQt): on the overlay layer, above every window, with no
// exclusive zone (it takes no room from other windows) and the keyboard focus only while it holds
// it (its menu is open). Its place is its anchors and margins; the output it is on is the window's
// screen when it is shown.
class LayerSurface {
public:
    // Whether this build has LayerShellQt for Qt 6.
    static bool built();

    // Makes the window, on Qt's Wayland platform, a layer surface from its next show on; nothing
    // where the build has no LayerShellQt. The surface belongs to the window.
    static std::unique_ptr<LayerSurface> attach(QWindow& window);

    void place(const LayerPlacement::Placement& placement);

    // Whether the surface holds the keyboard focus (from its next commit on): the compositor gives
    // it at once and takes it back, to the window that had it, when let go.
    void holdKeyboard(bool on);

private:
    explicit LayerSurface(LayerShellQt::Window& surface)
        : m_surface(surface)
    {
    }

    LayerShellQt::Window& m_surface;
};
