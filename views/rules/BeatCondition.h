#pragma once

#include <AudioBeat.h>
#include <LyricFrame.h>

#include <Instant.h>

// Whether the analyser's levels are live at `now`: published within the last 0.5 s, and audible
// within the last 1.5 s. Stale levels draw flat bars rather than freezing the last ones.
bool levelsLive(const AudioBeat::Levels& levels, Instant now);

// Whether an instrumental gap shows the beat bars instead of the gap dots: beats on, live
// levels, a gap of at least 3 s, and more than 0.7 s of it left, so the dots announce the next
// line.
bool showsBeat(bool beatsOn, const LyricFrame& frame, const AudioBeat::Levels& levels, Instant now);
