#include "PulseBeatCapture.h"

#include "AudioLog.h"
#include "PulseLoopLock.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <cstring>

namespace {

// How long to wait for the server's answer before giving up until the next check.
constexpr pa_usec_t replyTimeout = 3 * PA_USEC_PER_SEC;
// Fragments of about 30 ms: the server otherwise delivers the monitor in chunks of seconds, and
// shorter fragments cost more wake-ups than the analysis itself (measured: 1.85 % of a core at
// 10 ms, 1.0 % at 20 ms, 0.8 % at 30 ms).
constexpr pa_usec_t fragmentLength = 30 * PA_USEC_PER_MSEC;


std::string property(const pa_proplist* properties, const char* key)
{
    const char* value = pa_proplist_gets(properties, key);
    return value ? value : "";
}

// Keeps the main loop's lock for one scope.
} // namespace

PulseBeatCapture::PulseBeatCapture(AudioBeat& beat, std::string player)
    : m_beat(beat)
    , m_player(std::move(player))
{
}

PulseBeatCapture::~PulseBeatCapture()
{
    // Stops all callbacks into this object; buffers they posted before that are still queued.
    m_beat.queue().sync([this] { disconnectLocked(); });
    if (m_loop) {
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }
    // Nothing can post any more: let the queued buffers run (and be dropped) while this exists.
    m_beat.queue().sync([] {});
}

void PulseBeatCapture::follow(std::string player)
{
    m_beat.queue().async([this, player = std::move(player)]() mutable {
        if (player == m_player)
            return;
        m_player = std::move(player);
        stopLocked();
    });
}

void PulseBeatCapture::ensureRunning()
{
    m_beat.queue().async([this] { ensureRunningLocked(); });
}

void PulseBeatCapture::stop()
{
    m_beat.queue().async([this] { stopLocked(); });
}

void PulseBeatCapture::stopNow()
{
    m_beat.queue().sync([this] { stopLocked(); });
}

bool PulseBeatCapture::isRunning() const
{
    return m_running && m_streamAlive;
}

void PulseBeatCapture::ensureRunningLocked()
{
    const std::optional<std::vector<SinkInput>> all = connectLocked() ? sinkInputsLocked() : std::nullopt;
    if (!all) {
        // The server is gone or does not answer: start from a fresh connection next time.
        disconnectLocked();
        return;
    }
    const std::vector<SinkInput> streams = PlayerStreams::of(*all, m_player);
    const std::optional<CaptureTarget> target = PlayerStreams::target(streams);
    if (!target) {
        m_lastFailure.clear();
        stopLocked();
        return;
    }
    if (isRunning() && m_tapped == target)
        return;
    stopLocked();
    for (const SinkInput& stream : streams) {
        if (stream.index == target->sinkInput)
            startLocked(*target, stream);
    }
}

bool PulseBeatCapture::connectLocked()
{
    if (!m_loop) {
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return failed("cannot make the sound server connection's thread");
        if (pa_threaded_mainloop_start(m_loop) < 0) {
            pa_threaded_mainloop_free(m_loop);
            m_loop = nullptr;
            return failed("cannot start the sound server connection's thread");
        }
    }
    {
        PulseLoopLock lock(m_loop);
        if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
            return true;
    }
    disconnectLocked();

    PulseLoopLock lock(m_loop);
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Tunewisp");
    if (!m_context)
        return failed("cannot make a sound server connection");
    pa_context_set_state_callback(
        m_context, [](pa_context*, void* loop) { signalLoop(static_cast<pa_threaded_mainloop*>(loop)); }, m_loop);
    // Never spawn a sound server of our own: follow the one the user runs.
    const bool ready = pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0
        && waitLocked([this] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)) || pa_context_get_state(m_context) == PA_CONTEXT_READY; })
        && pa_context_get_state(m_context) == PA_CONTEXT_READY;
    return ready || failed("cannot connect to the sound server: " + contextError());
}

std::string PulseBeatCapture::contextError() const
{
    return pa_strerror(pa_context_errno(m_context));
}

bool PulseBeatCapture::failed(const std::string& reason)
{
    // Checks repeat every few seconds: say each new reason once, not every time.
    if (reason != m_lastFailure) {
        m_lastFailure = reason;
        qCWarning(audioLog).noquote() << QString::fromStdString(reason);
    }
    return false;
}

