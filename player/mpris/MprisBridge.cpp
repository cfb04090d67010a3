/*
 * Turns polls, commands and seeks into asynchronous D-Bus calls to one chosen MPRIS player, and
 * bus signals into the bridge's own. Requests wait in whenReady until the first look at the bus
 * has ended, then ask m_players whom to follow and go out through call, whose handler leads to the
 * caller's completion. listPlayers and ownerChanged decide which players m_players holds;
 * learnPlayer, poll and propertiesChanged feed it owners, names and statuses. With nobody to
 * follow, the answer goes through post, so completions run from the event loop and not inside the
 * request.
 */
#include "MprisBridge.h"

#include "MprisLog.h"
#include "MprisMetadata.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <algorithm>
#include <cmath>

namespace {

const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString rootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString busService = QStringLiteral("org.freedesktop.DBus");
constexpr int queryTimeoutMs = 2000;
constexpr int commandTimeoutMs = 3000;

QDBusMessage playerCall(const QString& busName, const QString& interface, const QString& method)
{
    QDBusMessage message = QDBusMessage::createMethodCall(busName, objectPath, interface, method);
    message.setAutoStartService(false);
    return message;
}

QDBusMessage busCall(const QString& method)
{
    QDBusMessage message = QDBusMessage::createMethodCall(busService, QStringLiteral("/org/freedesktop/DBus"), busService, method);
    message.setAutoStartService(false);
    return message;
}

// Dictionaries inside variants arrive as QDBusArgument; read them (and theirs) into QVariantMap.
QVariant plainValue(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return plainValue(value.value<QDBusVariant>().variant());
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return value;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::MapType)
        return value;
    QVariantMap map = qdbus_cast<QVariantMap>(argument);
    // The cast reads one level only: Metadata inside a GetAll answer is still a QDBusArgument at
    // this point.
    for (auto it = map.begin(); it != map.end(); ++it)
        *it = plainValue(*it);
    return map;
}

// Anything that is no dictionary, a missing argument included, gives an empty map, so callers can
// look up keys unchecked.
QVariantMap dictionary(const QVariant& value)
{
    return plainValue(value).toMap();
}

bool isError(const QDBusMessage& reply)
{
    return reply.type() != QDBusMessage::ReplyMessage;
}

} // namespace

MprisBridge::MprisBridge(const QDBusConnection& bus, const QString& player, QObject* parent)
    : PlayerBridge(parent)
    , m_bus(bus)
    // A trailing '*' subscribes with an arg0namespace match rule: the bus sends the name changes
    // under the MPRIS prefix only.
    , m_playerNames(QStringLiteral("org.mpris.MediaPlayer2*"), m_bus)
    , m_players(player)
{
    // Subscribed before ListNames is sent, so a player that starts or quits in between is not
    // missed.
    connect(&m_playerNames, &QDBusServiceWatcher::serviceOwnerChanged, this, &MprisBridge::ownerChanged);
    // The empty service name accepts the signal from any sender; the slots find out whose it is.
    m_bus.connect(QString(), objectPath, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                  SLOT(propertiesChanged(QDBusMessage)));
    m_bus.connect(QString(), objectPath, playerInterface, QStringLiteral("Seeked"), this, SLOT(playerSeeked(QDBusMessage)));
    listPlayers();
}

void MprisBridge::poll(const std::optional<QString>& knownID, SampleCompletion completion)
{
    whenReady([this, knownID, completion = std::move(completion)]() mutable {
        const std::optional<QString> busName = m_players.followed();
        if (!busName) {
            post([completion = std::move(completion), name = m_players.displayName()] {
                PlayerSample snapshot = PlayerSample::notRunning(wallClockNow());
                snapshot.playerName = name;
                completion(snapshot);
            });
            return;
        }
        QDBusMessage message = playerCall(*busName, propertiesInterface, QStringLiteral("GetAll"));
        message << playerInterface;
        const Instant started = wallClockNow();
        call(message, queryTimeoutMs, [this, busName = *busName, knownID, started, completion = std::move(completion)](const QDBusMessage& reply) {
            const Instant finished = wallClockNow();
            PlayerSample snapshot;
            if (isError(reply)) {
                const QString error = reply.errorName();
                logFailure(QStringLiteral("asking %1 for its state failed: %2 (%3)").arg(busName, error, reply.errorMessage()));
                if (error == u"org.freedesktop.DBus.Error.AccessDenied")
                    snapshot = PlayerSample::refused(finished);
                else if (error == u"org.freedesktop.DBus.Error.ServiceUnknown" || error == u"org.freedesktop.DBus.Error.NameHasNoOwner")
                    snapshot = PlayerSample::notRunning(finished); // it quit while we asked
                else
                    snapshot = PlayerSample::failure(finished);
            } else {
                m_lastFailure.clear();
                const QVariantMap properties = dictionary(reply.arguments().value(0));
                m_players.statusSeen(busName, properties.value(QStringLiteral("PlaybackStatus")).toString());
                // The position was read somewhere within the round trip, so it is dated to the
                // middle: asked at 10.00 s and answered at 10.04 s gives 10.02 s, at most 0.02 s
                // off. m_revisions goes in by pointer and carries what it learned from poll to
                // poll.
                snapshot = Mpris::snapshot(properties, knownID, started + (finished - started) / 2, &m_revisions);
            }
            // The player may have left the list while its answer was on the way.
            snapshot.playerName = m_players.contains(busName) ? m_players.nameOf(busName) : m_players.displayName();
            completion(snapshot);
        });
    });
}

