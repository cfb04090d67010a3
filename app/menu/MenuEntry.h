#pragma once

#include <QString>

#include <optional>
#include <vector>

// What choosing a menu item does. The names are the ones the diagnostics log records.
enum class MenuAction {
    none,
    toggleVisible,
    toggleClickThrough,
    toggleKaraoke,
    toggleBeats,
    pickTextSize,
    pickResizeMode,
    pickStyle,
    pickRomanization,
    pickPlayer,
    nudgeEarlier,
    nudgeLater,
    resetOffset,
    nudgeSongEarlier,
    nudgeSongLater,
    resetSongOffset,
    chooseLyrics,
    saveLyrics,
    resetPosition,
    resetSize,
    openAutomationSettings,
    toggleLogin,
    quit,
};

// "toggleVisible", "pickTextSize", …; empty for `none`.
QString actionName(MenuAction action);

// One entry of a menu as plain data, so the menu's contents can be checked without a toolkit.
// An entry with children is a submenu and has no action of its own.
struct MenuEntry {
    enum class Kind { item, separator };

    Kind kind = Kind::item;
    // Plain text: a toolkit that reads '&' as a mnemonic marker needs it doubled.
    QString title;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    // A key sequence in the portable text form ("Alt+Meta+L"); empty for none.
    QString keyHint;
    MenuAction action = MenuAction::none;
    // The represented value the pick actions read: a setting's stored name.
    std::optional<QString> value;
    std::vector<MenuEntry> children;

    static MenuEntry separator() { return MenuEntry{.kind = Kind::separator}; }
    bool isSeparator() const { return kind == Kind::separator; }
    bool isSubmenu() const { return !children.empty(); }

    bool operator==(const MenuEntry&) const = default;
};
