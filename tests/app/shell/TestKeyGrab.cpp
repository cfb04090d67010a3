// Another program that holds a global key, for tests: grabs KEYSYM with MODIFIERS (X11's core
// masks, as numbers) on the root window of $DISPLAY, for every lock state, prints "grabbed", and
// keeps it until it is ended.
// usage: tunewisp-test-key-grab KEYSYM MODIFIERS    e.g. 0x6b 12 for Ctrl+Alt+K
#include <xcb/xcb.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 64;
    const auto keysym = std::uint32_t(std::strtoul(argv[1], nullptr, 0));
    const auto modifiers = std::uint16_t(std::strtoul(argv[2], nullptr, 0));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 2;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    const std::uint8_t first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> mapping(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, std::uint8_t(count)), nullptr), &free);
    if (!mapping)
        return 2;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    std::uint8_t keycode = 0;
    for (int code = 0; code < count && keycode == 0; ++code) {
        if (syms[code * mapping->keysyms_per_keycode] == keysym)
            keycode = std::uint8_t(first + code);
    }
    if (keycode == 0)
        return 2;
    for (const std::uint16_t locks : std::array<std::uint16_t, 4>{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2}) {
        if (xcb_generic_error_t* error = xcb_request_check(
                c, xcb_grab_key_checked(c, 1, root, modifiers | locks, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC))) {
            free(error);
            return 1;
        }
    }
    std::printf("grabbed\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c))
        free(event);
    xcb_disconnect(c);
    return 0;
}
