#pragma once

#include "Instant.h"
#include "PlaybackClock.h"
#include "PlayerSample.h"
#include "PositionSteps.h"
#include "SeekTrust.h"
#include "StartPosition.h"

#include <optional>

// The playback position as the overlay runs it: each sample of the player blended into a clock
// that runs at the player's rate, after the rules for sought, stepped and stale positions and for
// a new track's first reading have had their say.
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
    // position wins over readings that contradict it (SeekTrust).
    void seekedTo(double position, Instant at);

    // The extrapolated position at `at`, at the player's rate while it plays. Called on every
    // drawn frame.
    double position(Instant at) const { return m_playing ? m_clock.runningPosition(at) : m_clock.anchorPosition; }
    double rate() const { return m_clock.rate; }
    const PlaybackClock& clock() const { return m_clock; }

private:
    double trustedPosition(const PlayerSample& sample, const Change& change);

    PlaybackClock m_clock;
    bool m_playing = false;
    PositionSteps m_steps;
    std::optional<Seek> m_lastSeek;
    std::optional<PositionClaim> m_startClaim;
};
