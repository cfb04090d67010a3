/*
 * Two plain tests of ages and gap times, the second building on the first, so stale or silent
 * levels also rule out the beat bars.
 */
#include "BeatCondition.h"

bool levelsLive(const AudioBeat::Levels& levels, Instant now)
{
    return now - levels.updated < Seconds(0.5) && now - levels.lastLoud < Seconds(1.5);
}

bool showsBeat(bool beatsOn, const LyricFrame& frame, const AudioBeat::Levels& levels, Instant now)
{
    return beatsOn && frame.isGap && levelsLive(levels, now) && frame.gapLength >= 3.0 && frame.gapRemaining > 0.7;
}
