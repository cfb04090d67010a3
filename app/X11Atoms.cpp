/*
 * Turns a fixed list of atom names into the X server's numbers for them: X11Atoms::of calls intern
 * for a connection it has not seen, and answers from its map after that.
 */
#include "X11Atoms.h"

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

constexpr std::array names{
    "_NET_WM_STATE",
    "_NET_WM_DESKTOP",
    "_NET_WM_STATE_STICKY",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_STATE_ABOVE",
    "_NET_ACTIVE_WINDOW",
    "_NET_CURRENT_DESKTOP",
    "_KDE_NET_WM_BLUR_BEHIND_REGION",
};

// One name for each of X11Atoms' members, in their order.
static_assert(sizeof(X11Atoms) == names.size() * sizeof(X11Atoms::Atom));

X11Atoms intern(xcb_connection_t* c)
{
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(c, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    std::array<X11Atoms::Atom, names.size()> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
        // A request that gets no reply leaves XCB_ATOM_NONE in its place; free accepts the null
        // pointer.
        atoms[i] = reply ? reply->atom : X11Atoms::Atom(XCB_ATOM_NONE);
        std::free(reply);
    }
    // Filled by position, so names must keep the order of the members: the static_assert compares
    // sizes only.
    return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5], atoms[6], atoms[7], atoms[8]};
}

} // namespace

const X11Atoms& X11Atoms::of(xcb_connection_t* connection)
{
    // Entries of a std::map do not move when others are added, so references handed out earlier
    // stay valid.
    static std::map<xcb_connection_t*, X11Atoms> interned;
    const auto found = interned.find(connection);
    if (found != interned.end())
        return found->second;
    return interned.emplace(connection, intern(connection)).first->second;
}
