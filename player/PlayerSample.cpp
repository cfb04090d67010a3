/*
 * Builds player readings on top of the default stopped sample, setting only what differs, so
 * refused and failed ones still carry a stopped state and a time.
 */
#include "PlayerSample.h"

PlayerSample PlayerSample::notRunning(Instant at)
{
    PlayerSample s;
    s.state = PlaybackState::notRunning;
    s.sampledAt = at;
    return s;
}

PlayerSample PlayerSample::stopped(Instant at)
{
    PlayerSample s;
    s.sampledAt = at;
    return s;
}

PlayerSample PlayerSample::refused(Instant at)
{
    PlayerSample s = stopped(at);
    s.permissionDenied = true;
    return s;
}

PlayerSample PlayerSample::failure(Instant at)
{
    PlayerSample s = stopped(at);
    s.failed = true;
    return s;
}

PlayerSample PlayerSample::active(PlaybackState state, double position, QString trackID,
                                        std::optional<TrackInfo> track, Instant sampledAt)
{
    PlayerSample s;
    s.state = state;
    s.position = sanitizedPosition(position);
    // Must come before track is moved from, since its id is read here; without a track the given
    // id is kept.
    s.trackID = track ? track->id : std::move(trackID);
    s.track = std::move(track);
    s.sampledAt = sampledAt;
    return s;
}
