/*
 * Reads and writes window properties, input shapes and pointer state over the X connection Qt
 * already holds. The functions that act on a window or the pointer first fetch that connection and
 * return early without one. Property reads are split into asking (askValues) and collecting
 * (valuesOf), so that several questions can share a round trip; values does both for a single one.
 * Functions that only send requests end with a flush, as xcb otherwise keeps them in its buffer.
 */
#include "X11Desktop.h"

#include "AppLog.h"
#include "X11Atoms.h"

#include <QGuiApplication>

#include <sys/socket.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace X11Desktop {
namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&free)>;

template <typename Reply>
Owned<Reply> own(Reply* reply)
{
    // xcb allocates replies with malloc, so they go back through free; a null reply is held as
    // null and nothing is freed.
    return Owned<Reply>(reply, &free);
}

xcb_get_property_cookie_t askValues(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // The length counts 32-bit units, so at most 1024 values come back; the 0 after the connection
    // keeps the property from being deleted by the read.
    return xcb_get_property(c, 0, window, property, type, 0, 1024);
}

// The 32-bit values (atoms, cardinals, windows) of a property asked for; empty when it is absent.
std::vector<std::uint32_t> valuesOf(xcb_connection_t* c, xcb_get_property_cookie_t asked, xcb_atom_t type)
{
    const auto reply = own(xcb_get_property_reply(c, asked, nullptr));
    // An absent property answers with format 0, and one of another type with its real type and no
    // data, so both end here as empty.
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 8 bytes make 2 values.
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<std::uint32_t> values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    return valuesOf(c, askValues(c, window, property, type), type);
}

// The EWMH desktop number of a window that is on every desktop.
constexpr std::uint32_t allDesktops = 0xFFFFFFFF;

} // namespace

// On another platform (offscreen, native Wayland) Qt may still offer the X11 interface, with no
// connection behind it.
xcb_connection_t* connection()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

Window rootWindow(xcb_connection_t* c)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : XCB_NONE;
}

void keepAboveOnAllDesktops(Window window)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const X11Atoms& atoms = X11Atoms::of(c);
    // The write below replaces the whole list, so the states already there are read first and
    // carried over; a state already present is not added twice.
    std::vector<std::uint32_t> states = values(c, window, atoms.wmState, XCB_ATOM_ATOM);
    for (const xcb_atom_t state : {atoms.sticky, atoms.skipTaskbar, atoms.skipPager, atoms.above}) {
        if (std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms.wmState, XCB_ATOM_ATOM, 32, std::uint32_t(states.size()), states.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms.wmDesktop, XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    xcb_flush(c);
}

void passPointerThroughFrame(Window window, bool through)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // A frame may be several windows deep (openbox puts the window in a plate inside the frame).
    for (xcb_window_t inner = window;;) {
        // Climbs from the window to the child of the root, changing each parent on the way but not
        // the window itself. With a window in a plate in a frame, the plate and then the frame are
        // changed; the next query finds the root as parent and ends the loop. A window directly
        // under the root ends it at once.
        const auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, inner), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_NONE)
            break;
        inner = tree->parent;
        // Zero rectangles make an empty input region, so clicks fall to what lies below.
        if (through)
            xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, inner, 0, 0, 0, nullptr);
        else
            xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, inner, 0, 0, XCB_NONE); // the frame's own shape again
    }
    xcb_flush(c);
}

void setBlurBehind(Window window, bool on)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // An empty region means the whole window.
    const xcb_atom_t property = X11Atoms::of(c).blurBehind;
    // The property is written with no values, which differs from deleting it: present but empty
    // asks for blur, absent asks for none.
    if (on)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_CARDINAL, 32, 0, nullptr);
    else
        xcb_delete_property(c, window, property);
    xcb_flush(c);
}

std::optional<bool> pointerButtonDown()
{
    xcb_connection_t* c = connection();
    if (!c)
        return std::nullopt;
    const auto reply = own(xcb_query_pointer_reply(c, xcb_query_pointer(c, rootWindow(c)), nullptr));
    if (!reply)
        return std::nullopt;
    // The mask also carries modifier keys such as Shift and Caps Lock, which must not count as a
    // button.
    constexpr std::uint16_t buttons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3 |
                                      XCB_KEY_BUT_MASK_BUTTON_4 | XCB_KEY_BUT_MASK_BUTTON_5;
    return (reply->mask & buttons) != 0;
}

void makeRoomForFrames()
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // The kernel caps it at net.core.wmem_max, and doubles what it grants for its bookkeeping.
    constexpr int room = 1 << 20;
    // A refusal is only logged, as the connection works with the buffer it has.
    if (setsockopt(xcb_get_file_descriptor(c), SOL_SOCKET, SO_SNDBUF, &room, sizeof room) != 0)
        qCDebug(appLog) << "no larger send buffer for the X connection:" << strerror(errno);
}

DeskState deskState(Window window)
{
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    // The three questions go out before any answer is awaited: one round trip.
    const X11Atoms& atoms = X11Atoms::of(c);
    const Window root = rootWindow(c);
    const xcb_get_property_cookie_t askedActive = askValues(c, root, atoms.activeWindow, XCB_ATOM_WINDOW);
    const xcb_get_property_cookie_t askedCurrent = askValues(c, root, atoms.currentDesktop, XCB_ATOM_CARDINAL);
    const xcb_get_property_cookie_t askedDesktop = askValues(c, window, atoms.wmDesktop, XCB_ATOM_CARDINAL);
    const std::vector<std::uint32_t> active = valuesOf(c, askedActive, XCB_ATOM_WINDOW);
    const std::vector<std::uint32_t> current = valuesOf(c, askedCurrent, XCB_ATOM_CARDINAL);
    const std::vector<std::uint32_t> desktop = valuesOf(c, askedDesktop, XCB_ATOM_CARDINAL);
    DeskState state;
    // Both numbers are needed to compare; with either missing the answer stays unset instead of
    // becoming false.
    if (!current.empty() && !desktop.empty())
        state.onCurrentDesktop = desktop.front() == allDesktops || desktop.front() == current.front();
    // The returns from here on keep the desktop answer found above and leave only the class unset.
    if (active.empty() || active.front() == XCB_NONE)
        return state;
    // This question has to wait for the first answers, as it is put to the window they name.
    const auto reply = own(xcb_get_property_reply(c, xcb_get_property(c, 0, active.front(), XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr));
    if (!reply || reply->format != 8)
        return state;
    // Two strings, each ending in a zero byte: the instance name, then the class.
    const QByteArray both(static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get()));
    // For "term\0Term\0" the split gives "term", "Term" and an empty rest, so index 1 is the
    // class. With no second string, value(1) is empty and focusedClass stays unset.
    const QByteArray windowClass = both.split('\0').value(1);
    if (!windowClass.isEmpty())
        state.focusedClass = QString::fromLocal8Bit(windowClass);
    return state;
}

} // namespace X11Desktop
