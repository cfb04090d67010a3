#pragma once

#include "MprisPlayers.h"
#include "TrackRevisions.h"
#include "PlayerBridge.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

#include <functional>

class QDBusMessage;

// Follows an MPRIS player over D-Bus. It keeps every player on the bus with its Identity and
// desktop entry, from name-owner changes and one look at each newcomer, so choosing among them
// needs no call, and a player that is not running is never called. Every call is made without
// auto-start, so nothing here ever launches a player. A quick query is one GetAll on
// org.mpris.MediaPlayer2.Player. Completions of calls still out when a bridge is destroyed
// never run.
class MprisBridge final : public PlayerBridge {
    Q_OBJECT

public:
    // player: the "player" setting as SettingReading::playerChoice gives it ("" for automatic, "any",
    // "vlc", ...).
    MprisBridge(const QDBusConnection& bus, const QString& player, QObject* parent = nullptr);

    void follow(const QString& player) override;
    QString player() const override;
    QList<AvailablePlayer> players() const override;
    void poll(const std::optional<QString>& knownID, SampleCompletion completion) override;
    void run(PlayerCommand::Command command, Completion completion) override;
    // SetPosition on the track the player names at the moment, or a relative Seek where it names
    // none or refuses SetPosition; nothing when CanSeek says no.
    void seek(double position, Completion completion) override;
    bool isRunning() const override;
    QString followedName() const override;

private slots:
    void propertiesChanged(const QDBusMessage& message);
    void playerSeeked(const QDBusMessage& message);
    void ownerChanged(const QString& busName, const QString& oldOwner, const QString& newOwner);

private:
    using ReplyHandler = std::function<void(const QDBusMessage& reply)>;

    void call(const QDBusMessage& message, int timeoutMs, ReplyHandler handler);
    // Seek by the way from `from` to `position` (seconds).
    void seekBy(const QString& busName, double from, double position, Completion completion);
    void listPlayers();
    void learnPlayer(const QString& busName, bool atStart);
    void startupStepDone();
    // Runs work now when the players on the bus are known, otherwise once they are.
    void whenReady(std::function<void()> work);
    void post(std::function<void()> work);
    void logFailure(const QString& reason);

    QDBusConnection m_bus;
    QDBusServiceWatcher m_playerNames; // owner changes of org.mpris.MediaPlayer2.* only
    MprisPlayers m_players;
    TrackRevisions m_revisions;
    int m_startupSteps = 1; // the name list, then each first look at a player
    QList<std::function<void()>> m_waiting;
    QString m_lastFailure; // logged last, until a query succeeds
};
