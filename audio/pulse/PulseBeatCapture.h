#pragma once

#include "AudioBeat.h"
#include "AudioCapture.h"
#include "PlayerStreams.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// Captures what the followed player plays through a PulseAudio (or PipeWire pulse) server and feeds
// it to the beat analyser.
//
// The player's audio is its sink-inputs: streams whose "application.process.binary" or
// "application.name" equals the player's name. Capture is a float32 stereo record stream on the
// monitor of the sink that plays one of them, restricted to that sink-input, with ~10 ms fragments
// so the analyser gets the audio in small, timely pieces. The analyser's sample rate comes from the
// stream, and its output delay from the latency of the sink-input and its sink.
//
// Every start, stop and buffer runs on the analyser's queue, so a teardown never overlaps the
// analysis of a buffer. The server connection is made on the first ensureRunning() and made again
// whenever it was lost. Nothing is started without an ensureRunning(): a sink-input that moves to
// another sink, ends, or a server that restarts leaves capture stopped until the next check, which
// then starts it on what it finds.
class PulseBeatCapture final : public AudioCapture {
public:
    // player: the followed player's name, such as "spotify". beat must outlive the capture.
    PulseBeatCapture(AudioBeat& beat, std::string player);
    ~PulseBeatCapture() override;

    PulseBeatCapture(const PulseBeatCapture&) = delete;
    PulseBeatCapture& operator=(const PulseBeatCapture&) = delete;

    // From the next check on, captures player's streams instead (player=any follows whichever
    // player plays).
    void follow(std::string player);

    void ensureRunning() override;
    void stop() override;
    void stopNow() override;
    bool isRunning() const override;

private:
    // These run on the analyser's queue.
    void ensureRunningLocked();
    bool connectLocked();
    void disconnectLocked();
    std::optional<std::vector<SinkInput>> sinkInputsLocked();
    void startLocked(const CaptureTarget& target, const SinkInput& stream);
    void stopLocked();
    // Logs reason unless it is the one logged last; returns false for the caller to pass on.
    bool failed(const std::string& reason);
    std::string contextError() const;
    // Waits on the main loop (whose lock the caller holds) until done() or a time-out; true when done.
    template <typename Done>
    bool waitLocked(Done done);

    static void signalLoop(pa_threaded_mainloop* loop);
    static void onStreamRead(pa_stream* stream, std::size_t bytes, void* userdata);
    static void onStreamState(pa_stream* stream, void* userdata);

    AudioBeat& m_beat;
    std::string m_player; // touched on the analyser's queue only
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    std::optional<CaptureTarget> m_tapped;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_streamAlive{false};
    // Counts the streams torn down; buffers are tagged with it when they arrive.
    std::atomic<std::uint64_t> m_generation{0};
    std::string m_lastFailure; // the failure logged last, until a check succeeds
};
