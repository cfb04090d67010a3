#pragma once

#include <QString>

// A player the user can choose to follow, as the menu lists it.
struct AvailablePlayer {
    QString choice;        // the "player" setting that follows it ("vlc")
    QString name;          // what it calls itself ("VLC media player")
    bool followed = false; // the player followed now
    bool running = true;   // false for the chosen player while it is not on the bus

    bool operator==(const AvailablePlayer&) const = default;
};
