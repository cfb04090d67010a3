/*
 * Opens a connection of its own, lets the registry listener look through the announced globals
 * during one round trip, and turns what it found into an offer. A failed connection, a failed
 * round trip and a missing layer-shell each give their own reason, while success leaves the reason
 * empty.
 */
#include "CompositorProbe.h"

#include <wayland-client.h>

#include <cerrno>
#include <cstring>

namespace CompositorProbe {

namespace {

void noteGlobal(void* offered, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0)
        *static_cast<bool*>(offered) = true;
}

// libwayland aborts on an event whose handler is null, so removals need one even though they are
// ignored.
void ignoreRemoval(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener{noteGlobal, ignoreRemoval};

QString display()
{
    return qEnvironmentVariable("WAYLAND_DISPLAY");
}

} // namespace

DisplayPath::Offer layerShell()
{
    wl_display* connection = wl_display_connect(nullptr);
    if (!connection)
        return {false, QStringLiteral("the Wayland display %1 could not be reached: %2").arg(display(), QString::fromLocal8Bit(std::strerror(errno)))};
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(connection);
    wl_registry_add_listener(registry, &registryListener, &offered);
    // The compositor announces its globals before it answers the round trip.
    const bool answered = wl_display_roundtrip(connection) >= 0;
    // Read before the disconnect, which frees the connection that holds the error.
    const int error = wl_display_get_error(connection);
    wl_registry_destroy(registry);
    wl_display_disconnect(connection);
    if (!answered)
        return {false, QStringLiteral("the Wayland display %1 failed to answer: %2").arg(display(), QString::fromLocal8Bit(std::strerror(error)))};
    if (!offered)
        return {false, QStringLiteral("the compositor offers no layer-shell (zwlr_layer_shell_v1)")};
    return {true, {}};
}

} // namespace CompositorProbe
