#pragma once

#include <QString>

#include <span>
#include <vector>

// The demo file decoded to one channel, for the beat analyser.
struct MonoAudio {
    std::vector<float> samples;
    double rate = 0; // Hz; 0 when nothing was decoded
};

// Reads the whole file at path with libsndfile and averages its channels; empty when the file
// cannot be opened or read. Any thread.
MonoAudio decodeMono(const QString& path);

// Interleaved frames of `channels` channels to one channel: each frame's sum of sample / channels,
// added channel by channel. A trailing partial frame is dropped; no channels give nothing.
std::vector<float> averageChannels(std::span<const float> interleaved, int channels);
