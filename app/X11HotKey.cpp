/*
 * Grabs one key combination on the root window and emits a signal when it is pressed. Registration
 * finds the key code, grabs it once for each lock state and, only if all grabs succeed, installs
 * the object as a native event filter. The filter compares events with the stored key code, which
 * releasing the grabs needs too. Registering and unregistering can each be repeated without harm,
 * as a flag records whether the grabs are held.
 */
#include "X11HotKey.h"

#include "X11Desktop.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <array>
#include <memory>

namespace {

constexpr std::uint32_t keysymL = 0x006c; // XK_l
constexpr std::uint16_t alt = XCB_MOD_MASK_1;
constexpr std::uint16_t super = XCB_MOD_MASK_4;
// Caps Lock and Num Lock (mod2 on every common layout) must not stop the key.
constexpr std::array<std::uint16_t, 4> lockVariants{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

// The first key code that produces keysym without modifiers.
std::uint8_t keycodeOf(xcb_connection_t* c, std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const std::uint8_t first = setup->min_keycode;
    // Both ends are included: codes 8 to 255 make 248.
    const std::uint8_t count = std::uint8_t(setup->max_keycode - setup->min_keycode + 1);
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> mapping(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, count), nullptr), &free);
    if (!mapping)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    // The mapping is a flat table with perCode entries for each key, the first being the one
    // without modifiers. With first 8 and perCode 7, code 38 reads entry 266 and stands for key
    // code 46.
    for (int code = 0; code < count; ++code) {
        if (perCode > 0 && syms[code * perCode] == keysym)
            return std::uint8_t(first + code);
    }
    // X key codes start at 8, so 0 can mean that no key was found.
    return 0;
}

} // namespace

X11HotKey::X11HotKey(QObject* parent)
    : QObject(parent)
{
}

X11HotKey::~X11HotKey()
{
    // When the key is still registered this uses qApp, so the application must outlive this
    // object.
    unregisterKey();
}

bool X11HotKey::registerKey()
{
    xcb_connection_t* c = X11Desktop::connection();
    // A repeated call answers true without grabbing again.
    if (!c || m_registered)
        return m_registered;
    m_keycode = keycodeOf(c, keysymL);
    if (m_keycode == 0)
        return false;
    const xcb_window_t root = X11Desktop::rootWindow(c);
    bool refused = false;
    for (const std::uint16_t locks : lockVariants) {
        // The checked form hands a refusal to xcb_request_check right here, instead of leaving it
        // to arrive later as an error event.
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(c, 1, root, alt | super | locks, m_keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            free(error);
            refused = true;
        }
    }
    if (refused) { // another program holds the key: take back what we got
        for (const std::uint16_t locks : lockVariants)
            xcb_ungrab_key(c, m_keycode, root, alt | super | locks);
        xcb_flush(c);
        return false;
    }
    xcb_flush(c);
    qApp->installNativeEventFilter(this);
    m_registered = true;
    return true;
}

void X11HotKey::unregisterKey()
{
    if (!m_registered)
        return;
    m_registered = false;
    qApp->removeNativeEventFilter(this);
    // The filter is already gone by now; without a connection there is nothing left to ungrab.
    if (xcb_connection_t* c = X11Desktop::connection()) {
        const xcb_window_t root = X11Desktop::rootWindow(c);
        for (const std::uint16_t locks : lockVariants)
            xcb_ungrab_key(c, m_keycode, root, alt | super | locks);
        xcb_flush(c);
    }
}

bool X11HotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client; 0x82 and 0x02 are both a key press.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // Only the Alt and Super bits are compared, so locks do not matter: with Num Lock the state is
    // 0x58, and masked with 0x48 it still matches.
    if (key->detail != m_keycode || (key->state & (alt | super)) != (alt | super))
        return false;
    // Handed to the event loop, so the toggle never runs inside the native event dispatch.
    QMetaObject::invokeMethod(this, &X11HotKey::pressed, Qt::QueuedConnection);
    // True ends the handling here, so Qt does not also treat the press as ordinary key input.
    return true;
}
