/*
 * Plays one audio file in a loop as a chain of segments, each running from a start frame to the
 * end of the file, and works out the position on demand while playing. With a stream, its played
 * time moves the position; without one, an elapsed timer does. Starting, pausing and closing the
 * stream each raise the generation, and a segment's end restarts the song only if its number is
 * still current. A timer feeds the beat analyser up to the position once a background decode has
 * delivered samples.
 */
#include "DemoPlayer.h"

#include "DemoLog.h"
#include "DemoTimeline.h"
#include "DemoTrack.h"

#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <csignal>

namespace {

// 120 feeds a second: chunks of about rate / 120 samples, like a capture's.
constexpr int feedIntervalMs = 8;
// A start delay longer than a day is taken as a day, so the timer's milliseconds cannot overflow.
constexpr double maxDelay = 86400;

} // namespace

std::unique_ptr<DemoPlayer> DemoPlayer::create(const QString& path, const Options& options, AudioBeat& beat)
{
    std::string error;
    std::unique_ptr<AudioFile> file = AudioFile::open(path, &error);
    if (!file) {
        qCWarning(demoLog).noquote() << "no demo player: cannot open" << path << "-" << QString::fromStdString(error);
        return nullptr;
    }
    return std::unique_ptr<DemoPlayer>(new DemoPlayer(path, std::move(file), options, beat));
}

DemoPlayer::DemoPlayer(const QString& path, std::unique_ptr<AudioFile> file, const Options& options, AudioBeat& beat)
    : m_file(std::move(file))
    , m_track(demoTrack(path, m_file->duration()))
    , m_beat(beat)
    , m_rate(m_file->rate())
    , m_pausedAt(DemoTimeline::initialPosition(options.start, m_file->duration()))
    , m_latencySetting(options.latency)
    , m_toggleSignal(SIGUSR1)
{
    auto playback = std::make_unique<PulsePlayback>(*m_file);
    std::string error;
    if (playback->connect(&error))
        m_playback = std::move(playback);
    else
        qCInfo(demoLog).noquote() << "no sound server (" + QString::fromStdString(error) + "): the demo song plays silently, moved on by the clock";

    connect(&m_toggleSignal, &SignalNotifier::raised, this, &DemoPlayer::playPause);
    if (!m_toggleSignal.isValid())
        qCWarning(demoLog) << "SIGUSR1 cannot toggle playback: its handler could not be installed";

    m_segmentEnd.setSingleShot(true);
    m_segmentEnd.setTimerType(Qt::PreciseTimer);
    connect(&m_segmentEnd, &QTimer::timeout, this, [this] { segmentFinished(m_silentGeneration); });
    m_beatTimer.setInterval(feedIntervalMs);
    m_beatTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_beatTimer, &QTimer::timeout, this, &DemoPlayer::feedBeat);

    // Connected before setFuture, so that even a decode that ends at once is noticed; until then
    // m_mono is empty and feedBeat does nothing.
    connect(&m_decode, &QFutureWatcher<MonoAudio>::finished, this, [this] {
        m_mono = m_decode.result();
        m_fedUpTo = 0;
    });
    m_decode.setFuture(QtConcurrent::run([path] { return decodeMono(path); }));

    // Even without a delay the start waits for the event loop, so the caller can still set the
    // track. m_pausedAt is read when the timer fires: a seek during the wait moves the start.
    if (!options.paused)
        QTimer::singleShot(std::chrono::milliseconds(qint64(std::clamp(options.delay, 0.0, maxDelay) * 1000)), this, [this] { play(m_pausedAt); });
}

DemoPlayer::~DemoPlayer()
{
    shutdown();
    // A running decode cannot be cancelled, so destruction blocks until it is done.
    m_decode.waitForFinished();
}

void DemoPlayer::shutdown()
{
    if (!m_playback)
        return;
    // Read while the stream still exists, since position() turns to the silent clock without it.
    m_pausedAt = position();
    ++m_generation;
    m_playback->close();
    m_playback.reset();
    if (m_playing) {
        // Goes on silently from where it was, should anything still ask.
        m_segmentStart = DemoTimeline::segmentStartFrame(m_pausedAt, m_track.duration, m_rate);
        playSilently(m_generation);
    }
}

void DemoPlayer::poll(const std::optional<QString>&, SampleCompletion completion)
{
    // The sample is fixed now but delivered from the event loop, so completion does not run inside
    // poll.
    const PlayerSample snapshot = PlayerSample::active(m_playing ? PlaybackState::playing : PlaybackState::paused, position(),
                                                             m_track.id, m_track, wallClockNow());
    QTimer::singleShot(0, this, [snapshot, completion = std::move(completion)] { completion(snapshot); });
}

