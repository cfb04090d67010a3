/*
 * Plays an audio file through a PulseAudio connection that runs on its own thread. `connect` has
 * to succeed before `play`, which replaces the current stream; the server's requests then reach
 * `write`, which fills buffers from the file until a short read starts a drain, and the drain's
 * callback runs the completion. The stream, the drain and the completion are shared by both
 * threads, so the caller's side touches them under the loop lock, which PulseAudio already holds
 * during callbacks.
 */
#include "PulsePlayback.h"

#include "PulseLoopLock.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/operation.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <QDeadlineTimer>
#include <QThread>

namespace {

// Audio queued ahead of the output: short enough that a seek or a pause is heard at once, long
// enough that the connection's thread wakes only a few times a second.
constexpr pa_usec_t queuedAhead = 100 * PA_USEC_PER_MSEC;
// How long to wait for the server's answer when connecting.
constexpr int connectTimeoutMs = 3000;

} // namespace

PulsePlayback::PulsePlayback(AudioFile& file)
    : m_file(file)
{
}

PulsePlayback::~PulsePlayback()
{
    close();
}

std::string PulsePlayback::contextError() const
{
    return pa_strerror(pa_context_errno(m_context));
}

bool PulsePlayback::connect(std::string* error)
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop || pa_threaded_mainloop_start(m_loop) < 0) {
        *error = "cannot start the sound server connection's thread";
        // Frees the loop when only its thread failed to start; without a loop, `close` returns at
        // once.
        close();
        return false;
    }
    PulseLoopLock lock(m_loop);
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Tunewisp Demo");
    // Failures from here on leave the loop and any context in place, for `close` or the destructor
    // to release.
    if (!m_context) {
        *error = "cannot make a sound server connection";
        return false;
    }
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        *error = "cannot connect to the sound server: " + contextError();
        return false;
    }
    // The connection is made on the loop's thread: look at its state now and then, for at most 3 s.
    const QDeadlineTimer deadline(connectTimeoutMs);
    // The second test ends the wait early when the connection fails, and the check after the loop
    // tells that from success.
    while (pa_context_get_state(m_context) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))) {
        if (deadline.hasExpired()) {
            *error = "the sound server did not answer within 3 s";
            return false;
        }
        // The loop's thread needs this lock to advance the connection, so sleeping with it held
        // would stall the very state being waited for. It is taken again before the next look, and
        // for `lock` to release at the end.
        pa_threaded_mainloop_unlock(m_loop);
        QThread::msleep(10);
        pa_threaded_mainloop_lock(m_loop);
    }
    if (pa_context_get_state(m_context) != PA_CONTEXT_READY) {
        *error = "cannot connect to the sound server: " + contextError();
        return false;
    }
    return true;
}

bool PulsePlayback::play(std::int64_t startFrame, std::function<void()> finished, std::string* error)
{
    PulseLoopLock lock(m_loop);
    // The lock is held across the stop and the seek, so `write` cannot read the file in between.
    // If the seek fails, nothing is left playing.
    stopLocked();
    if (!m_file.seek(startFrame)) {
        *error = "cannot seek in the audio file";
        return false;
    }
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, std::uint32_t(m_file.rate()), std::uint8_t(m_file.channels())};
    pa_channel_map map;
    pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_DEFAULT);
    m_stream = pa_stream_new(m_context, "Tunewisp demo song", &spec, &map);
    if (!m_stream) {
        *error = "cannot make a playback stream: " + contextError();
        return false;
    }
    m_finished = std::move(finished);
    // The callback and the completion are in place before the stream connects, as the server may
    // ask for audio as soon as it is ready.
    pa_stream_set_write_callback(m_stream, onWrite, this);
    // At 48000 Hz in stereo a frame is 8 bytes and 100 ms are 4800 frames, which makes 38400
    // bytes.
    const std::uint32_t target = std::uint32_t(pa_usec_to_bytes(queuedAhead, &spec));
    // The largest value of a field leaves the choice to the server; only the target length is set
    // here.
    const pa_buffer_attr buffering{std::uint32_t(-1), target, std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1)};
    // The first flag makes the server fit the whole latency to the target length. The other two
    // keep the timing updated and interpolated, which `playedSeconds` relies on.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(m_stream, nullptr, &buffering, flags, nullptr, nullptr) < 0) {
        *error = "cannot play to the sound server: " + contextError();
        // Comes after the message is built, since the context keeps only its latest error and
        // these calls may change it.
        stopLocked();
        return false;
    }
    return true;
}

