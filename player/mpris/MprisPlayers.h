#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

// The MPRIS players on the bus that match the "player" setting, and which one of them
// Tunewisp follows. Holds no bus: the bridge reports what it sees.
class MprisPlayers {
public:
    static constexpr QStringView busPrefix = u"org.mpris.MediaPlayer2.";

    // player: "spotify", "vlc", ... (the bus name org.mpris.MediaPlayer2.NAME or one of its
    // org.mpris.MediaPlayer2.NAME.instanceN forms), or "any" for every MPRIS player.
    explicit MprisPlayers(QString player);

    bool matches(const QString& busName) const;
    void appeared(const QString& busName, const QString& owner);
    void vanished(const QString& busName);
    // Drops every player not in busNames (the bus's own list is the truth).
    void keepOnly(const QStringList& busNames);
    // Records a PlaybackStatus word seen for a player.
    void statusSeen(const QString& busName, const QString& status);

    bool isEmpty() const { return m_players.isEmpty(); }
    bool contains(const QString& busName) const { return m_players.contains(busName); }
    // The bus name whose connection is owner; empty when that is none of ours.
    QString busNameOfOwner(const QString& owner) const;
    // The player to follow: the one that most recently started playing; when none plays, the
    // one seen playing last; otherwise the first by name.
    std::optional<QString> followed() const;

private:
    struct Player {
        QString owner;
        bool playing = false;
        quint64 lastPlayingChange = 0; // order of its last start or end of playing; 0 never seen playing
    };

    QString m_player;
    QHash<QString, Player> m_players;
    quint64 m_changes = 0;
};

namespace Mpris {

// The player named by the "player" setting: "spotify" when unset or empty. A full bus name
// (org.mpris.MediaPlayer2.vlc) is accepted as well.
QString playerName(const std::optional<QVariant>& setting);

// The player behind a bus name, as its sound streams name it: "vlc" for
// org.mpris.MediaPlayer2.vlc.instance4711.
QString playerOfBusName(const QString& busName);

} // namespace Mpris