// The completion carries no outcome: it runs after success, after an error, which is only logged,
// and when there is no player to follow.
void MprisBridge::run(PlayerCommand::Command command, Completion completion)
{
    whenReady([this, method = Mpris::methodForCommand(command), completion = std::move(completion)]() mutable {
        const std::optional<QString> busName = m_players.followed();
        if (!busName) {
            post(std::move(completion));
            return;
        }
        call(playerCall(*busName, playerInterface, method), commandTimeoutMs,
             [busName = *busName, method, completion = std::move(completion)](const QDBusMessage& reply) {
                 if (isError(reply))
                     qCWarning(mprisLog).noquote() << QStringLiteral("%1 refused %2: %3 (%4)").arg(busName, method, reply.errorName(), reply.errorMessage());
                 completion();
             });
    });
}

// Takes up to three calls, each sent from the handler of the one before: GetAll, then SetPosition,
// then Seek if that was refused. Without a usable track it goes from GetAll straight to Seek.
// busName is captured once, so the calls go to the same player even if the choice changes
// meanwhile. Each branch must run the completion or hand it on, or the caller waits forever.
void MprisBridge::seek(double position, Completion completion)
{
    whenReady([this, position, completion = std::move(completion)]() mutable {
        const std::optional<QString> busName = m_players.followed();
        if (!busName) {
            post(std::move(completion));
            return;
        }
        // The track and where it is, as the player says now: SetPosition names the track.
        QDBusMessage properties = playerCall(*busName, propertiesInterface, QStringLiteral("GetAll"));
        properties << playerInterface;
        call(properties, queryTimeoutMs, [this, busName = *busName, position, completion = std::move(completion)](const QDBusMessage& reply) mutable {
            if (isError(reply)) {
                qCWarning(mprisLog).noquote() << QStringLiteral("%1 could not be asked where to seek: %2 (%3)").arg(busName, reply.errorName(), reply.errorMessage());
                completion();
                return;
            }
            const QVariantMap values = dictionary(reply.arguments().value(0));
            if (!Mpris::canSeek(values.value(QStringLiteral("CanSeek")))) {
                qCInfo(mprisLog).noquote() << QStringLiteral("%1 cannot seek (CanSeek is false)").arg(busName);
                completion();
                return;
            }
            const double from = Mpris::secondsFromMicroseconds(values.value(QStringLiteral("Position"))).value_or(0);
            const std::optional<QDBusObjectPath> track = Mpris::seekTrack(dictionary(values.value(QStringLiteral("Metadata"))).value(QStringLiteral("mpris:trackid")));
            if (!track) {
                seekBy(busName, from, position, std::move(completion));
                return;
            }
            QDBusMessage setPosition = playerCall(busName, playerInterface, QStringLiteral("SetPosition"));
            // The method takes an object path and a 64-bit count of microseconds, hence qlonglong:
            // 12.5 s is sent as 12500000, and a negative target as 0.
            setPosition << QVariant::fromValue(*track) << qlonglong(std::llround(std::max(position, 0.0) * 1e6));
            call(setPosition, commandTimeoutMs, [this, busName, from, position, completion = std::move(completion)](const QDBusMessage& reply) mutable {
                // After NoReply the player may have moved all the same, so the seek counts as
                // done: a relative Seek on top could move it a second time.
                if (!isError(reply) || reply.errorName() == u"org.freedesktop.DBus.Error.NoReply") {
                    completion();
                    return;
                }
                qCDebug(mprisLog).noquote() << QStringLiteral("%1 refused SetPosition (%2): seeking by the way there instead").arg(busName, reply.errorName());
                seekBy(busName, from, position, std::move(completion));
            });
        });
    });
}

