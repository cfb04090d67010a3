#pragma once

#include "Instant.h"

#include <optional>

// Some players start counting when they are told to play while the sound begins later: Firefox
// counts whole seconds from its "playing" event, and once the sound has begun, about half a
// second on, it sends a Seeked with the true position. Taken as they come, its reads run ahead
// of the sound after every play, and the Seeked then pulls the clock back, so the line before
// shows again. A player seen to send such a Seeked right after a play is held at its next plays:
// the clock stands at the position the play resumes from until that Seeked comes, or until
// `limit` has passed, after which the reads count again. A player never seen to do so is never
// held, and one whose Seeked did not come is not held again until it is seen to send one again.
namespace PlayHold {

// A play's own Seeked comes this soon after it, and the clock waits for it at most this long.
inline constexpr double limit = 1.5;
// A play's own Seeked is this close to where the play resumed from (whole-second reads are up to
// a second below it).
inline constexpr double agreement = 1;

// A play the clock waits on.
struct Play {
    double from = 0;      // seconds, where playing resumed from
    Instant at{};         // when the play was seen
    bool resumed = false; // the track it stood in plays on (a new track's play only teaches)

    bool operator==(const Play&) const = default;
};

// What is known of the followed player's plays.
struct State {
    bool seeksAfterPlay = false;  // it was seen to send a play's own Seeked
    std::optional<Play> awaiting; // the last play, until its Seeked, the limit, or a change

    bool operator==(const State&) const = default;
};

// Where the clock stands while a play waits on its Seeked, and until when.
struct Hold {
    double position = 0;
    Instant until{};

    bool operator==(const Hold&) const = default;
};

// The player started playing at `at` from `from`; `resumed` when the track it stood in plays on.
State played(State state, double from, Instant at, bool resumed);
// The player sent a Seeked to `position` at `at`: a play's own one teaches that it sends them;
// any Seeked ends the wait.
State seeked(State state, double position, Instant at);
// Nothing came by `at`: a play waited on for `limit` with no Seeked teaches that the player does
// not send them (any more).
State lapsed(State state, Instant at);
// The hold on the clock at `at`, absent when it runs.
std::optional<Hold> holdAt(const State& state, Instant at);

} // namespace PlayHold
