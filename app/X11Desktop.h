#pragma once

#include <QString>

#include <cstdint>
#include <optional>

struct xcb_connection_t;

// What the overlay asks of, and tells, an X11 desktop about its windows (EWMH). Every function
// does nothing, or answers nothing, where the application has no X11 connection.
namespace X11Desktop {

using Window = std::uint32_t;

// The application's connection, or null (Wayland, offscreen).
xcb_connection_t* connection();
// The root window of the connection's first screen.
Window rootWindow(xcb_connection_t* connection);

// Asks a window about to be mapped to be above other windows, on every desktop, and out of
// taskbars and pagers: the states go into its properties, kept beside the ones already there. A
// window manager drops them all when a window is withdrawn, so this is due before every map;
// while the window is mapped the window manager keeps them (and owns the properties).
void keepAboveOnAllDesktops(Window window);

// Makes room in the connection's send buffer for a frame or two of the panel (as far as the
// system allows), so that sending one does not wait for the server to read the one before: the
// panel's frames go through the socket (see LaunchSwitches::drawingDefaults).
void makeRoomForFrames();

// Lets the pointer through the frame a window manager put around the window, or stops letting
// it. A window that takes no input (Qt's WindowTransparentForInput) is not enough where the
// window manager frames it and does not pass the window's input shape on to its frame (openbox):
// the frame would take the clicks. Nothing happens for a window that has no frame.
void passPointerThroughFrame(Window window, bool through);

// Asks the compositor to blur what lies behind the whole window (KWin's property), or not.
void setBlurBehind(Window window, bool on);

// Whether any pointer button is held down now, as the X server knows it (not as the last event
// said); nothing without a connection.
std::optional<bool> pointerButtonDown();

// What the diagnostics record of the desktop, asked for together in one round trip (and one more
// for the focused window's class).
struct DeskState {
    std::optional<QString> focusedClass;   // WM_CLASS of the focused window, when a window manager names one
    std::optional<bool> onCurrentDesktop; // whether the window is on the desktop shown, when a window manager keeps desktops
};
DeskState deskState(Window window);

} // namespace X11Desktop
