/*
 * Drives the LayerShellQt window that belongs to a QWindow. The properties that stay fixed are set
 * once in attach, while place and holdKeyboard change the anchors, margins and keyboard focus
 * afterwards.
 */
#include "LayerSurface.h"

#include <LayerShellQt/Window>

bool LayerSurface::built()
{
    return true;
}

std::unique_ptr<LayerSurface> LayerSurface::attach(QWindow& window)
{
    LayerShellQt::Window* surface = LayerShellQt::Window::get(&window);
    surface->setScope(QStringLiteral("tunewisp"));
    surface->setLayer(LayerShellQt::Window::LayerOverlay);
    surface->setExclusiveZone(0);
    surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityNone);
    surface->setScreenConfiguration(LayerShellQt::Window::ScreenFromQWindow);
    // The private constructor is out of reach for std::make_unique.
    return std::unique_ptr<LayerSurface>(new LayerSurface(*surface));
}

void LayerSurface::place(const LayerPlacement::Placement& placement)
{
    // Anchor shares its bit values with LayerShellQt, so the number passes unchanged: bottom |
    // left is 2 | 4 = 6.
    m_surface.setAnchors(LayerShellQt::Window::Anchors::fromInt(int(placement.anchors)));
    m_surface.setMargins(placement.margins);
}

void LayerSurface::holdKeyboard(bool on)
{
    // "Exclusive" is the one a compositor acts on at once; "on demand" waits for a click.
    m_surface.setKeyboardInteractivity(on ? LayerShellQt::Window::KeyboardInteractivityExclusive : LayerShellQt::Window::KeyboardInteractivityNone);
}
