#pragma once

#include "Instant.h"
#include "PlaybackState.h"

#include <chrono>

namespace Diagnostics {

// How often the record timer asks whether a record is due. It keeps firing while a menu is open.
inline constexpr std::chrono::milliseconds recordTick{1000};
// Seconds between records while the overlay is hidden or the player is not playing.
inline constexpr double quietRecordInterval = 10;

// Whether a state record is due at `now`. While the overlay is shown and playing, every tick
// writes one, because that is when timing faults can be seen; otherwise one every 10 s at most.
bool recordDue(Instant now, Instant lastRecord, bool shown, PlaybackState state);

} // namespace Diagnostics
