/*
 * Checks how the way to the screen is chosen, put into words, corrected once Qt has started, and
 * turned into variables for Qt. No compositor or display is needed: the environment is built by
 * hand and the compositor's answer comes from a lambda. The stages are tested in the order a
 * Choice passes through them, from choose through describe and settled to platformVariables, the
 * later tests partly starting from Choices written out by hand.
 */
#include "DisplayPath.h"

#include <gtest/gtest.h>

namespace {

using DisplayPath::Path;

// Gives a path as a word, so that a failed comparison prints "xwayland" and not a bare enum value.
const char* name(Path path)
{
    // Without a default label, compilers that check switches over enums can point out a path added
    // later and not named here.
    switch (path) {
    case Path::x11: return "x11";
    case Path::xwayland: return "xwayland";
    case Path::layerShell: return "layerShell";
    case Path::chosenPlatform: return "chosenPlatform";
    }
    return "?";
}

} // namespace

// The compositor is asked only where its answer decides; a platform the user chose stays.
TEST(DisplayPath, LayerShellWhereBuiltAndOfferedElseXWaylandOnWayland)
{
    // A null waylandDisplay or platform leaves that variable unset. An empty platformSet means
    // that the choice sets no platform, and asked says whether the compositor had to be consulted.
    struct Case {
        const char* name;
        const char* waylandDisplay;
        const char* platform;
        bool built;
        bool offered;
        Path path;
        const char* platformSet;
        bool asked;
    };
    // The rows without a build for layer-shell still have offered true, which shows that the
    // missing build alone rules it out and that the question is then not put. With wayland chosen
    // by the user, the compositor is asked but platformSet stays empty, whatever it answers.
    for (const Case& c : {
             Case{"an X11 session", nullptr, nullptr, true, true, Path::x11, "", false},
             Case{"offscreen without Wayland", nullptr, "offscreen", true, true, Path::chosenPlatform, "", false},
             Case{"Sway", "wayland-1", nullptr, true, true, Path::layerShell, "wayland;xcb", true},
             Case{"GNOME", "wayland-0", nullptr, true, false, Path::xwayland, "xcb", true},
             Case{"a build without LayerShellQt", "wayland-1", nullptr, false, true, Path::xwayland, "xcb", false},
             Case{"xcb chosen on Sway", "wayland-1", "xcb", true, true, Path::chosenPlatform, "", false},
             Case{"wayland chosen on Sway", "wayland-1", "wayland", true, true, Path::layerShell, "", true},
             Case{"wayland chosen on GNOME", "wayland-0", "wayland", true, false, Path::chosenPlatform, "", true},
             Case{"wayland chosen, built without", "wayland-1", "wayland", false, true, Path::chosenPlatform, "", false},
         }) {
        SCOPED_TRACE(c.name);
        // A default-constructed environment is empty, so the variables of the session running the
        // test have no influence.
        QProcessEnvironment environment;
        if (c.waylandDisplay)
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(c.waylandDisplay));
        if (c.platform)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(c.platform));
        // Set only from inside the lambda, and fresh for each row, so it tells whether choose
        // called it.
        bool asked = false;
        const DisplayPath::Choice choice = DisplayPath::choose(environment, c.built, [&] {
            asked = true;
            return DisplayPath::Offer{c.offered, c.offered ? QString() : QStringLiteral("the compositor offers no layer-shell")};
        });
        EXPECT_STREQ(name(choice.path), name(c.path));
        // An empty QByteArray and a null one compare equal, so "" in a row also matches a platform
        // that was never filled in.
        EXPECT_EQ(choice.platform, QByteArray(c.platformSet));
        EXPECT_EQ(asked, c.asked);
        EXPECT_FALSE(choice.reason.isEmpty());
    }
}

