#include "X11HotKey.h"

#include "X11Desktop.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Caps Lock and Num Lock (mod2 on every common layout) must not stop the key.
constexpr std::array<std::uint16_t, 4> lockVariants{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr std::uint16_t chordModifiers = X11KeyChord::shift | X11KeyChord::control | X11KeyChord::alt | X11KeyChord::super;

// The first key code that types keysym, unshifted or shifted (a symbol such as '!' is the shifted
// level of its key, and Shift is then part of the chord).
std::uint8_t keycodeOf(xcb_connection_t* c, std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const std::uint8_t first = setup->min_keycode;
    const std::uint8_t count = std::uint8_t(setup->max_keycode - setup->min_keycode + 1);
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> mapping(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, count), nullptr), &free);
    if (!mapping)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    for (int level = 0; level < std::min(perCode, 2); ++level) {
        for (int code = 0; code < count; ++code) {
            if (syms[code * perCode + level] == keysym)
                return std::uint8_t(first + code);
        }
    }
    return 0;
}

void ungrab(xcb_connection_t* c, std::uint8_t keycode, std::uint16_t modifiers)
{
    const xcb_window_t root = X11Desktop::rootWindow(c);
    for (const std::uint16_t locks : lockVariants)
        xcb_ungrab_key(c, keycode, root, modifiers | locks);
    xcb_flush(c);
}

} // namespace

X11HotKey::X11HotKey(QObject* parent)
    : QObject(parent)
{
}

X11HotKey::~X11HotKey()
{
    release();
}

X11HotKey::Grab X11HotKey::grab(X11KeyChord chord)
{
    xcb_connection_t* c = X11Desktop::connection();
    if (!c)
        return Grab::unavailable;
    const std::uint8_t keycode = keycodeOf(c, chord.keysym);
    if (keycode == 0)
        return Grab::unavailable;
    if (held() && keycode == m_keycode && chord.modifiers == m_chord.modifiers)
        return Grab::held;
    const xcb_window_t root = X11Desktop::rootWindow(c);
    bool refused = false;
    for (const std::uint16_t locks : lockVariants) {
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(c, 1, root, chord.modifiers | locks, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            free(error);
            refused = true;
        }
    }
    if (refused) { // another program holds the key: take back what we got
        ungrab(c, keycode, chord.modifiers);
        return Grab::taken;
    }
    xcb_flush(c);
    release();
    m_chord = chord;
    m_keycode = keycode;
    qApp->installNativeEventFilter(this);
    return Grab::held;
}

void X11HotKey::release()
{
    if (!held())
        return;
    qApp->removeNativeEventFilter(this);
    if (xcb_connection_t* c = X11Desktop::connection())
        ungrab(c, m_keycode, m_chord.modifiers);
    m_keycode = 0;
}

bool X11HotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->detail != m_keycode || (key->state & chordModifiers) != m_chord.modifiers)
        return false;
    // Handed to the event loop, so the toggle never runs inside the native event dispatch.
    QMetaObject::invokeMethod(this, &X11HotKey::pressed, Qt::QueuedConnection);
    return true;
}
