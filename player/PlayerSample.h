#pragma once

#include "Instant.h"
#include "PlaybackState.h"
#include "TrackInfo.h"

#include <optional>

// One sampled reading of the player. position refers to sampledAt.
struct PlayerSample {
    PlaybackState state = PlaybackState::stopped;
    double position = 0;
    // How fast the position runs while playing (MPRIS Rate): 1 is normal speed, 0 stands still.
    double rate = 1;
    // Whether the player takes seeks (MPRIS CanSeek).
    bool canSeek = true;
    std::optional<QString> trackID;
    std::optional<TrackInfo> track; // only when fetched for a new track id
    bool permissionDenied = false;
    bool failed = false;             // the model ignores everything else then
    Instant sampledAt{};
    // What the status texts call the followed player: its MPRIS Identity ("VLC media player"),
    // else the name it was chosen by; empty when no particular player is followed (any
    // player would do, and none is there).
    QString playerName;

    static PlayerSample notRunning(Instant at);
    static PlayerSample stopped(Instant at);
    static PlayerSample refused(Instant at);
    static PlayerSample failure(Instant at);
    // Playing or paused; position is sanitised. A present track sets trackID to its id.
    static PlayerSample active(PlaybackState state, double position, QString trackID,
                                  std::optional<TrackInfo> track, Instant sampledAt);
};