// The offset is signed: going from 30 s to 12.5 s sends -17500000. A target below 0 is raised to 0
// first, so -5 s from there sends -30000000. Nothing is tried after this, so an error is logged
// and the completion still runs.
void MprisBridge::seekBy(const QString& busName, double from, double position, Completion completion)
{
    QDBusMessage seek = playerCall(busName, playerInterface, QStringLiteral("Seek"));
    seek << qlonglong(std::llround((std::max(position, 0.0) - from) * 1e6));
    call(seek, commandTimeoutMs, [busName, completion = std::move(completion)](const QDBusMessage& reply) {
        if (isError(reply))
            qCWarning(mprisLog).noquote() << QStringLiteral("%1 refused Seek: %2 (%3)").arg(busName, reply.errorName(), reply.errorMessage());
        completion();
    });
}

// Changes the choice only: no signal is emitted and the bus is not asked, so the new player's
// state comes with the next poll.
void MprisBridge::follow(const QString& player)
{
    if (player == m_players.player())
        return;
    qCDebug(mprisLog).noquote() << QStringLiteral("following %1 from now on").arg(player.isEmpty() ? QStringLiteral("the automatic choice") : player);
    m_players.setPlayer(player);
}

QString MprisBridge::player() const
{
    return m_players.player();
}

QList<AvailablePlayer> MprisBridge::players() const
{
    return m_players.available();
}

bool MprisBridge::isRunning() const
{
    return m_players.hasMatch();
}

QString MprisBridge::followedName() const
{
    const std::optional<QString> busName = m_players.followed();
    return busName ? Mpris::playerOfBusName(*busName) : QString();
}

// A signal bears its sender's unique connection name, such as :1.42, not the MPRIS name, so the
// owner recorded in m_players leads back to the player. Signals from unrecorded connections are
// dropped, as are changes of other interfaces.
void MprisBridge::propertiesChanged(const QDBusMessage& message)
{
    const QString busName = m_players.busNameOfOwner(message.service());
    if (busName.isEmpty() || message.arguments().value(0).toString() != playerInterface)
        return;
    const QVariantMap changes = dictionary(message.arguments().value(1));
    const auto status = changes.constFind(QStringLiteral("PlaybackStatus"));
    if (status != changes.constEnd())
        m_players.statusSeen(busName, status->toString());
    // A matching player counts even when it is not the followed one, since its new status may move
    // the choice. The status is recorded first, so a slot that polls at once works with it.
    if (m_players.matches(busName))
        emit changed();
}

void MprisBridge::playerSeeked(const QDBusMessage& message)
{
    const QString busName = m_players.busNameOfOwner(message.service());
    if (busName.isEmpty() || !m_players.matches(busName))
        return;
    // Only the followed player's position is passed on. Another matching player, or a position
    // that is not a number, leads to changed() alone.
    if (busName == m_players.followed()) {
        if (const std::optional<double> position = Mpris::secondsFromMicroseconds(message.arguments().value(0)))
            emit seeked(sanitizedPosition(*position));
    }
    emit changed();
}

void MprisBridge::call(const QDBusMessage& message, int timeoutMs, ReplyHandler handler)
{
    if (!m_bus.isConnected()) { // Qt would never finish the call: answer with the error ourselves
        // Posted, so the handler runs after call has returned, as it does for a real reply.
        post([handler = std::move(handler), error = message.createErrorReply(QDBusError::Disconnected, m_bus.lastError().message())] { handler(error); });
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [handler = std::move(handler)](QDBusPendingCallWatcher* finished) {
        // The watcher is still emitting its signal, so it may not be deleted outright, and its
        // reply is read on the next line.
        finished->deleteLater();
        handler(finished->reply());
    });
}

void MprisBridge::listPlayers()
{
    call(busCall(QStringLiteral("ListNames")), queryTimeoutMs, [this](const QDBusMessage& reply) {
        if (isError(reply))
            qCWarning(mprisLog).noquote() << QStringLiteral("cannot list the players on the session bus: %1 (%2)").arg(reply.errorName(), reply.errorMessage());
        // A failed call counts as an empty list, so startup still ends and the waiting requests
        // are let go.
        const QStringList names = isError(reply) ? QStringList() : reply.arguments().value(0).toStringList();
        // Changes that arrived before this answer are part of it.
        m_players.keepOnly(names);
        for (const QString& name : names) {
            // A player that came before this answer was learned through ownerChanged with atStart
            // false, so startup does not wait for its replies.
            if (MprisPlayers::isPlayerBusName(name) && !m_players.contains(name))
                learnPlayer(name, true);
        }
        // The list's own step ends after the loop has added those of the players, so the count
        // cannot reach 0 too early: with two players it goes from 1 to 7, then to 6, and six
        // replies bring it to 0.
        startupStepDone();
    });
}

