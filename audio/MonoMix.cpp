/*
 * Averages the channels into one mono signal, reading a lone buffer as interleaved frames and
 * several buffers as one channel each, and refills out in place so its capacity is reused.
 */
#include "MonoMix.h"

#include <algorithm>

namespace MonoMix {

void mix(std::span<const AudioBuffer> buffers, std::vector<float>& out)
{
    out.clear();
    if (buffers.empty() || !buffers.front().data)
        return;
    if (buffers.size() == 1) {
        const AudioBuffer& buffer = buffers.front();
        const std::uint32_t channels = std::max<std::uint32_t>(buffer.channels, 1);
        // Both divisions round down: 28 bytes of stereo are 7 samples, hence 3 frames.
        const std::size_t frames = buffer.byteSize / 4 / channels;
        const float scale = 1.0f / float(channels);
        out.assign(frames, 0.0f);
        for (std::uint32_t c = 0; c < channels; ++c) {
            for (std::size_t j = 0; j < frames; ++j)
                out[j] += buffer.data[j * channels + c] * scale;
        }
        return;
    }
    // The shortest buffer sets the length, so no read passes the end of another.
    std::uint32_t smallest = buffers.front().byteSize;
    for (const AudioBuffer& buffer : buffers)
        smallest = std::min(smallest, buffer.byteSize);
    const std::size_t frames = smallest / 4;
    const float scale = 1.0f / float(buffers.size());
    out.assign(frames, 0.0f);
    for (const AudioBuffer& buffer : buffers) {
        // A channel without data adds silence but still counts in scale.
        if (!buffer.data)
            continue;
        for (std::size_t j = 0; j < frames; ++j)
            out[j] += buffer.data[j] * scale;
    }
}

} // namespace MonoMix
