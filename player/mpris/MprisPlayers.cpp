/*
 * Keeps a table of players by bus name and works out from it which one to follow and what to call
 * it. Appearing and vanishing decide which entries exist, while status and identity reports only
 * update an entry already there, so a player must have appeared before anything else is reported
 * about it. Answers are computed from the table at each call, so a new setting takes effect
 * without a refresh. The names in m_seen outlive the entries.
 */
#include "MprisPlayers.h"

#include <algorithm>
#include <utility>

namespace {

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Two empty strings do not count as equal, so an identity a player never gave cannot match an
// empty name.
bool sameName(QStringView a, QStringView b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

MprisPlayers::MprisPlayers(QString player)
    : m_player(std::move(player))
{
}

bool MprisPlayers::isPlayerBusName(const QString& busName)
{
    return busName.startsWith(busPrefix) && busName.size() > busPrefix.size();
}

void MprisPlayers::appeared(const QString& busName, const QString& owner)
{
    // A name already in the table keeps its names and playing order; only its owner is replaced.
    if (isPlayerBusName(busName))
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
    // A lookup with find, since operator[] would bring back a player that has left, without an
    // owner.
    const auto it = m_players.find(busName);
    if (it == m_players.end())
        return;
    // Paused and Stopped are the same here, so going from one to the other does not move a player
    // up in the order.
    const bool playing = status == u"Playing";
    if (playing != it->playing) {
        it->playing = playing;
        // Counting before storing leaves 0 for players without a change. If A starts (1), B starts
        // (2), A pauses (3) and B pauses (4), B is the one followed.
        it->lastPlayingChange = ++m_changes;
    }
}

void MprisPlayers::statusFound(const QString& busName, const QString& status)
{
    // A change signalled meanwhile is newer than what the look found.
    const auto it = m_players.find(busName);
    if (it != m_players.end() && it->lastPlayingChange == 0)
        it->playing = status == u"Playing";
}

void MprisPlayers::identified(const QString& busName, const QString& identity, const QString& desktopEntry)
{
    const auto it = m_players.find(busName);
    if (it == m_players.end())
        return;
    it->names = Names{identity, desktopEntry};
    // Instances of one player share a key, so the latest answer replaces the earlier one.
    m_seen.insert(Mpris::choiceOfBusName(busName), it->names);
}

// For the bus name ending in vlc.instance4711, the settings "vlc.instance4711" and "VLC" both
// match. The names come as an argument so that players known only from m_seen can be tested too.
bool MprisPlayers::isNamedBy(const QString& name, const QString& busName, const Names& names)
{
    if (!isPlayerBusName(busName))
        return false;
    const QStringView rest = QStringView(busName).sliced(busPrefix.size());
    return sameName(name, rest) || sameName(name, Mpris::choiceOfBusName(busName)) || sameName(name, names.identity)
        || sameName(name, names.desktopEntry);
}

bool MprisPlayers::matches(const QString& busName) const
{
    if (m_player.isEmpty() || m_player == PlayerChoice::any)
        return isPlayerBusName(busName);
    const auto it = m_players.constFind(busName);
    return isNamedBy(m_player, busName, it != m_players.cend() ? it->names : Names{});
}

bool MprisPlayers::hasMatch() const
{
    return std::ranges::any_of(m_players.keys(), [this](const QString& busName) { return matches(busName); });
}

bool MprisPlayers::prefersSpotify() const
{
    return m_player.isEmpty() && std::ranges::any_of(m_players.asKeyValueRange(), [](const auto& entry) {
        return isNamedBy(PlayerChoice::preferred, entry.first, entry.second.names);
    });
}

QString MprisPlayers::busNameOfOwner(const QString& owner) const
{
    // An entry recorded without an owner would otherwise match an empty one.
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
    // Automatic follows Spotify's players while there are any, else every player.
    const bool spotifyOnly = prefersSpotify();
    std::optional<QString> best;
    // Points into m_players, which the loop must not change while it holds this.
    const Player* bestPlayer = nullptr;
    const auto ranksAbove = [](const QString& name, const Player& p, const QString& otherName, const Player& other) {
        if (p.playing != other.playing)
            return p.playing;
        if (p.lastPlayingChange != other.lastPlayingChange)
            return p.lastPlayingChange > other.lastPlayingChange;
        // The hash has no fixed order, so without this last step equal players could swap places
        // between runs.
        return name < otherName;
    };
    for (auto it = m_players.cbegin(); it != m_players.cend(); ++it) {
        if (spotifyOnly ? !isNamedBy(PlayerChoice::preferred, it.key(), it->names) : !matches(it.key()))
            continue;
        if (!bestPlayer || ranksAbove(it.key(), *it, *best, *bestPlayer)) {
            best = it.key();
            bestPlayer = &*it;
        }
    }
    return best;
}

QString MprisPlayers::nameOf(const QString& busName) const
{
    const auto it = m_players.constFind(busName);
    if (it != m_players.cend() && !it->names.identity.isEmpty())
        return it->names.identity;
    return capitalized(Mpris::playerOfBusName(busName));
}

QString MprisPlayers::displayName() const
{
    if (const std::optional<QString> busName = followed())
        return nameOf(*busName);
    if (m_player.isEmpty() || m_player == PlayerChoice::any)
        return {};
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it) {
        // Keys of m_seen are choices without the prefix, and isNamedBy rejects a name that lacks
        // it.
        if (!it->identity.isEmpty() && isNamedBy(m_player, busPrefix.toString() + it.key(), *it))
            return it->identity;
    }
    return capitalized(m_player);
}

QList<AvailablePlayer> MprisPlayers::available() const
{
    const std::optional<QString> followedName = followed();
    QList<AvailablePlayer> list;
    bool chosenThere = false;
    for (auto it = m_players.cbegin(); it != m_players.cend(); ++it) {
        const QString choice = Mpris::choiceOfBusName(it.key());
        chosenThere |= matches(it.key());
        const bool followedNow = it.key() == followedName;
        // Instances of one player are one choice.
        const auto same = std::ranges::find_if(list, [&](const AvailablePlayer& p) { return sameName(p.choice, choice); });
        // The entry made for the first instance stays and counts as followed if one of its later
        // instances is.
        if (same != list.end()) {
            same->followed |= followedNow;
            continue;
        }
        list.append({choice, nameOf(it.key()), followedNow, true});
    }
    // A chosen player that is not on the bus still gets an entry, marked as not there.
    if (!chosenThere && !m_player.isEmpty() && m_player != PlayerChoice::any)
        list.append({m_player, displayName(), false, false});
    std::ranges::sort(list, [](const AvailablePlayer& a, const AvailablePlayer& b) {
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.choice < b.choice;
    });
    return list;
}

namespace Mpris {

QString choiceOfBusName(const QString& busName)
{
    if (!MprisPlayers::isPlayerBusName(busName))
        return {};
    QString rest = busName.mid(MprisPlayers::busPrefix.size());
    // Several copies of a player tell themselves apart by a last part such as "instance4711".
    const qsizetype lastDot = rest.lastIndexOf(u'.');
    // "vlc.instance4711" has its last dot at 3 and becomes "vlc". Requiring a dot past position 0
    // keeps the choice from becoming empty.
    if (lastDot > 0 && QStringView(rest).sliced(lastDot + 1).startsWith(u"instance"))
        rest.truncate(lastDot);
    return rest;
}

QString playerOfBusName(const QString& busName)
{
    const QString choice = choiceOfBusName(busName);
    // A reverse domain name (io.github.celluloid_player.Celluloid) ends in the program's name.
    return choice.section(u'.', -1);
}

} // namespace Mpris
