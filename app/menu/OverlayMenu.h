#pragma once

class OverlayActions;
class QMenu;

// Fills `menu` with the overlay's menu from the shared actions, so the tray's menu and the
// panel's right-click menu show the same items: the song, the player to follow, show or hide,
// the settings' toggles and choices in the settings table's order, the offsets, the lyrics'
// corrections, the panel's place, and the application's items. Call once per menu: the actions
// keep it current; when it opens, the actions refresh and the Player submenu is filled afresh.
void buildOverlayMenu(QMenu& menu, OverlayActions& actions);
