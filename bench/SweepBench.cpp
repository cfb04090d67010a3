// The sweep line's costs: one install (typeset the line, sample 60 s of progress, turn the samples
// into poses) and the work of one rendered frame (interpolate, slice).
#include "AlphaSlices.h"
#include "GlyphRun.h"
#include "SweepPose.h"
#include "SweepSamples.h"

#include <benchmark/benchmark.h>

namespace {

const Instant start{Seconds{1'700'000'000}};

// One line held for two minutes, so every install samples the full 60 s horizon.
SweepTimeline heldLine()
{
    LyricLine line;
    line.start = 0;
    line.end = 120;
    line.text = QStringLiteral("Shine a little light across the water tonight");
    return {{line}, 240, 0, [](Instant at) { return 1 + (at - start).count(); }};
}

void BM_SweepInstall(benchmark::State& state)
{
    const SweepTimeline timeline = heldLine();
    std::vector<double> samples;
    std::vector<SweepPose> poses;
    samples.reserve(SweepTimeline::horizonSamples + 1);
    poses.reserve(SweepTimeline::horizonSamples + 1);
    for (auto _ : state) {
        const GlyphRun run = GlyphRun::typeset(timeline.lines[0].text, 24, -0.2, 32.4, 1);
        const SweepShape shape{run.natural, 420, 26, 24, true};
        timeline.sample(start, 0, true, samples);
        poses.clear();
        for (double progress : samples)
            poses.push_back(sweepPose(shape, progress, true));
        benchmark::DoNotOptimize(poses.data());
    }
    state.counters["samples"] = double(samples.size());
}
BENCHMARK(BM_SweepInstall)->Unit(benchmark::kMillisecond);

// Typesetting a line alone, in the overlay's own look, in two colours, with a 2 px outline, and
// with the shadow (at scale 1).
void BM_Typeset(benchmark::State& state)
{
    LyricLook look;
    switch (state.range(0)) {
    case 1:
        look.unsung = QColor(0x00, 0xc0, 0xff);
        break;
    case 2:
        look.outline = 2;
        break;
    case 3:
        look.shadow = true;
        break;
    default:
        break;
    }
    const QString text = heldLine().lines[0].text;
    for (auto _ : state) {
        GlyphRun run = GlyphRun::typeset(text, 24, -0.2, 32.4, 1, look);
        benchmark::DoNotOptimize(run.natural);
    }
}
BENCHMARK(BM_Typeset)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_SweepFrame(benchmark::State& state)
{
    const SweepShape shape{900, 420, 26, 24, true};
    std::vector<SweepPose> poses;
    for (int i = 0; i <= SweepTimeline::horizonSamples; ++i)
        poses.push_back(sweepPose(shape, i / double(SweepTimeline::horizonSamples), true));
    AlphaSlices slices;
    double elapsed = 0;
    for (auto _ : state) {
        elapsed = elapsed > 60 ? 0 : elapsed + 1 / 60.0;
        sliceSweep(shape, poseAt(poses, SweepTimeline::sampleRate, elapsed), slices);
        benchmark::DoNotOptimize(slices.count);
    }
}
BENCHMARK(BM_SweepFrame);

} // namespace
