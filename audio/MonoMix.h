#pragma once

#include <cstdint>
#include <span>
#include <vector>

// One buffer of 32-bit float samples as a capture delivers it: interleaved channels when a list
// holds one buffer, one channel per buffer when it holds several.
struct AudioBuffer {
    const float* data = nullptr;
    std::uint32_t byteSize = 0;
    std::uint32_t channels = 1;
};

namespace MonoMix {

// The buffers mixed down to mono (the mean of the channels) into out. An empty list, a first
// buffer without data, or fewer samples than channels give an empty result.
void mix(std::span<const AudioBuffer> buffers, std::vector<float>& out);

} // namespace MonoMix
