/*
 * Pure steps from one state to the next, with every instant passed in by the caller. A play opens
 * a wait, a seek or a lapse closes it, and the hold is worked out from the state on demand.
 */
#include "PlayHold.h"

#include <cmath>

namespace PlayHold {

namespace {

bool withinLimit(const Play& play, Instant at)
{
    // Strict: at exactly 1.5 s the hold is over and lapsed() may close the wait.
    return (at - play.at).count() < limit;
}

} // namespace

State played(State state, double from, Instant at, bool resumed)
{
    state.awaiting = Play{from, at, resumed};
    return state;
}

State seeked(State state, double position, Instant at)
{
    if (!state.awaiting)
        return state;
    // After a play from 42 s, a Seeked to 42.6 s half a second later teaches; one to 50 s only
    // ends the wait.
    if (withinLimit(*state.awaiting, at) && std::abs(position - state.awaiting->from) <= agreement)
        state.seeksAfterPlay = true;
    state.awaiting.reset();
    return state;
}

State lapsed(State state, Instant at)
{
    if (state.awaiting && !withinLimit(*state.awaiting, at)) {
        state.seeksAfterPlay = false;
        state.awaiting.reset();
    }
    return state;
}

std::optional<Hold> holdAt(const State& state, Instant at)
{
    if (!state.seeksAfterPlay || !state.awaiting || !state.awaiting->resumed || !withinLimit(*state.awaiting, at))
        return std::nullopt;
    return Hold{state.awaiting->from, state.awaiting->at + Seconds{limit}};
}

} // namespace PlayHold
