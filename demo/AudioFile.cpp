/*
 * Wraps a libsndfile handle: open() checks the file and hands the handle to an AudioFile, whose
 * destructor closes it. Frames are then read onwards from wherever the last seek or read left off.
 */
#include "AudioFile.h"

#include <QFile>

#include <sndfile.h>

std::unique_ptr<AudioFile> AudioFile::open(const QString& path, std::string* error)
{
    // Zeroed because libsndfile wants the format field to be 0 when it opens a file for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) {
        *error = sf_strerror(nullptr);
        return nullptr;
    }
    if (info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0 || !info.seekable) {
        *error = "the file holds no seekable audio";
        // No AudioFile owns the handle yet, so it has to be closed by hand here.
        sf_close(file);
        return nullptr;
    }
    return std::unique_ptr<AudioFile>(new AudioFile(file, info.samplerate, info.channels, info.frames));
}

AudioFile::AudioFile(sf_private_tag* file, int rate, int channels, std::int64_t frames)
    : m_file(file)
    , m_rate(rate)
    , m_channels(channels)
    , m_frames(frames)
{
}

AudioFile::~AudioFile()
{
    sf_close(m_file);
}

bool AudioFile::seek(std::int64_t frame)
{
    return sf_seek(m_file, frame, SEEK_SET) == frame;
}

std::int64_t AudioFile::read(float* out, std::int64_t frames)
{
    const sf_count_t read = sf_readf_float(m_file, out, frames);
    return read > 0 ? read : 0;
}
