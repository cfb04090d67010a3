#pragma once

#include <QString>
#include <QStringView>

// The words of the "player" setting (OverlaySettings::player): which MPRIS player Tunewisp follows.
//
// - Automatic (the setting missing, empty or "automatic"): Spotify while it is on the bus,
//   otherwise whichever player played most recently.
// - "any": whichever player played most recently, Spotify or not.
// - A name: only the players it names. It is compared without regard to case with the player's
//   bus name (org.mpris.MediaPlayer2.NAME and its NAME.instanceN forms), its Identity and its
//   desktop entry, so "vlc", "VLC media player" and "lollypop" all find their player.
namespace PlayerChoice {

// The setting's text for automatic, as the menu passes it; stored as no setting at all.
inline const QString automatic = QStringLiteral("automatic");
inline const QString any = QStringLiteral("any");
inline constexpr QStringView mprisBusPrefix = u"org.mpris.MediaPlayer2.";

// The player that automatic prefers when it is on the bus.
inline const QString preferred = QStringLiteral("spotify");

} // namespace PlayerChoice
