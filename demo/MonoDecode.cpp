/*
 * Decodes a whole audio file into memory and mixes it to one channel. `decodeMono` reads
 * interleaved frames through libsndfile and hands those that arrived to `averageChannels`, which
 * works on plain samples and needs no file.
 */
#include "MonoDecode.h"

#include "DemoLog.h"

#include <QFile>

#include <sndfile.h>

#include <cstdint>
#include <limits>

std::vector<float> averageChannels(std::span<const float> interleaved, int channels)
{
    if (channels <= 0)
        return {};
    const std::size_t frames = interleaved.size() / std::size_t(channels);
    std::vector<float> mono(frames, 0.0f);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float* samples = interleaved.data() + frame * std::size_t(channels);
        float sum = 0;
        // Dividing before adding keeps the sum within the range of the inputs: stereo samples 1.0
        // and 0.5 give 0.5 + 0.25 = 0.75.
        for (int channel = 0; channel < channels; ++channel)
            sum += samples[channel] / float(channels);
        mono[frame] = sum;
    }
    return mono;
}

MonoAudio decodeMono(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) {
        // A failed open leaves no handle, so libsndfile is asked with null for that open's error.
        qCWarning(demoLog).noquote() << "cannot decode" << path << "for the beat visualiser:" << sf_strerror(nullptr);
        return {};
    }
    MonoAudio result;
    const sf_count_t frames = info.frames;
    // The frame count sizes the buffer below, so an unusable or huge one is turned away before
    // anything is allocated.
    if (frames > 0 && info.channels > 0 && frames <= std::numeric_limits<std::uint32_t>::max()) {
        std::vector<float> interleaved(std::size_t(frames) * std::size_t(info.channels));
        const sf_count_t read = sf_readf_float(file, interleaved.data(), frames);
        if (read > 0) {
            // Fewer frames than announced may arrive; the unread tail is cut so that its zeros do
            // not count as silence.
            interleaved.resize(std::size_t(read) * std::size_t(info.channels));
            result.samples = averageChannels(interleaved, info.channels);
            result.rate = info.samplerate;
        } else {
            qCWarning(demoLog).noquote() << "cannot read" << path << "for the beat visualiser:" << sf_strerror(file);
        }
    }
    sf_close(file);
    return result;
}