void PulsePlayback::stop()
{
    if (!m_loop)
        return;
    PulseLoopLock lock(m_loop);
    stopLocked();
}

// The caller must hold the loop lock. Everything is reset to empty, so a second call does nothing.
void PulsePlayback::stopLocked()
{
    if (m_drain) {
        // Cancelling guarantees the drain's callback does not run any more.
        pa_operation_cancel(m_drain);
        pa_operation_unref(m_drain);
        m_drain = nullptr;
    }
    if (m_stream) {
        // Cleared before disconnecting, so that no further request reaches this object through the
        // old stream.
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    m_finished = nullptr;
}

void PulsePlayback::close()
{
    if (!m_loop)
        return;
    {
        PulseLoopLock lock(m_loop);
        stopLocked();
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
    }
    // Stopping waits for the loop's thread to end, and that thread needs the lock to get there, so
    // the lock is released first.
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
}

void PulsePlayback::onWrite(pa_stream*, std::size_t bytes, void* userdata)
{
    static_cast<PulsePlayback*>(userdata)->write(bytes);
}

void PulsePlayback::write(std::size_t bytes)
{
    // A drain in progress or done means the file has run out; `m_drain` stays set until
    // `stopLocked` clears it.
    if (m_drain)
        return;
    const std::size_t frameBytes = sizeof(float) * std::size_t(m_file.channels());
    void* buffer = nullptr;
    std::size_t size = bytes;
    if (pa_stream_begin_write(m_stream, &buffer, &size) < 0 || !buffer)
        return;
    // `size` now holds what the buffer can take, which may differ from the request, so the frames
    // are counted from it: 4096 bytes in stereo are 512 frames.
    const std::int64_t wanted = std::int64_t(size / frameBytes);
    const std::int64_t read = m_file.read(static_cast<float*>(buffer), wanted);
    if (read > 0)
        pa_stream_write(m_stream, buffer, std::size_t(read) * frameBytes, nullptr, 0, PA_SEEK_RELATIVE);
    else
        pa_stream_cancel_write(m_stream);
    // A short read counts as the end of the file. With 200 of 512 frames read, those 200 are
    // queued first, so the drain waits for them too.
    if (read < wanted)
        m_drain = pa_stream_drain(m_stream, onDrained, this);
}

// Runs on the loop's thread, so the completion must not call `close`: a thread cannot wait for its
// own end.
void PulsePlayback::onDrained(pa_stream*, int success, void* userdata)
{
    auto* self = static_cast<PulsePlayback*>(userdata);
    if (success && self->m_finished)
        self->m_finished();
}

std::optional<double> PulsePlayback::playedSeconds()
{
    PulseLoopLock lock(m_loop);
    pa_usec_t time = 0;
    // The timing belongs to the stream, so it is read under the lock, while the loop cannot update
    // it.
    const pa_timing_info* timing = m_stream ? pa_stream_get_timing_info(m_stream) : nullptr;
    if (!timing || pa_stream_get_time(m_stream, &time) < 0)
        return std::nullopt;
    // The stream's time already leaves the output's latency out: add it back, so the caller
    // subtracts the one latency it settled on.
    return double(time + timing->sink_usec) / PA_USEC_PER_SEC;
}

std::optional<double> PulsePlayback::outputLatency()
{
    PulseLoopLock lock(m_loop);
    const pa_timing_info* timing = m_stream ? pa_stream_get_timing_info(m_stream) : nullptr;
    if (!timing)
        return std::nullopt;
    return double(timing->sink_usec) / PA_USEC_PER_SEC;
}
