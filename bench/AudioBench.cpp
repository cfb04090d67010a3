/*
 * Measures what beat analysis costs, first on its own and then behind a real audio capture. Two
 * benchmarks feed prepared noise straight into a BeatAnalysis, so they time only computation on
 * the benchmark's thread. The last one plays a tone through a private PulseAudio server, lets
 * PulseBeatCapture deliver it to an AudioBeat and compares the process's CPU time with the clock.
 * There the analysis belongs to the beat's queue, so the benchmark reads it through that queue.
 */
#include "AudioBeat.h"
#include "BeatAnalysis.h"
#include "MonoMix.h"
#include "PulseBeatCapture.h"
#include "PulseServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <numbers>
#include <random>

namespace {

// The fixed seed gives the same samples on each run, so timings of different builds compare like
// with like.
std::vector<float> noise(std::size_t count)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> sample(-0.5f, 0.5f);
    std::vector<float> samples(count);
    for (float& s : samples)
        s = sample(random);
    return samples;
}

// One hop: 256 new samples, FFT of the last 1024, band levels, onset detection.
void analyzeOneHop(benchmark::State& state)
{
    // 64 hops of 256 samples are prepared up front. Hop 64 wraps to offset 0, so subspan stays
    // within the 16384 samples however long the benchmark runs.
    const std::vector<float> samples = noise(256 * 64);
    BeatAnalysis analysis;
    const Instant now = wallClockNow();
    std::size_t hop = 0;
    for (auto _ : state) {
        analysis.feed(std::span(samples).subspan(256 * (hop++ % 64), 256), now);
        benchmark::DoNotOptimize(analysis.bands().data());
    }
    state.counters["hopsPerSecond"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(analyzeOneHop)->Repetitions(5)->ReportAggregatesOnly(true);

// What the capture delivers every 10 ms at 48 kHz: 480 stereo frames, mixed to mono and analysed.
void mixAndAnalyzeTenMilliseconds(benchmark::State& state)
{
    const std::vector<float> stereo = noise(960 * 64);
    BeatAnalysis analysis;
    std::vector<float> mono;
    const Instant now = wallClockNow();
    std::size_t buffer = 0;
    for (auto _ : state) {
        // 960 interleaved floats are 480 frames of two channels, and at 4 bytes a float the buffer
        // is 3840 bytes.
        const AudioBuffer list{stereo.data() + 960 * (buffer++ % 64), 960 * 4, 2};
        MonoMix::mix({&list, 1}, mono);
        analysis.feed(mono, now);
        benchmark::DoNotOptimize(analysis.bands().data());
    }
}
BENCHMARK(mixAndAnalyzeTenMilliseconds);

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The share of one core this process spends while capturing a playing stream for 30 s through a
// private PulseAudio daemon (its own CPU time is not counted: it is another process).
void captureThirtySeconds(benchmark::State& state)
{
    PulseServer server;
    QString error;
    if (!server.start(&error)) {
        state.SkipWithError(("no PulseAudio daemon: " + error).toStdString().c_str());
        return;
    }
    // The PulseAudio client library takes its server from this variable, so it has to be set
    // before the capture makes its connection.
    qputenv("PULSE_SERVER", server.address().toUtf8());
    if (server.play(server.toneFile(440, 0.5), "spotify") < 0) {
        state.SkipWithError("paplay did not start a stream");
        return;
    }
    AudioBeat beat;
    PulseBeatCapture capture(beat, "spotify");
    const QDeadlineTimer deadline(15000);
    // One check may come before the stream is visible, so it is repeated for up to 15 s. The empty
    // sync waits until the queue has run the check.
    while (!capture.isRunning() && !deadline.hasExpired()) {
        capture.ensureRunning();
        beat.queue().sync([] {});
        QThread::msleep(100);
    }
    if (!capture.isRunning()) {
        state.SkipWithError("capture did not start");
        return;
    }
    QThread::sleep(1);
    double cpu = 0, audio = 0;
    for (auto _ : state) {
        double audioBefore = 0;
        beat.queue().sync([&] { audioBefore = beat.analysis().audioTime(); });
        const double cpuBefore = processCpuSeconds();
        QThread::sleep(30);
        cpu = processCpuSeconds() - cpuBefore;
        beat.queue().sync([&] { audio = beat.analysis().audioTime() - audioBefore; });
        // The reported time is thus a constant 30 s. The result is in the counters: 0.6 s of CPU,
        // for example, gives 2 percent.
        state.SetIterationTime(30);
    }
    state.counters["cpuPercentOfOneCore"] = 100 * cpu / 30;
    state.counters["audioSecondsAnalysed"] = audio;
}
BENCHMARK(captureThirtySeconds)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
