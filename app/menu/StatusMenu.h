#pragma once

#include "AvailablePlayer.h"
#include "MenuEntry.h"
#include "PlayerSettings.h"
#include "TrackInfo.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The settings menu shared by the tray icon and the overlay's right-click. It is built afresh
// each time it opens, so check marks, the show/hide title and the offset readout never go stale.
namespace StatusMenu {

// What the menu shows, read from the shell, the model and the panel just before it opens.
struct State {
    std::optional<TrackInfo> track;
    // The "player" setting as the bridge follows it ("" for automatic), and the players to choose from.
    QString player;
    QList<AvailablePlayer> players;
    bool shown = true;
    bool clickThrough = false;
    bool karaoke = true;
    bool beats = true;
    TextSize textSize = TextSize::window;
    // The panel's resize mode by its stored name: "both", "width", "height" or "locked".
    QString resizeMode = QStringLiteral("both");
    FloaterStyle style = FloaterStyle::album;
    RomanizationMode romanization = RomanizationMode::off;
    double offset = 0; // seconds
    // The playing song's own offset; absent when no song that can keep one is playing.
    std::optional<double> songOffset;
    // Whether other lyrics can be chosen for the playing song, and whether it shows lyrics to save.
    bool canChooseLyrics = false;
    bool canSaveLyrics = false;
    // The player refused to be controlled; the menu then offers the way to allow it.
    bool needsPermission = false;
    bool openAtLogin = false;
    QString versionText = QStringLiteral("dev");
};

// Same keys as the global hot key, so the menu teaches it.
inline const QString toggleVisibleKeys = QStringLiteral("Alt+Meta+L");
inline const QString quitKeys = QStringLiteral("Ctrl+Q");

// How far one nudge moves the sync offset, in seconds.
inline constexpr double nudgeStep = 0.25;
// How far one nudge moves the playing song's own offset, in seconds.
inline constexpr double songNudgeStep = 0.1;

// The whole menu, top to bottom.
std::vector<MenuEntry> entries(const State& state);

// The "Player" submenu: "Automatic", the players, "Any Player". Each item's value is the
// setting that chooses it.
std::vector<MenuEntry> playerMenu(const QString& player, const QList<AvailablePlayer>& players);

// "Song — Artist", with an em dash.
QString trackTitle(const TrackInfo& track);
// "Reset (now +0.50s)": always signed, two decimals, an ASCII hyphen when negative.
QString offsetReadout(double offset);
// "Reset This Song (now +0.10s)", formatted as offsetReadout.
QString songOffsetReadout(double offset);

// The setting a pick item's value names, or absent when it names none (then the pick does nothing).
std::optional<TextSize> pickedTextSize(const std::optional<QString>& value);
std::optional<FloaterStyle> pickedStyle(const std::optional<QString>& value);
std::optional<RomanizationMode> pickedRomanization(const std::optional<QString>& value);

} // namespace StatusMenu
