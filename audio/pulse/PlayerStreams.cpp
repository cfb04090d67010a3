/*
 * Picks the player's streams out of a full listing and derives the delay for their levels, working
 * on plain values. of() filters and sorts by index, and target() relies on that order to find the
 * newest. levelsDelay() then builds on outputLatency() for the chosen stream.
 */
#include "PlayerStreams.h"

#include <algorithm>

namespace PlayerStreams {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

bool belongsTo(const SinkInput& stream, std::string_view player)
{
    // A stream's names can be empty, so an empty player is refused or it would match them.
    return !player.empty() && (equalsIgnoringCase(stream.processBinary, player) || equalsIgnoringCase(stream.applicationName, player));
}

std::vector<SinkInput> of(const std::vector<SinkInput>& all, std::string_view player)
{
    std::vector<SinkInput> streams;
    std::copy_if(all.begin(), all.end(), std::back_inserter(streams), [&](const SinkInput& s) { return belongsTo(s, player); });
    std::sort(streams.begin(), streams.end(), [](const SinkInput& a, const SinkInput& b) { return a.index < b.index; });
    return streams;
}

std::optional<CaptureTarget> target(const std::vector<SinkInput>& playerStreams)
{
    if (playerStreams.empty())
        return std::nullopt;
    // Searching from the back finds the highest uncorked index: with 4 and 7 playing and 9 corked,
    // 7 is chosen.
    const auto playing = std::find_if(playerStreams.rbegin(), playerStreams.rend(), [](const SinkInput& s) { return !s.corked; });
    const SinkInput& chosen = playing != playerStreams.rend() ? *playing : playerStreams.back();
    CaptureTarget target{{}, chosen.index, chosen.sink};
    // Listing each stream makes targets compare unequal when one appears or ends.
    for (const SinkInput& s : playerStreams)
        target.streams.push_back(s.index);
    return target;
}

double outputLatency(const SinkInput& stream)
{
    return std::min(double(stream.bufferUsec + stream.sinkUsec) / 1e6, 0.5);
}

double levelsDelay(const SinkInput& stream, double fragmentSeconds)
{
    // With 30 ms fragments, 80 ms of latency gives 65 ms, while 10 ms gives 0.
    return std::max(0.0, outputLatency(stream) - fragmentSeconds / 2);
}

} // namespace PlayerStreams
