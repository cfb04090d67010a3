#pragma once

#include "AvailablePlayer.h"
#include "PlayerCommand.h"
#include "PlayerSample.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// How the model samples and drives the player. Completions run on the main
// thread, exactly once, and never before the call has returned.
class PlayerBridge : public QObject {
    Q_OBJECT

public:
    using SampleCompletion = std::function<void(const PlayerSample&)>;
    using Completion = std::function<void()>;

    using QObject::QObject;

    // Follows another player from now on: player as SettingReading::playerChoice gives it.
    virtual void follow(const QString& player) { Q_UNUSED(player); }
    // The player setting followed now (see follow).
    virtual QString player() const { return {}; }
    // The players the user may choose from, sorted by name: every player on the bus, and the
    // chosen one while it is not. Answers at once from what the bridge already knows.
    virtual QList<AvailablePlayer> players() const { return {}; }

    // Samples state and position; fetches track details only when the id differs from knownID.
    virtual void poll(const std::optional<QString>& knownID, SampleCompletion completion) = 0;
    // Sends a transport command.
    virtual void run(PlayerCommand::Command command, Completion completion) = 0;
    // Moves the playing track to `position` (seconds), in the player's own terms; a player that
    // cannot seek stays where it is (the reason is logged).
    virtual void seek(double position, Completion completion) = 0;
    virtual bool isRunning() const = 0;
    // The player followed now, as its sound streams name it ("vlc"); empty when none is known.
    virtual QString followedName() const { return {}; }

signals:
    void changed();    // the player reported a playback change: sample now
    // The followed player jumped to position (seconds) on its own or by the user's seek.
    void seeked(double position);
    void launched();   // the player appeared
    void terminated(); // the player went away
};
