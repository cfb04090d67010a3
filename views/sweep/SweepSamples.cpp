/*
 * Samples a line's progress from the playback clock, giving up wherever the clock is unset or
 * another line or a gap is due.
 */
#include "SweepSamples.h"

#include "LyricTimeline.h"

std::optional<double> SweepTimeline::progress(Instant at) const
{
    if (!positionAt)
        return std::nullopt;
    const LyricFrame frame = LyricTimeline::frame(lines, positionAt(at), trackDuration, lead);
    if (frame.lineIndex != lineIndex || frame.isGap)
        return std::nullopt;
    return frame.progress;
}

void SweepTimeline::sample(Instant start, double fallback, bool ahead, std::vector<double>& samples) const
{
    samples.clear();
    // Even without a clock, the list holds one sample.
    samples.push_back(progress(start).value_or(fallback));
    if (!ahead || !positionAt)
        return;
    for (int j = 1; j <= horizonSamples; ++j) {
        // Offsetting from start each time keeps rounding errors from adding up.
        const std::optional<double> next = progress(start + Seconds{j / sampleRate});
        if (!next)
            return;
        samples.push_back(*next);
        if (*next >= 1)
            return;
    }
}
