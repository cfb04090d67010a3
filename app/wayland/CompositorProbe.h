#pragma once

#include "DisplayPath.h"

// Asks the compositor of WAYLAND_DISPLAY, over a connection of its own that is closed again,
// whether it offers zwlr_layer_shell_v1; the answer says why not when it does not.
namespace CompositorProbe {

DisplayPath::Offer layerShell();

} // namespace CompositorProbe