void PulseBeatCapture::disconnectLocked()
{
    stopLocked();
    if (!m_context)
        return;
    PulseLoopLock lock(m_loop);
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

std::optional<std::vector<SinkInput>> PulseBeatCapture::sinkInputsLocked()
{
    struct Listing {
        std::vector<SinkInput> streams;
        bool complete = false;
    } listing;
    const auto collect = [](pa_context*, const pa_sink_input_info* info, int eol, void* userdata) {
        auto* listing = static_cast<Listing*>(userdata);
        if (eol > 0)
            listing->complete = true;
        if (!info)
            return;
        listing->streams.push_back({info->index, info->sink, property(info->proplist, PA_PROP_APPLICATION_NAME),
                                    property(info->proplist, PA_PROP_APPLICATION_PROCESS_BINARY), info->corked != 0,
                                    info->buffer_usec, info->sink_usec});
    };

    PulseLoopLock lock(m_loop);
    pa_operation* operation = pa_context_get_sink_input_info_list(m_context, collect, &listing);
    if (!operation) {
        failed("cannot list the sound server's streams: " + contextError());
        return std::nullopt;
    }
    pa_operation_set_state_callback(
        operation, [](pa_operation*, void* loop) { signalLoop(static_cast<pa_threaded_mainloop*>(loop)); }, m_loop);
    waitLocked([operation] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
    // Cancelling also guarantees the callback never sees the listing again after this returns.
    pa_operation_cancel(operation);
    pa_operation_unref(operation);
    if (!listing.complete) {
        failed("the sound server did not list its streams in time");
        return std::nullopt;
    }
    return std::move(listing.streams);
}

void PulseBeatCapture::startLocked(const CaptureTarget& target, const SinkInput& stream)
{
    pa_sample_spec spec{};
    {
        PulseLoopLock lock(m_loop);
        // A stereo mix-down of the player's stream; the rate follows the sink (PA_STREAM_FIX_RATE),
        // so the server does not resample.
        spec = {PA_SAMPLE_FLOAT32NE, 48000, 2};
        m_stream = pa_stream_new(m_context, "Tunewisp Beat", &spec, nullptr);
        if (!m_stream) {
            failed("cannot make a record stream: " + contextError());
            return;
        }
        pa_stream_set_state_callback(m_stream, onStreamState, this);
        pa_stream_set_read_callback(m_stream, onStreamRead, this);
        const std::uint32_t fragment = std::uint32_t(pa_usec_to_bytes(fragmentLength, &spec));
        const pa_buffer_attr buffering{std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1), fragment};
        const bool connected = pa_stream_set_monitor_stream(m_stream, target.sinkInput) == 0
            && pa_stream_connect_record(m_stream, nullptr, &buffering, pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_FIX_RATE)) == 0
            && waitLocked([this] { return pa_stream_get_state(m_stream) != PA_STREAM_CREATING; })
            && pa_stream_get_state(m_stream) == PA_STREAM_READY;
        if (connected) {
            spec = *pa_stream_get_sample_spec(m_stream);
            // Set under the lock, so a failure reported from now on is never overwritten.
            m_streamAlive = true;
        } else {
            failed("cannot record the player's stream: " + contextError());
            spec.rate = 0;
        }
    }
    if (spec.rate == 0) {
        stopLocked();
        return;
    }
    m_beat.setSampleRate(float(spec.rate));
    m_beat.setOutputDelay(PlayerStreams::levelsDelay(stream, double(fragmentLength) / PA_USEC_PER_SEC));
    m_tapped = target;
    m_running = true;
    m_lastFailure.clear();
}

void PulseBeatCapture::stopLocked()
{
    if (m_stream) {
        PulseLoopLock lock(m_loop);
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
        ++m_generation;
    }
    m_tapped.reset();
    m_running = false;
    m_streamAlive = false;
    m_beat.setOutputDelay(0);
}

template <typename Done>
bool PulseBeatCapture::waitLocked(Done done)
{
    struct Deadline {
        pa_threaded_mainloop* loop;
        bool passed = false;
    } deadline{m_loop};
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
    timeval when{};
    pa_timeval_add(pa_gettimeofday(&when), replyTimeout);
    const auto expire = [](pa_mainloop_api*, pa_time_event*, const timeval*, void* userdata) {
        auto* deadline = static_cast<Deadline*>(userdata);
        deadline->passed = true;
        signalLoop(deadline->loop);
    };
    pa_time_event* timer = api->time_new(api, &when, expire, &deadline);
    while (!done() && !deadline.passed)
        pa_threaded_mainloop_wait(m_loop);
    api->time_free(timer);
    return done();
}

void PulseBeatCapture::signalLoop(pa_threaded_mainloop* loop)
{
    pa_threaded_mainloop_signal(loop, 0);
}

void PulseBeatCapture::onStreamState(pa_stream* stream, void* userdata)
{
    auto* self = static_cast<PulseBeatCapture*>(userdata);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        self->m_streamAlive = false;
    signalLoop(self->m_loop);
}

void PulseBeatCapture::onStreamRead(pa_stream* stream, std::size_t, void* userdata)
{
    auto* self = static_cast<PulseBeatCapture*>(userdata);
    std::vector<float> samples;
    const void* data = nullptr;
    std::size_t bytes = 0;
    while (pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
        // No data with a size is a hole in the stream: skip it.
        if (data) {
            const std::size_t offset = samples.size();
            samples.resize(offset + bytes / sizeof(float));
            std::memcpy(samples.data() + offset, data, bytes / sizeof(float) * sizeof(float));
        }
        pa_stream_drop(stream);
    }
    if (samples.empty())
        return;
    const std::uint32_t channels = pa_stream_get_sample_spec(stream)->channels;
    const std::uint64_t generation = self->m_generation;
    self->m_beat.queue().async([self, generation, samples = std::move(samples), channels] {
        // Audio still on its way when capture stopped belongs to no capture any more.
        if (generation != self->m_generation)
            return;
        const AudioBuffer buffer{samples.data(), std::uint32_t(samples.size() * sizeof(float)), channels};
        self->m_beat.process({&buffer, 1});
    });
}
