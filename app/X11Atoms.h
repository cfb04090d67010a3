#pragma once

#include <cstdint>

struct xcb_connection_t;

// The atoms the overlay names on an X11 desktop, interned once for each connection: every
// request goes out before the first reply is read, so the first use costs one round trip and
// every later one none (the diagnostics ask for the focused window and the desktop every second).
struct X11Atoms {
    using Atom = std::uint32_t;

    Atom wmState;        // _NET_WM_STATE
    Atom wmDesktop;      // _NET_WM_DESKTOP
    Atom sticky;         // _NET_WM_STATE_STICKY
    Atom skipTaskbar;    // _NET_WM_STATE_SKIP_TASKBAR
    Atom skipPager;      // _NET_WM_STATE_SKIP_PAGER
    Atom above;          // _NET_WM_STATE_ABOVE
    Atom activeWindow;   // _NET_ACTIVE_WINDOW
    Atom currentDesktop; // _NET_CURRENT_DESKTOP
    Atom blurBehind;     // _KDE_NET_WM_BLUR_BEHIND_REGION

    // Only for the connection's own thread, as every xcb call of the overlay is.
    static const X11Atoms& of(xcb_connection_t* connection);
};
