// The build without LayerShellQt for Qt 6 (Debian 12 has it for Qt 5 only): the panel never is a
// layer surface, so DisplayPath never asks the compositor.
#include "CompositorProbe.h"
#include "LayerSurface.h"

bool LayerSurface::built()
{
    return false;
}

std::unique_ptr<LayerSurface> LayerSurface::attach(QWindow&)
{
    return nullptr;
}

void LayerSurface::place(const LayerPlacement::Placement&) {}

void LayerSurface::holdKeyboard(bool) {}

namespace CompositorProbe {

DisplayPath::Offer layerShell()
{
    return {false, QStringLiteral("this build has no layer-shell support")};
}

} // namespace CompositorProbe
