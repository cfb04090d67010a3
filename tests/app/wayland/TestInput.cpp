// A pointer and a keyboard for tests under a wlroots compositor, which has no input devices when
// headless: a virtual pointer (zwlr_virtual_pointer_v1) and a virtual keyboard
// (zwp_virtual_keyboard_v1) that live as long as this program, so that clients see one seat with
// both all along, and do what each line on standard input says, in the compositor's layout
// coordinates:
//   move X Y           the pointer to (X, Y)
//   press BUTTON       left or right
//   release BUTTON
//   key NAME           presses and releases a key: down, up, return or escape
//   layout WIDTH HEIGHT   the layout's size from now on (outputs added or taken away)
// Each line is answered "ok" once the compositor has seen it, "error ..." when it is not understood.
// usage: tunewisp-test-input LAYOUT_WIDTH LAYOUT_HEIGHT
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
};

void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void globalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener{global, globalRemoved};

uint32_t now()
{
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A US keyboard, made by the compositor from the system's XKB rules.
constexpr char keymap[] = "xkb_keymap {\n"
                          "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
                          "  xkb_types { include \"complete\" };\n"
                          "  xkb_compat { include \"complete\" };\n"
                          "  xkb_symbols { include \"pc+us+inet(evdev)\" };\n"
                          "};\n";

// Hands the keymap over in a file of its own; false when none could be made.
bool giveKeymap(zwp_virtual_keyboard_v1* keyboard)
{
    const int file = memfd_create("tunewisp-test-keymap", MFD_CLOEXEC);
    if (file < 0 || write(file, keymap, sizeof keymap) != ssize_t(sizeof keymap))
        return false;
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, file, sizeof keymap);
    close(file);
    return true;
}

const std::map<std::string, uint32_t> keys{{"down", KEY_DOWN}, {"up", KEY_UP}, {"return", KEY_ENTER}, {"escape", KEY_ESC}};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: tunewisp-test-input LAYOUT_WIDTH LAYOUT_HEIGHT\n";
        return 64;
    }
    uint32_t width = uint32_t(std::strtoul(argv[1], nullptr, 10));
    uint32_t height = uint32_t(std::strtoul(argv[2], nullptr, 10));
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::cerr << "tunewisp-test-input: no Wayland display\n";
        return 2;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.pointers || !globals.keyboards) {
        std::cerr << "tunewisp-test-input: the compositor offers no zwlr_virtual_pointer_manager_v1 or zwp_virtual_keyboard_manager_v1\n";
        return 2;
    }
    zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
    zwp_virtual_keyboard_v1* keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards, globals.seat);
    if (!giveKeymap(keyboard)) {
        std::cerr << "tunewisp-test-input: no file for the keymap: " << std::strerror(errno) << '\n';
        return 2;
    }
    wl_display_roundtrip(display);
    std::cout << "ready" << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "move") {
            uint32_t x = 0;
            uint32_t y = 0;
            words >> x >> y;
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "press" || command == "release") {
            std::string button;
            words >> button;
            const uint32_t code = button == "right" ? BTN_RIGHT : BTN_LEFT;
            zwlr_virtual_pointer_v1_button(pointer, now(), code,
                                           command == "press" ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "key") {
            std::string name;
            words >> name;
            const auto key = keys.find(name);
            if (key == keys.end()) {
                std::cout << "error unknown key: " << name << std::endl;
                continue;
            }
            zwp_virtual_keyboard_v1_key(keyboard, now(), key->second, WL_KEYBOARD_KEY_STATE_PRESSED);
            zwp_virtual_keyboard_v1_key(keyboard, now(), key->second, WL_KEYBOARD_KEY_STATE_RELEASED);
        } else if (command == "layout") {
            words >> width >> height;
        } else {
            std::cout << "error unknown command: " << line << std::endl;
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::cout << "error the compositor went away" << std::endl;
            return 2;
        }
        std::cout << "ok" << std::endl;
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
