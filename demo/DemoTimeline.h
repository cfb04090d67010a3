#pragma once

#include <PlayerCommand.h>

#include <cstdint>
#include <optional>

// The demo player's arithmetic of positions, frames and beat feeding, as plain functions.
namespace DemoTimeline {

// The paused position a start position gives: within [0, duration].
double initialPosition(double start, double duration);

// The first frame of the segment that play(from: seconds) schedules: the position is kept within
// [0, duration − 0.05] (0 for files shorter than that), so the segment always has audio to end on.
std::int64_t segmentStartFrame(double seconds, double duration, double rate);

// The position heard: the segment's start plus what the output has played of it, less the
// output's latency, within [0, duration].
double position(std::int64_t segmentStart, double playedSeconds, double rate, double latency, double duration);

// The samples of the decoded mono copy to hand to the analyser, [from, to).
struct FeedRange {
    std::int64_t from = 0;
    std::int64_t to = 0;
    bool operator==(const FeedRange&) const = default;
};

// What feedBeat sends at position (seconds) when the samples before fedUpTo went out already:
// up to the position's sample (at most sampleCount); after a jump back, or forward by more than
// half a second, only the latest 1024 samples. Absent when there is nothing new.
std::optional<FeedRange> feedRange(std::int64_t fedUpTo, double position, double rate, std::int64_t sampleCount);

// Where a transport command moves the demo player, from `position` in a file of `duration`
// seconds: `next` back to the start, `previous` 10 s back. Absent for playPause, which moves
// nothing.
std::optional<double> commandTarget(PlayerCommand::Command command, double position, double duration);

} // namespace DemoTimeline
