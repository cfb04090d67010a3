#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <utility>

// Which way the panel reaches the screen, decided before the application starts its platform:
// on a Wayland compositor that offers layer-shell (and a build with LayerShellQt) the panel is a
// layer surface, which keeps itself above windows and places itself; on other Wayland desktops
// (GNOME) it runs through XWayland, since an ordinary Wayland window can do neither; a platform
// the user chose with QT_QPA_PLATFORM is kept.
namespace DisplayPath {

enum class Path { x11, xwayland, layerShell, chosenPlatform };

// What the compositor answered when asked for zwlr_layer_shell_v1, and why not when it did not.
struct Offer {
    bool layerShell = false;
    QString reason;
};

struct Choice {
    Path path = Path::x11;
    QString reason;
    QByteArray platform; // QT_QPA_PLATFORM to set; empty leaves it as it is

    bool operator==(const Choice&) const = default;
};

// askCompositor is called only when the answer matters: on a Wayland session, in a build with
// layer-shell, with no platform chosen or the Wayland one.
Choice choose(const QProcessEnvironment& environment, bool layerShellBuilt, const std::function<Offer()>& askCompositor);

// The environment variables to set for Qt's platform before it starts: QT_QPA_PLATFORM where the
// choice names one; on the layer-shell path also QT_WAYLAND_DISABLE_FIXED_POSITIONS, without which
// Qt's Wayland platform puts every window at its screen's top-left corner, so that Qt knows the
// panel's place on its output (the place its menu and tooltips open from).
QList<std::pair<QByteArray, QByteArray>> platformVariables(const Choice& choice);

// The choice once Qt has started its platform (QGuiApplication::platformName()): a layer surface
// Qt could not follow, as its Wayland platform plugin is missing, is XWayland after all.
Choice settled(const Choice& chosen, const QString& platformName);

// The log's line: the path and why, as in "running through XWayland: the compositor offers no
// layer-shell (zwlr_layer_shell_v1)".
QString describe(const Choice& choice);

} // namespace DisplayPath
