#include "DemoTimeline.h"

#include <algorithm>

namespace DemoTimeline {

namespace {

// A segment ends this long before the end of the file at the latest.
constexpr double endMargin = 0.05;
// After a jump the analyser gets only this many of the newest samples.
constexpr std::int64_t jumpSamples = 1024;

} // namespace

double initialPosition(double start, double duration)
{
    return std::min(duration, std::max(start, 0.0));
}

std::int64_t segmentStartFrame(double seconds, double duration, double rate)
{
    const double start = std::max(0.0, std::min(duration - endMargin, std::max(seconds, 0.0)));
    return std::int64_t(start * rate);
}

double position(std::int64_t segmentStart, double playedSeconds, double rate, double latency, double duration)
{
    return std::min(duration, std::max(double(segmentStart) / rate + playedSeconds - latency, 0.0));
}

std::optional<FeedRange> feedRange(std::int64_t fedUpTo, double position, double rate, std::int64_t sampleCount)
{
    const std::int64_t end = std::min(sampleCount, std::int64_t(position * rate));
    if (end < fedUpTo || end - fedUpTo > std::int64_t(0.5 * rate))
        fedUpTo = std::max<std::int64_t>(end - jumpSamples, 0);
    if (fedUpTo >= end)
        return std::nullopt;
    return FeedRange{fedUpTo, end};
}

std::optional<double> commandTarget(PlayerCommand::Command command, double position, double duration)
{
    using PlayerCommand::Command;
    switch (command) {
    case Command::playPause: return std::nullopt;
    case Command::next: return std::min(0.0, duration);
    case Command::previous: return std::min(std::max(position - 10, 0.0), duration);
    }
    return std::nullopt;
}

} // namespace DemoTimeline
