/*
 * Builds the snapshots for the player's possible conditions, so that callers need not set flags by
 * hand. refused() and failure() start from stopped(), which keeps the default state, so both read
 * as stopped to code that looks at the state alone.
 */
#include "SpotifySnapshot.h"

SpotifySnapshot SpotifySnapshot::notRunning(Instant at)
{
    SpotifySnapshot s;
    s.state = PlaybackState::notRunning;
    s.sampledAt = at;
    return s;
}

SpotifySnapshot SpotifySnapshot::stopped(Instant at)
{
    SpotifySnapshot s;
    s.sampledAt = at;
    return s;
}

SpotifySnapshot SpotifySnapshot::refused(Instant at)
{
    SpotifySnapshot s = stopped(at);
    s.permissionDenied = true;
    return s;
}

SpotifySnapshot SpotifySnapshot::failure(Instant at)
{
    SpotifySnapshot s = stopped(at);
    s.failed = true;
    return s;
}

SpotifySnapshot SpotifySnapshot::active(PlaybackState state, double position, QString trackID,
                                        std::optional<TrackInfo> track, Instant sampledAt)
{
    SpotifySnapshot s;
    s.state = state;
    s.position = sanitizedPosition(position);
    // The id must be copied before the next line moves the track away.
    s.trackID = track ? track->id : std::move(trackID);
    s.track = std::move(track);
    s.sampledAt = sampledAt;
    return s;
}
