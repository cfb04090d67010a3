#pragma once

#include "PlaybackState.h"

// Seconds since the last sample after which the tick samples the player again: every tick in a
// track's last 3 s, about every 0.6 s while playing, 1 s otherwise, 2 s while the overlay is
// hidden. Each value sits just under a multiple of the 0.2 s tick so that tick jitter cannot
// push a sample to the following tick.
double pollInterval(bool visible, PlaybackState state, double remaining);
