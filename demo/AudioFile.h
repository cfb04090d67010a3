#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

struct sf_private_tag;

// An audio file opened with libsndfile for playback: its format, and float frames read onwards
// from a chosen frame. Not thread-safe: one thread reads at a time.
class AudioFile {
public:
    // Absent (null) when the file cannot be opened or holds no audio; *error says why.
    static std::unique_ptr<AudioFile> open(const QString& path, std::string* error);
    ~AudioFile();
    AudioFile(const AudioFile&) = delete;
    AudioFile& operator=(const AudioFile&) = delete;

    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    std::int64_t frames() const { return m_frames; }
    double duration() const { return double(m_frames) / m_rate; }

    bool seek(std::int64_t frame);
    // Reads up to `frames` interleaved frames into out; the number read, 0 at the end or on error.
    std::int64_t read(float* out, std::int64_t frames);

private:
    AudioFile(sf_private_tag* file, int rate, int channels, std::int64_t frames);

    sf_private_tag* m_file;
    int m_rate;
    int m_channels;
    std::int64_t m_frames;
};
