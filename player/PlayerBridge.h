#pragma once

#include "SpotifySnapshot.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// How the model samples and drives the player. Completions run on the main
// thread, exactly once, and never before the call has returned.
class PlayerBridge : public QObject {
    Q_OBJECT

public:
    using SnapshotCompletion = std::function<void(const SpotifySnapshot&)>;
    using Completion = std::function<void()>;

    using QObject::QObject;

    // Samples state and position; fetches track details only when the id differs from knownID.
    virtual void poll(const std::optional<QString>& knownID, SnapshotCompletion completion) = 0;
    // Sends a transport command word ("playpause", "next track", "previous track").
    virtual void run(const QString& commandWord, Completion completion) = 0;
    virtual bool isRunning() const = 0;
    // The player followed now, as its sound streams name it ("vlc"); empty when none is known.
    virtual QString followedName() const { return {}; }

signals:
    void changed();    // the player reported a playback change: sample now
    void launched();   // the player appeared
    void terminated(); // the player went away
};
