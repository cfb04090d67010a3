#include "MprisPlayers.h"

#include <utility>

MprisPlayers::MprisPlayers(QString player)
    : m_player(std::move(player))
{
}

bool MprisPlayers::matches(const QString& busName) const
{
    if (!busName.startsWith(busPrefix) || busName.size() == busPrefix.size())
        return false;
    if (m_player == u"any")
        return true;
    const QStringView rest = QStringView(busName).mid(busPrefix.size());
    return rest == m_player || (rest.startsWith(m_player) && rest.mid(m_player.size()).startsWith(u'.'));
}

void MprisPlayers::appeared(const QString& busName, const QString& owner)
{
    if (matches(busName))
        m_players[busName].owner = owner;
}

void MprisPlayers::vanished(const QString& busName)
{
    m_players.remove(busName);
}

void MprisPlayers::keepOnly(const QStringList& busNames)
{
    m_players.removeIf([&busNames](const auto& entry) { return !busNames.contains(entry.key()); });
}

void MprisPlayers::statusSeen(const QString& busName, const QString& status)
{
    const auto it = m_players.find(busName);
    if (it == m_players.end())
        return;
    const bool playing = status == u"Playing";
    if (playing != it->playing) {
        it->playing = playing;
        it->lastPlayingChange = ++m_changes;
    }
}

QString MprisPlayers::busNameOfOwner(const QString& owner) const
{
    if (owner.isEmpty())
        return {};
    for (auto it = m_players.cbegin(); it != m_players.cend(); ++it) {
        if (it->owner == owner)
            return it.key();
    }
    return {};
}

std::optional<QString> MprisPlayers::followed() const
{
    std::optional<QString> best;
    const Player* bestPlayer = nullptr;
    const auto ranksAbove = [](const QString& name, const Player& p, const QString& otherName, const Player& other) {
        if (p.playing != other.playing)
            return p.playing;
        if (p.lastPlayingChange != other.lastPlayingChange)
            return p.lastPlayingChange > other.lastPlayingChange;
        return name < otherName;
    };
    for (auto it = m_players.cbegin(); it != m_players.cend(); ++it) {
        if (!bestPlayer || ranksAbove(it.key(), *it, *best, *bestPlayer)) {
            best = it.key();
            bestPlayer = &*it;
        }
    }
    return best;
}

namespace Mpris {

QString playerName(const std::optional<QVariant>& setting)
{
    QString name = setting ? setting->toString().trimmed() : QString();
    if (name.startsWith(MprisPlayers::busPrefix))
        name = name.mid(MprisPlayers::busPrefix.size());
    return name.isEmpty() ? QStringLiteral("spotify") : name;
}

QString playerOfBusName(const QString& busName)
{
    if (!busName.startsWith(MprisPlayers::busPrefix))
        return {};
    return busName.mid(MprisPlayers::busPrefix.size()).section(u'.', 0, 0);
}

} // namespace Mpris
