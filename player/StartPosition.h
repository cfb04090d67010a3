#pragma once

#include "Instant.h"

// Some players announce the next track while their Position still reports where the last one
// was (Spotify does for a few hundred milliseconds on Next and at a track's end), so the first
// reading after a change from one track to another may be the old track's late position. Such a
// reading far from the start is a claim: the clock starts the new track from its beginning, and
// the claim is believed only once a reading at least confirmationAge later agrees with it, or
// the player signals a seek.
struct PositionClaim {
    double position = 0; // seconds, as read
    Instant at{};        // when it was read
    double rate = 1;     // how fast the position runs while playing

    bool operator==(const PositionClaim&) const = default;
};

namespace StartPosition {

// A first reading of a new track up to this far in is believed at once.
inline constexpr double farFromStart = 3;
// A confirming reading is at least this much later than the claim: a stale position stays
// stale for a while, so an early second reading proves nothing.
inline constexpr double confirmationAge = 1;
// A reading within this of where the claim would be now agrees with it (players that report
// whole seconds are up to a second off).
inline constexpr double agreement = 1.5;

// Whether the first reading of a track that followed another one is believed at once.
bool believedAtOnce(double position);

enum class Verdict {
    pending,   // agrees, but too soon to tell: the clock keeps running from the start
    confirmed, // the claim was true: the clock goes there
    refuted,   // the reading disagrees: the claim was stale, the reading is taken
};

// What a reading of `measured` at `sampledAt` says of the claim, `playing` or not.
Verdict judge(const PositionClaim& claim, double measured, Instant sampledAt, bool playing);

} // namespace StartPosition
