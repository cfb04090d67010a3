#pragma once

#include "Instant.h"
#include "LyricLine.h"

#include <functional>
#include <optional>
#include <vector>

// The progress of one line, sampled ahead from the playback clock so the highlight can move on
// its own between model changes.
struct SweepTimeline {
    static constexpr double sampleRate = 30;  // per second
    static constexpr int horizonSamples = 1800; // 60 s ahead
    static constexpr double lead = 0.22;      // the lyric views' lead, seconds

    LyricLines lines;
    double trackDuration = 0;
    int lineIndex = -1;
    // The playback position at an instant, sync offset included; nothing once the clock is gone.
    std::function<std::optional<double>(Instant)> positionAt;

    // The line's progress at `at`; nothing while another line or a gap is due.
    std::optional<double> progress(Instant at) const;

    // Fills `samples` with the progress at `start`, or `fallback` when there is none, then, when
    // `ahead`, one sample each 1/30 s until the line ends, reaches 1 or the horizon passes.
    void sample(Instant start, double fallback, bool ahead, std::vector<double>& samples) const;
};
