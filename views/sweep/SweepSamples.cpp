/*
 * Reads one line's progress off the playback clock, for a single instant or as a run in which
 * sample j belongs to start + j / 30 s.
 */
#include "SweepSamples.h"

#include "LyricTimeline.h"

std::optional<double> SweepTimeline::progress(Instant at) const
{
    const std::optional<double> position = positionAt ? positionAt(at) : std::nullopt;
    if (!position)
        return std::nullopt;
    const LyricFrame frame = LyricTimeline::frame(lines, *position, trackDuration, lead);
    if (frame.lineIndex != lineIndex || frame.isGap)
        return std::nullopt;
    return frame.progress;
}

void SweepTimeline::sample(Instant start, double fallback, bool ahead, std::vector<double>& samples) const
{
    samples.clear();
    // Pushed whatever the clock says, so the list always has a pose to hold.
    samples.push_back(progress(start).value_or(fallback));
    if (!ahead || !positionAt)
        return;
    for (int j = 1; j <= horizonSamples; ++j) {
        const std::optional<double> next = progress(start + Seconds{j / sampleRate});
        if (!next)
            return;
        samples.push_back(*next);
        // Checked after the push, so the run keeps the sample that reached the end.
        if (*next >= 1)
            return;
    }
}
