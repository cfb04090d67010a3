/*
 * Decides from an environment and a callback how the panel is shown, and words the reason for the
 * log. The result of choose feeds platformVariables, whose pairs take effect only if set before Qt
 * starts; settled then corrects the choice against the platform Qt really loaded, and describe
 * turns a choice into one line. No state is kept between the calls, and none of them sets a
 * variable itself.
 */
#include "DisplayPath.h"

namespace DisplayPath {

Choice choose(const QProcessEnvironment& environment, bool layerShellBuilt, const std::function<Offer()>& askCompositor)
{
    const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    const QString chosen = QStringLiteral("QT_QPA_PLATFORM is \"%1\"").arg(platform);
    // A missing variable reads as an empty string, so unset and empty both count as no Wayland
    // session.
    if (environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) {
        if (!platform.isEmpty())
            return {Path::chosenPlatform, chosen, {}};
        return {Path::x11, QStringLiteral("no Wayland session (WAYLAND_DISPLAY is not set)"), {}};
    }
    // Only the exact text "wayland" goes on; a list such as "wayland;xcb" is kept as the user's
    // choice and the compositor is not asked.
    if (!platform.isEmpty() && platform != u"wayland")
        return {Path::chosenPlatform, chosen, {}};
    if (!layerShellBuilt) {
        const QString missing = QStringLiteral("this build has no layer-shell support (LayerShellQt for Qt 6 was not found when it was built)");
        if (!platform.isEmpty())
            return {Path::chosenPlatform, chosen + QStringLiteral(", an ordinary Wayland window: ") + missing, {}};
        return {Path::xwayland, missing, QByteArrayLiteral("xcb")};
    }
    const Offer offer = askCompositor();
    if (offer.layerShell) {
        const QString offered = QStringLiteral("the compositor offers zwlr_layer_shell_v1");
        // Should Qt's Wayland platform be missing, X11 is the way that still works.
        return {Path::layerShell, offered, platform.isEmpty() ? QByteArrayLiteral("wayland;xcb") : QByteArray()};
    }
    if (!platform.isEmpty())
        return {Path::chosenPlatform, chosen + QStringLiteral(", an ordinary Wayland window: ") + offer.reason, {}};
    return {Path::xwayland, offer.reason, QByteArrayLiteral("xcb")};
}

QList<std::pair<QByteArray, QByteArray>> platformVariables(const Choice& choice)
{
    QList<std::pair<QByteArray, QByteArray>> variables;
    if (!choice.platform.isEmpty())
        variables.append({QByteArrayLiteral("QT_QPA_PLATFORM"), choice.platform});
    if (choice.path == Path::layerShell)
        variables.append({QByteArrayLiteral("QT_WAYLAND_DISABLE_FIXED_POSITIONS"), QByteArrayLiteral("1")});
    return variables;
}

Choice settled(const Choice& chosen, const QString& platformName)
{
    // With "wayland;xcb" set, Qt falls back to xcb when its Wayland plugin fails to load;
    // platformName is then "xcb" and the path becomes XWayland.
    if (chosen.path != Path::layerShell || platformName == u"wayland")
        return chosen;
    return {Path::xwayland, QStringLiteral("Qt could not start its Wayland platform (is qt6-wayland installed?), though ") + chosen.reason,
            chosen.platform};
}

QString describe(const Choice& choice)
{
    switch (choice.path) {
    case Path::x11: return QStringLiteral("the panel is an X11 window: ") + choice.reason;
    case Path::xwayland: return QStringLiteral("running through XWayland: ") + choice.reason;
    case Path::layerShell: return QStringLiteral("the panel is a layer-shell surface on Wayland: ") + choice.reason;
    case Path::chosenPlatform: return QStringLiteral("the panel is a window of the platform the user chose: ") + choice.reason;
    }
    return {};
}

} // namespace DisplayPath
