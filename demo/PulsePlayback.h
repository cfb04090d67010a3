#pragma once

#include "AudioFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

// Plays segments of an audio file through a PulseAudio (or PipeWire pulse) server: each segment
// is a playback stream of its own, fed from the file on the server connection's thread, so its
// time starts at 0 and counts what the server has taken from it.
//
// Called from one thread (the main thread); the completion runs on the connection's thread.
class PulsePlayback {
public:
    // file must outlive the playback, and is read only on the connection's thread from now on.
    explicit PulsePlayback(AudioFile& file);
    ~PulsePlayback();
    PulsePlayback(const PulsePlayback&) = delete;
    PulsePlayback& operator=(const PulsePlayback&) = delete;

    // Connects to the sound server (never spawning one); false with *error when there is none.
    bool connect(std::string* error);

    // Stops what plays and plays the file from startFrame to its end; finished runs once that
    // audio has been played out (not when it is stopped first). False with *error on failure.
    bool play(std::int64_t startFrame, std::function<void()> finished, std::string* error);
    // Stops and drops the current segment.
    void stop();
    // Ends everything: the stream, the connection and its thread.
    void close();

    // Seconds of the current segment that the server has taken to play, interpolated; absent
    // before the server reported its timing.
    std::optional<double> playedSeconds();
    // The output's latency in seconds as the server reports it for the current segment; absent
    // before it did.
    std::optional<double> outputLatency();

private:
    static void onWrite(pa_stream* stream, std::size_t bytes, void* userdata);
    static void onDrained(pa_stream* stream, int success, void* userdata);
    void stopLocked();
    void write(std::size_t bytes);
    std::string contextError() const;

    AudioFile& m_file;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_operation* m_drain = nullptr;
    std::function<void()> m_finished;
};
