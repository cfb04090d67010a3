#pragma once

#include "TapSync.h"

#include <QString>

// The sync window's rules as pure functions of what it holds: the texts of its rows and status.
namespace SyncRules {

// Where a line starts, "1:02.35" (minutes, seconds and hundredths); "–" for a line not timed yet.
QString startText(const TapSync::Line& line);
// A row's text: the line's, or "♪" for an instrumental gap.
QString rowText(const TapSync::Line& line);

// What the window is syncing and what plays.
struct Status {
    QString song;          // the title of the song being synced
    bool onItsSong = true; // that song is the one playing (or paused)
    QString playing;       // the title of the one playing instead; empty when none plays
    int timed = 0;
    int lines = 0;
    bool finished = false; // every line is behind the one to stamp
    QString savedAs;       // the file's name when what shows is saved; empty when it is not
};
// How far it has got and what to do next, or that another song plays and the stamps are kept.
QString statusText(const Status& status);
// "Reaction time: 0.15 s", the number as the user's language writes it.
QString reactionText(double seconds);
// That the player cannot seek, so taking a stamp back does not go back in the song; empty when it can.
QString seekNote(bool canSeek);

} // namespace SyncRules
