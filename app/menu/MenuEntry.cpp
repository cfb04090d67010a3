/*
 * Maps a menu action to a text that repeats its enumerator's spelling.
 */
#include "MenuEntry.h"

// The texts are plain literals that do not pass through translation, so they are the same in every
// language. Renaming an enumerator does not change its text; the two have to be kept alike by
// hand.
QString actionName(MenuAction action)
{
    // There is no default case, so a compiler that checks switches over enums can warn when a new
    // action has no name here.
    switch (action) {
    case MenuAction::none: return {};
    case MenuAction::toggleVisible: return QStringLiteral("toggleVisible");
    case MenuAction::toggleClickThrough: return QStringLiteral("toggleClickThrough");
    case MenuAction::toggleKaraoke: return QStringLiteral("toggleKaraoke");
    case MenuAction::toggleBeats: return QStringLiteral("toggleBeats");
    case MenuAction::pickTextSize: return QStringLiteral("pickTextSize");
    case MenuAction::pickResizeMode: return QStringLiteral("pickResizeMode");
    case MenuAction::pickStyle: return QStringLiteral("pickStyle");
    case MenuAction::pickRomanization: return QStringLiteral("pickRomanization");
    case MenuAction::pickPlayer: return QStringLiteral("pickPlayer");
    case MenuAction::nudgeEarlier: return QStringLiteral("nudgeEarlier");
    case MenuAction::nudgeLater: return QStringLiteral("nudgeLater");
    case MenuAction::resetOffset: return QStringLiteral("resetOffset");
    case MenuAction::nudgeSongEarlier: return QStringLiteral("nudgeSongEarlier");
    case MenuAction::nudgeSongLater: return QStringLiteral("nudgeSongLater");
    case MenuAction::resetSongOffset: return QStringLiteral("resetSongOffset");
    case MenuAction::chooseLyrics: return QStringLiteral("chooseLyrics");
    case MenuAction::saveLyrics: return QStringLiteral("saveLyrics");
    case MenuAction::resetPosition: return QStringLiteral("resetPosition");
    case MenuAction::resetSize: return QStringLiteral("resetSize");
    case MenuAction::openAutomationSettings: return QStringLiteral("openAutomationSettings");
    case MenuAction::toggleLogin: return QStringLiteral("toggleLogin");
    case MenuAction::quit: return QStringLiteral("quit");
    }
    // Reached only by a value outside the cases above. The result equals that of none, so a caller
    // cannot tell the two apart.
    return {};
}
