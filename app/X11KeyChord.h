#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// A key combination as an X11 key grab takes it: the keysym of its key and the core modifier
// mask (Shift, Control, Mod1 for Alt, Mod4 for Super, which Qt calls Meta).
struct X11KeyChord {
    std::uint32_t keysym = 0;
    std::uint16_t modifiers = 0;

    bool operator==(const X11KeyChord&) const = default;

    static constexpr std::uint16_t shift = 1 << 0;
    static constexpr std::uint16_t control = 1 << 2;
    static constexpr std::uint16_t alt = 1 << 3;   // Mod1
    static constexpr std::uint16_t super = 1 << 6; // Mod4

    // keys in Qt's portable text ("Alt+Meta+L"); nothing for a text that names no single
    // combination, or a key with no keysym here (a letter or digit, a symbol of Latin-1, F1 to
    // F35, Space, Tab, Return, Backspace, Insert, Delete, Home, End, Page Up and Down, the arrows,
    // Pause, Print).
    static std::optional<X11KeyChord> of(const QString& keys);
};