// Finds a player's connection (to recognise its signals), its current status (to choose among
// several players) and its names (to match the setting and to show it). A newcomer counts as
// launched once its names are known, since the setting may name it by them.
void MprisBridge::learnPlayer(const QString& busName, bool atStart)
{
    m_players.appeared(busName, QString());
    // One step for each of the three calls below. Their handlers must give it back on errors too,
    // or the waiting requests never run; a further call here would need a step of its own.
    if (atStart)
        m_startupSteps += 3;
    QDBusMessage owner = busCall(QStringLiteral("GetNameOwner"));
    owner << busName;
    call(owner, queryTimeoutMs, [this, busName, atStart](const QDBusMessage& reply) {
        // The player may have quit while the question was out, and must not be entered again.
        if (!isError(reply) && m_players.contains(busName))
            m_players.appeared(busName, reply.arguments().value(0).toString());
        if (atStart)
            startupStepDone();
    });
    QDBusMessage status = playerCall(busName, propertiesInterface, QStringLiteral("Get"));
    status << playerInterface << QStringLiteral("PlaybackStatus");
    call(status, queryTimeoutMs, [this, busName, atStart](const QDBusMessage& reply) {
        if (!isError(reply)) {
            const QString word = plainValue(reply.arguments().value(0)).toString();
            atStart ? m_players.statusFound(busName, word) : m_players.statusSeen(busName, word);
        }
        if (atStart)
            startupStepDone();
    });
    QDBusMessage names = playerCall(busName, propertiesInterface, QStringLiteral("GetAll"));
    names << rootInterface;
    call(names, queryTimeoutMs, [this, busName, atStart](const QDBusMessage& reply) {
        if (isError(reply)) {
            qCDebug(mprisLog).noquote() << QStringLiteral("%1 gave no names: %2 (%3)").arg(busName, reply.errorName(), reply.errorMessage());
        } else {
            const QVariantMap properties = dictionary(reply.arguments().value(0));
            m_players.identified(busName, properties.value(QStringLiteral("Identity")).toString(),
                                 properties.value(QStringLiteral("DesktopEntry")).toString());
        }
        // Players found at startup do not emit launched(). A newcomer does so even when the names
        // call failed, provided it matches without them.
        if (atStart)
            startupStepDone();
        else if (m_players.contains(busName) && m_players.matches(busName))
            emit launched();
    });
}

// With both owners set, the name passes from one connection to another: the player is dropped and
// learned afresh, but terminated() is not emitted. That signal is for a name left without an
// owner.
void MprisBridge::ownerChanged(const QString& busName, const QString& oldOwner, const QString& newOwner)
{
    if (!MprisPlayers::isPlayerBusName(busName))
        return;
    if (!oldOwner.isEmpty()) {
        // Has to be asked before vanished() takes the player out.
        const bool wasFollowable = m_players.contains(busName) && m_players.matches(busName);
        m_players.vanished(busName);
        if (newOwner.isEmpty() && wasFollowable)
            emit terminated();
    }
    if (!newOwner.isEmpty()) {
        learnPlayer(busName, false);
        // The owner is known already, so signals can be recognised without waiting for
        // GetNameOwner. It comes second because learnPlayer enters the name with an empty owner.
        m_players.appeared(busName, newOwner);
    }
}

void MprisBridge::startupStepDone()
{
    if (--m_startupSteps > 0)
        return;
    // Emptied before the work runs, so requests cannot alter the list while it is walked. They run
    // in the order they came.
    const QList<std::function<void()>> waiting = std::exchange(m_waiting, {});
    for (const auto& work : waiting)
        work();
}

// Once the count is down to 0 it stays there, since only listPlayers, called once by the
// constructor, adds steps. From then on work runs inside this call.
void MprisBridge::whenReady(std::function<void()> work)
{
    if (m_startupSteps > 0)
        m_waiting.append(std::move(work));
    else
        work();
}

void MprisBridge::logFailure(const QString& reason)
{
    // A failing player is asked again every second: say each new reason once.
    if (reason == m_lastFailure)
        return;
    m_lastFailure = reason;
    qCWarning(mprisLog).noquote() << reason;
}

// The bridge is the context object: the work waits for the event loop and is dropped if the bridge
// is destroyed first.
void MprisBridge::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}
