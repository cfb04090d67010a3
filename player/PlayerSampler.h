#pragma once

#include "ClockSource.h"
#include "Instant.h"
#include "PlayerBridge.h"
#include "PlayerCommand.h"
#include "PlayerSample.h"
#include "WakeNotifier.h"

#include <QObject>

#include <optional>

// Samples the followed player: on the tick's cadence, at once when the player reports a change,
// appears or goes, when the system wakes and after a command, with at most one query in flight
// (one older than lostQueryAge counts as lost). Each answer comes as sampled().
class PlayerSampler final : public QObject {
    Q_OBJECT

public:
    // A query in flight for longer than this counts as lost and no longer blocks new ones.
    static constexpr double lostQueryAge = 5;

    // The collaborators must outlive it; without a wake notifier (absent) wakes are not followed.
    PlayerSampler(PlayerBridge& bridge, const ClockSource& clock, WakeNotifier* wake, QObject* parent = nullptr);

    // Follows the bridge's signals. Call once.
    void start();

    // The track the model shows: the bridge fetches details only for another one.
    void setKnownTrack(const std::optional<QString>& id) { m_knownTrack = id; }
    // Samples now, unless a query younger than lostQueryAge is in flight.
    void poll();
    // Samples soon: after the query in flight when there is one, else now.
    void pollSoon();
    // The tick's look: samples when the last query started at least `interval` seconds ago.
    void pollIfDue(Instant now, double interval);
    // Follows another player at once (the player setting's form: "" for automatic, "any", a name).
    void follow(const QString& player);
    // Sends a transport command; samples again as soon as it has run.
    void command(PlayerCommand::Command command);
    // Moves the track to `position` (seconds); samples again as soon as that has run.
    void seek(double position);

    // Diagnostics.
    int events() const { return m_events; }
    Instant lastPollDone() const { return m_lastPollDone; }
    double lastPollMs() const { return m_lastPollMs; }

signals:
    void sampled(const PlayerSample& sample);
    // The player said it jumped to `position` (seconds).
    void seeked(double position);

private:
    void finish(const PlayerSample& sample);
    bool queryInFlight(Instant now) const;

    PlayerBridge& m_bridge;
    const ClockSource& m_clock;
    WakeNotifier* m_wake;
    std::optional<QString> m_knownTrack;
    bool m_polling = false;
    bool m_pollAgain = false;
    Instant m_pollStarted = distantPast;
    Instant m_lastPollDone = distantPast;
    double m_lastPollMs = 0;
    int m_events = 0;
};
