// The atoms the overlay names are interned once per connection, on a real X server.
#include "X11Atoms.h"
#include "XServer.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// Each test gets a fixture object of its own, hence a server of its own with no atoms left over
// from another test. The connections are locals of the test body, so they are closed before
// m_server stops the server.
class X11AtomsOnAServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString failure = m_server.start(QStringLiteral("Xvfb"), {"-screen", "0", "640x480x24", "-nolisten", "tcp"});
        // An empty string means the server answered. A fatal failure in SetUp keeps the test body
        // from running without a server.
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    // xcb_connect returns a connection object even when it fails, so the tests check
    // xcb_connection_has_error rather than a null pointer.
    Connection connect() const { return Connection(xcb_connect(m_server.display().toLatin1().constData(), nullptr), &xcb_disconnect); }

    XServer m_server;
};

// How many requests the connection sent while `work` ran: requests are numbered in the order
// they are sent, and a request that does nothing takes the next number.
template <typename Work>
unsigned requestsSentBy(xcb_connection_t* c, Work work)
{
    const unsigned before = xcb_no_operation(c).sequence;
    work();
    // The closing no-op takes a number too, hence the 1 taken off: with 5 before and nine requests
    // numbered 6 to 14, the no-op gets 15, and 15 - 5 - 1 is 9.
    return xcb_no_operation(c).sequence - before - 1;
}

X11Atoms::Atom internedAlone(xcb_connection_t* c, const char* name)
{
    // The 0 is only_if_exists: the server creates a missing atom instead of answering none, so
    // XCB_ATOM_NONE here means that the request failed.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const X11Atoms::Atom atom = reply ? reply->atom : X11Atoms::Atom(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

TEST_F(X11AtomsOnAServer, AreAskedForOnceAConnection)
{
    const Connection first = connect();
    ASSERT_EQ(xcb_connection_has_error(first.get()), 0);
    EXPECT_EQ(requestsSentBy(first.get(), [&] { X11Atoms::of(first.get()); }), 9u) << "one request an atom, the first time";
    EXPECT_EQ(requestsSentBy(first.get(), [&] {
        for (int i = 0; i < 100; ++i)
            X11Atoms::of(first.get());
    }), 0u) << "none after that";

    // The first connection is still open here, so its atoms could be reused if they were not kept
    // by connection.
    const Connection second = connect();
    ASSERT_EQ(xcb_connection_has_error(second.get()), 0);
    EXPECT_EQ(requestsSentBy(second.get(), [&] { X11Atoms::of(second.get()); }), 9u) << "another connection asks for its own";
}

TEST_F(X11AtomsOnAServer, AreTheAtomsOfTheirNames)
{
    const Connection c = connect();
    ASSERT_EQ(xcb_connection_has_error(c.get()), 0);
    const X11Atoms& atoms = X11Atoms::of(c.get());
    const std::pair<X11Atoms::Atom, const char*> cases[] = {
        {atoms.wmState, "_NET_WM_STATE"},
        {atoms.wmDesktop, "_NET_WM_DESKTOP"},
        {atoms.sticky, "_NET_WM_STATE_STICKY"},
        {atoms.skipTaskbar, "_NET_WM_STATE_SKIP_TASKBAR"},
        {atoms.skipPager, "_NET_WM_STATE_SKIP_PAGER"},
        {atoms.above, "_NET_WM_STATE_ABOVE"},
        {atoms.activeWindow, "_NET_ACTIVE_WINDOW"},
        {atoms.currentDesktop, "_NET_CURRENT_DESKTOP"},
        {atoms.blurBehind, "_KDE_NET_WM_BLUR_BEHIND_REGION"},
    };
    for (const auto& [atom, name] : cases) {
        EXPECT_NE(atom, X11Atoms::Atom(XCB_ATOM_NONE)) << name;
        EXPECT_EQ(atom, internedAlone(c.get(), name)) << name;
    }
}
