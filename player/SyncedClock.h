#pragma once

#include "Instant.h"
#include "PlayHold.h"
#include "PlaybackClock.h"
#include "PlayerSample.h"
#include "PositionSteps.h"
#include "SeekTrust.h"
#include "StartPosition.h"

#include <optional>

// The playback position as the overlay runs it: each sample of the player blended into a clock
// that runs at the player's rate, after the rules for sought, stepped and stale positions and for
// a new track's first reading have had their say. A player known to say where it is with a
// Seeked right after it starts playing holds the clock at each play until it does (PlayHold).
class SyncedClock {
public:
    // What the sample changed, as the model saw it.
    struct Change {
        bool player = false;      // another player is followed
        bool track = false;       // another song
        bool fromAnotherTrack = false; // and it follows one of the same player
        bool state = false;       // another playback state
    };

    explicit SyncedClock(Instant start) { m_clock.anchorDate = start; }

    // Takes a sample; true when the clock moved, so whatever is timed by it starts again.
    bool take(const PlayerSample& sample, const Change& change);
    // The player said it jumped to `position`: the clock goes there at once, and for a while that
    // position wins over readings that contradict it (SeekTrust). A play waiting for it runs on.
    void seekedTo(double position, Instant at);

    // The extrapolated position at `at`, at the player's rate while it plays. Called on every
    // drawn frame.
    double position(Instant at) const
    {
        if (!m_playing)
            return m_clock.anchorPosition;
        if (const std::optional<PlayHold::Hold> held = hold(at))
            return held->position;
        return m_clock.runningPosition(at);
    }
    // Seconds from `at` the position still stands at a play's, waiting for its Seeked; 0 when it runs.
    double heldFor(Instant at) const;
    double rate() const { return m_clock.rate; }
    const PlaybackClock& clock() const { return m_clock; }

private:
    double trustedPosition(const PlayerSample& sample, const Change& change);
    // The hold of a play waiting for its Seeked at `at`, absent when the clock runs or stands paused.
    std::optional<PlayHold::Hold> hold(Instant at) const { return m_playing ? PlayHold::holdAt(m_plays, at) : std::nullopt; }
    // A change ends the wait for a play's Seeked: the clock stands where it held, from `at`.
    void endHold(Instant at);

    PlaybackClock m_clock;
    bool m_playing = false;
    PositionSteps m_steps;
    std::optional<Seek> m_lastSeek;
    std::optional<PositionClaim> m_startClaim;
    PlayHold::State m_plays;
    QString m_playerName; // for the log
};
