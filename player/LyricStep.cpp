/*
 * Answers from the lyric timeline which line is due and how long until that changes, using one
 * lead for both so they agree.
 */
#include "LyricStep.h"

#include "LyricTimeline.h"

#include <algorithm>

int expectedLine(const LyricsState& lyrics, double position, double trackDuration)
{
    if (!lyrics.isSynced())
        return noLine;
    return LyricTimeline::frame(lyrics.lines, position, trackDuration, LyricTimeline::standardLead).id;
}

std::optional<double> lyricStepDelay(const LyricsState& lyrics, double position, double trackDuration, double rate)
{
    if (!lyrics.isSynced() || !(rate > 0))
        return std::nullopt;
    const std::optional<double> next =
        LyricTimeline::nextChange(lyrics.lines, position, trackDuration, LyricTimeline::standardLead);
    if (!next)
        return std::nullopt;
    // Song time becomes wall-clock time: 3 seconds of song at rate 1.5 take 2.
    return std::max((*next - position) / rate, minimumStepDelay);
}
