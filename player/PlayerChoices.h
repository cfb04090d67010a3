#pragma once

#include "AvailablePlayer.h"

#include <QList>
#include <QString>

// The choices of the player to follow as the menu's Player submenu and the Preferences window list
// them: Automatic, every player on the bus (a chosen one that is not open too, so the choice
// shows), Any Player; each checked as the "player" setting makes it.
namespace PlayerChoices {

struct Item {
    QString title;  // in the user's language
    QString choice; // what the "player" setting becomes (PlayerChoice::automatic for automatic)
    bool checked = false;

    bool operator==(const Item&) const = default;
};

// players as the bridge lists them, setting as OverlaySettings::player has it. Automatic is
// checked beside the player it follows.
QList<Item> of(const QList<AvailablePlayer>& players, const QString& setting);

} // namespace PlayerChoices