TEST(DisplayPath, TheLineSaysThePathAndWhy)
{
    QProcessEnvironment gnome;
    gnome.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    // The reason given with the refusal has to come out word for word after the path's own words.
    const auto refused = [] { return DisplayPath::Offer{false, QStringLiteral("the compositor offers no layer-shell (zwlr_layer_shell_v1)")}; };
    EXPECT_EQ(DisplayPath::describe(DisplayPath::choose(gnome, true, refused)),
              QStringLiteral("running through XWayland: the compositor offers no layer-shell (zwlr_layer_shell_v1)"));
    // The same refusal is passed, but the line must blame the build: with built false the
    // compositor's reason plays no part.
    EXPECT_EQ(DisplayPath::describe(DisplayPath::choose(gnome, false, refused)),
              QStringLiteral("running through XWayland: this build has no layer-shell support (LayerShellQt for Qt 6 was not found when it was built)"));
    const auto offered = [] { return DisplayPath::Offer{true, {}}; };
    EXPECT_EQ(DisplayPath::describe(DisplayPath::choose(gnome, true, offered)),
              QStringLiteral("the panel is a layer-shell surface on Wayland: the compositor offers zwlr_layer_shell_v1"));
    // The empty environment has no WAYLAND_DISPLAY, so an offer that would be accepted elsewhere
    // still ends in an X11 window.
    EXPECT_EQ(DisplayPath::describe(DisplayPath::choose({}, true, offered)),
              QStringLiteral("the panel is an X11 window: no Wayland session (WAYLAND_DISPLAY is not set)"));
}

// Qt falls back on X11 when its Wayland platform plugin is missing: the line says so.
TEST(DisplayPath, ALayerSurfaceQtCouldNotFollowIsXWayland)
{
    const DisplayPath::Choice layer{Path::layerShell, QStringLiteral("the compositor offers zwlr_layer_shell_v1"), "wayland;xcb"};
    // The second argument is the platform Qt really runs on. When it agrees with the choice, the
    // choice comes back unchanged, reason included.
    EXPECT_EQ(DisplayPath::settled(layer, QStringLiteral("wayland")), layer);
    // The platform list "wayland;xcb" lets Qt go on to xcb, so a layer-shell choice can end up on
    // X11.
    const DisplayPath::Choice fell = DisplayPath::settled(layer, QStringLiteral("xcb"));
    EXPECT_EQ(fell.path, Path::xwayland);
    EXPECT_TRUE(fell.reason.contains(QStringLiteral("qt6-wayland"))) << fell.reason.toStdString();
    // xcb is what an X11 choice expects, so it must not be turned into XWayland.
    const DisplayPath::Choice x11{Path::x11, QStringLiteral("no Wayland session"), {}};
    EXPECT_EQ(DisplayPath::settled(x11, QStringLiteral("xcb")), x11);
}

// Qt is told the platform chosen, and on the layer-shell path to keep the places it is given.
TEST(DisplayPath, QtsPlatformIsToldThePathBeforeItStarts)
{
    using Variables = QList<std::pair<QByteArray, QByteArray>>;
    // Expected in both layer-shell rows and in no other, whoever picked the platform.
    const std::pair<QByteArray, QByteArray> keepPlaces{"QT_WAYLAND_DISABLE_FIXED_POSITIONS", "1"};
    struct Case {
        const char* name;
        DisplayPath::Choice choice;
        Variables variables;
    };
    // An empty platform in the choice must give no QT_QPA_PLATFORM entry, so a value the user set
    // is not overwritten.
    for (const Case& c : {
             Case{"layer-shell, the platform ours", {Path::layerShell, {}, "wayland;xcb"}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, keepPlaces}},
             Case{"layer-shell, wayland chosen", {Path::layerShell, {}, {}}, {keepPlaces}},
             Case{"XWayland", {Path::xwayland, {}, "xcb"}, {{"QT_QPA_PLATFORM", "xcb"}}},
             Case{"X11", {Path::x11, {}, {}}, {}},
             Case{"a platform the user chose", {Path::chosenPlatform, {}, {}}, {}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DisplayPath::platformVariables(c.choice), c.variables);
    }
}
