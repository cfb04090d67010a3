#pragma once

#include <chrono>

// When the panel's frame clock serves each of the things that move by themselves. The clock ticks
// at the shortest interval any of them asks for, so they share its ticks, and with them the
// panel's frames, instead of each waking the panel on its own.
namespace FramePacing {

using Milliseconds = std::chrono::duration<double, std::milli>;

enum class Pace {
    atMost, // the interval is the longest it may wait: each tick that would leave it waiting longer serves it
    about,  // served on the tick nearest its time
};

// Whether a client last served `waited` ago, asking every `interval` at `pace`, is served on a
// tick of a clock that ticks every `tick`.
bool servedOnTick(Pace pace, Milliseconds waited, Milliseconds interval, Milliseconds tick);

} // namespace FramePacing