void DemoPlayer::seek(double position, Completion completion)
{
    seek(position);
    QTimer::singleShot(0, this, std::move(completion));
}

void DemoPlayer::run(PlayerCommand::Command command, Completion completion)
{
    // Next goes to the start of the song and previous ten seconds back, not below 0: from 25 s to
    // 15 s, from 4 s to 0.
    if (command == PlayerCommand::Command::playPause)
        playPause();
    else if (const std::optional<double> target = DemoTimeline::commandTarget(command, position(), m_track.duration))
        seek(*target);
    QTimer::singleShot(0, this, std::move(completion));
}

void DemoPlayer::play(double from)
{
    const int generation = ++m_generation;
    m_segmentEnd.stop();
    // Held to 0.05 s before the end at the latest: in a 200 s song a seek to 200 s starts at
    // 199.95 s, which leaves something to play before the loop.
    m_segmentStart = DemoTimeline::segmentStartFrame(from, m_track.duration, m_rate);
    m_playing = true;
    m_beatTimer.start();
    if (m_playback) {
        std::string error;
        const auto finished = [this, generation] {
            QMetaObject::invokeMethod(this, [this, generation] { segmentFinished(generation); }, Qt::QueuedConnection);
        };
        if (m_playback->play(m_segmentStart, finished, &error))
            return;
        qCWarning(demoLog).noquote() << "the demo song goes on silently: " + QString::fromStdString(error);
        m_playback->close();
        m_playback.reset();
    }
    // The generation stays the same, so the silent timer ends the segment that the stream could
    // not start.
    playSilently(generation);
}

void DemoPlayer::playSilently(int generation)
{
    m_segmentClock.start();
    const double remaining = double(m_file->frames() - m_segmentStart) / m_rate;
    m_silentGeneration = generation;
    // Rounded up to whole milliseconds, so the timer does not cut off the tail: 2.0004 s left
    // gives 2001 ms.
    m_segmentEnd.start(std::chrono::milliseconds(qint64(std::ceil(remaining * 1000))));
}

void DemoPlayer::segmentFinished(int generation)
{
    // The end of a segment that was stopped, paused or replaced since means nothing.
    if (generation == m_generation && m_playing)
        play(0);
}

void DemoPlayer::playPause()
{
    if (!m_playing) {
        play(m_pausedAt);
        return;
    }
    // Taken before m_playing falls, after which position() just returns m_pausedAt.
    m_pausedAt = position();
    ++m_generation;
    m_segmentEnd.stop();
    if (m_playback)
        m_playback->stop();
    m_playing = false;
    m_beatTimer.stop();
}

void DemoPlayer::seek(double seconds)
{
    if (m_playing)
        play(seconds);
    else
        m_pausedAt = DemoTimeline::initialPosition(seconds, m_track.duration);
}

double DemoPlayer::position() const
{
    if (!m_playing)
        return m_pausedAt;
    if (!m_playback)
        return DemoTimeline::position(m_segmentStart, double(m_segmentClock.nsecsElapsed()) / 1e9, m_rate, 0, m_track.duration);
    // A segment from 10 s with 3 s played and a latency of 0.2 s is at 12.8 s. Until the played
    // time exceeds the latency, the result lies before the segment's start, but not below 0.
    const std::optional<double> played = m_playback->playedSeconds();
    // Before the server reports its timing, the segment has not started to sound.
    return DemoTimeline::position(m_segmentStart, played.value_or(0), m_rate, played ? latency() : 0, m_track.duration);
}

double DemoPlayer::latency() const
{
    if (m_latency)
        return *m_latency;
    if (m_latencySetting)
        m_latency = m_latencySetting;
    else if (m_playback)
        m_latency = m_playback->outputLatency();
    return m_latency.value_or(0);
}

void DemoPlayer::feedBeat()
{
    if (!m_playing || m_mono.samples.empty())
        return;
    // At 48000 Hz with 95616 samples fed, a position of 2 s gives 95616 to 96000. A step back, as
    // when the song loops, or one of over half a second ahead feeds at most the newest 1024
    // samples.
    const std::optional<DemoTimeline::FeedRange> range
        = DemoTimeline::feedRange(m_fedUpTo, position(), m_mono.rate, std::int64_t(m_mono.samples.size()));
    if (!range)
        return;
    m_beat.feedExternal(std::vector<float>(m_mono.samples.begin() + range->from, m_mono.samples.begin() + range->to), float(m_mono.rate));
    m_fedUpTo = range->to;
}
