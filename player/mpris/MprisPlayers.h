#pragma once

#include "AvailablePlayer.h"
#include "PlayerChoice.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Every MPRIS player on the bus, what each calls itself, and which of them Tunewisp follows
// under the "player" setting. Holds no bus: the bridge reports what it sees.
class MprisPlayers {
public:
    static constexpr QStringView busPrefix = PlayerChoice::mprisBusPrefix;

    // player: the setting as SettingReading::playerChoice gives it.
    explicit MprisPlayers(QString player = {});

    void setPlayer(QString player) { m_player = std::move(player); }
    const QString& player() const { return m_player; }

    // Whether busName is an MPRIS player's name (org.mpris.MediaPlayer2.SOMETHING).
    static bool isPlayerBusName(const QString& busName);

    void appeared(const QString& busName, const QString& owner);
    void vanished(const QString& busName);
    // Drops every player not in busNames (the bus's own list is the truth).
    void keepOnly(const QStringList& busNames);
    // Records a PlaybackStatus word seen for a player: a start or end of playing is the newest.
    void statusSeen(const QString& busName, const QString& status);
    // Records the status the first look at the bus found: players found playing then have no
    // order among them (when each started is not known), so every program that looks ranks them
    // alike, by bus name.
    void statusFound(const QString& busName, const QString& status);
    // Records the Identity and DesktopEntry a player gave (empty when it gave none).
    void identified(const QString& busName, const QString& identity, const QString& desktopEntry);

    bool contains(const QString& busName) const { return m_players.contains(busName); }
    // Whether the setting names this player; automatic and "any" name every player.
    bool matches(const QString& busName) const;
    // Whether a player the setting names is on the bus.
    bool hasMatch() const;
    // The bus name whose connection is owner; empty when that is no player's.
    QString busNameOfOwner(const QString& owner) const;
    // The player to follow among those the setting names (for automatic: Spotify's when it is
    // there): the one that most recently started playing; when none plays, the one seen playing
    // last; otherwise the first by bus name.
    std::optional<QString> followed() const;
    // What the status texts call a player on the bus: its Identity, else a name made from its
    // bus name ("Vlc").
    QString nameOf(const QString& busName) const;
    // What they call the followed player (see PlayerSample::playerName): nameOf the followed
    // one; with none there, the name of a player the setting names as it was last seen on the
    // bus, else the setting itself; empty for automatic and "any".
    QString displayName() const;
    // One entry per choice, sorted by name (see PlayerBridge::players).
    QList<AvailablePlayer> available() const;

private:
    struct Names {
        QString identity;
        QString desktopEntry;
    };
    struct Player {
        QString owner;
        Names names;
        bool playing = false;
        quint64 lastPlayingChange = 0; // order of its last start or end of playing; 0 never seen playing
    };

    // Whether a setting's name names the player of busName.
    static bool isNamedBy(const QString& name, const QString& busName, const Names& names);
    // Automatic with a Spotify player on the bus.
    bool prefersSpotify() const;

    QString m_player;
    QHash<QString, Player> m_players;
    // The names of the players seen during this run, by choice, so a chosen player that quit
    // keeps its name in the texts and the menu.
    QHash<QString, Names> m_seen;
    quint64 m_changes = 0;
};

namespace Mpris {

// The "player" setting that follows the player of a bus name: the name without the prefix and
// without an instance part ("vlc" for org.mpris.MediaPlayer2.vlc.instance4711).
QString choiceOfBusName(const QString& busName);

// The player behind a bus name, as its sound streams name it: "vlc" for
// org.mpris.MediaPlayer2.vlc.instance4711, "Celluloid" for
// org.mpris.MediaPlayer2.io.github.celluloid_player.Celluloid; empty for other names.
QString playerOfBusName(const QString& busName);

} // namespace Mpris
