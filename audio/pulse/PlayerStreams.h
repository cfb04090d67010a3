#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the capture needs to know of one PulseAudio sink-input (a playing stream).
struct SinkInput {
    std::uint32_t index = 0;
    std::uint32_t sink = 0;
    std::string applicationName;   // "application.name"
    std::string processBinary;     // "application.process.binary"
    bool corked = false;
    std::uint64_t bufferUsec = 0;  // latency of the stream's own buffer
    std::uint64_t sinkUsec = 0;    // latency the sink reports

    bool operator==(const SinkInput&) const = default;
};

// The stream the capture listens to, and what makes it necessary to start capture again.
struct CaptureTarget {
    std::vector<std::uint32_t> streams; // every sink-input of the player, by index
    std::uint32_t sinkInput = 0;        // the one being captured
    std::uint32_t sink = 0;             // where it plays

    bool operator==(const CaptureTarget&) const = default;
};

// Rules for finding the followed player's audio among the sound server's streams.
namespace PlayerStreams {

// Whether the stream's binary or application name equals player, ignoring ASCII case.
bool belongsTo(const SinkInput& stream, std::string_view player);

// The player's streams, sorted by index.
std::vector<SinkInput> of(const std::vector<SinkInput>& all, std::string_view player);

// Which of the player's streams (sorted by index, as of() returns them) to capture: the newest one
// that is playing, else the newest one.
// Absent when the player has none.
std::optional<CaptureTarget> target(const std::vector<SinkInput>& playerStreams);

// Seconds from capture to the loudspeaker: the stream's buffer plus the sink's latency, at most 0.5.
double outputLatency(const SinkInput& stream);

// How long after a captured fragment arrives its levels are due, for fragments of fragmentSeconds.
// The newest audio in a fragment has just left the player and the oldest left a fragment earlier:
// half a fragment less than the output latency puts every sound within half a fragment of the
// moment it is heard, early or late. Never negative.
double levelsDelay(const SinkInput& stream, double fragmentSeconds);

} // namespace PlayerStreams
