// The player model with the real MPRIS bridge against our test player playing faster than normal,
// as a web page at 1.5x does: how far the model's clock is from where the player really is, how
// early each line comes against its start, and how often the line before comes back, over
// TUNEWISP_BENCH_SPEED_SECONDS (180) of playing. Arguments: the rate in hundredths, and the
// player's way of reporting its position (0: exact, as Chromium; 1: whole seconds counted from a
// start the sound follows 600 ms later, with Seeked on play, pause and seek, as Firefox). The
// lines are 2.5 s apart; by design a line comes LyricTimeline::standardLead (0.22 s) of track
// time before its start.
#include "../tests/player/ModelFakes.h"
#include "LyricTimeline.h"
#include "MprisBridge.h"
#include "OverlaySettings.h"
#include "PlayerModel.h"
#include "PrivateSessionBus.h"
#include "TestPlayerProcess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double lineSpacing = 2.5;

LyricsState evenLines(double length)
{
    LyricLines lines;
    for (int i = 0; i * lineSpacing < length; ++i)
        lines.append({i, i * lineSpacing, std::nullopt, QStringLiteral("Line %1").arg(i), {}});
    return LyricsState::synced(lines, false);
}

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(q * double(values.size())))];
}

void linesAtSpeed(benchmark::State& state)
{
    const double rate = double(state.range(0)) / 100;
    const bool wholeSeconds = state.range(1) == 1;
    const int seconds = qEnvironmentVariableIntValue("TUNEWISP_BENCH_SPEED_SECONDS") > 0 ? qEnvironmentVariableIntValue("TUNEWISP_BENCH_SPEED_SECONDS") : 180;
    const double length = 10 + seconds * rate + 30;

    std::vector<double> clockErrors; // model minus truth, seconds of track time
    std::vector<double> earlyBy;     // a line's start minus where the player was when it came
    int linesBack = 0;               // times the line before showed again (there are no seeks)
    for (auto _ : state) {
        TestPlayerProcess player(QStringLiteral("browser"), wholeSeconds ? QStringList{"--late-start", "600"} : QStringList{"--clock"});
        QVariantMap metadata = trackMetadata(QStringLiteral("/tab/1"), QStringLiteral("Song"), QStringList{QStringLiteral("Artist")}, QString(),
                                             qlonglong(length * 1e6), QString());
        if (!player.isReady() || !player.setMetadata(metadata) || !player.setPosition(qlonglong(10'000'000)) || !player.setRate(rate)
            || !player.setPlaybackStatus(QStringLiteral("Playing"))) {
            state.SkipWithError("the test player did not start");
            return;
        }
        MemorySettingsStore defaults;
        OverlaySettings settings(defaults);
        MprisBridge bridge(QDBusConnection::sessionBus(), QStringLiteral("browser"));
        FakeLyricsLoader lyrics;
        FakeArtworkLoader artwork;
        PlayerModel model({.settings = settings, .bridge = bridge, .lyricsLoader = lyrics, .artworkLoader = &artwork});
        model.setVisible(true);
        model.start();
        const LyricsState lines = evenLines(length);

        // The step timer wakes the views at each line's boundary (and the tick at other times).
        int lastLine = noLine;
        int shownLine = noLine; // as the views would draw it, looked at by both below
        const auto watchLine = [&] {
            const int line = model.expectedLine();
            if (model.state() != PlaybackState::playing || line == noLine)
                return;
            linesBack += line < shownLine;
            shownLine = line;
        };
        QObject::connect(&model, &PlayerModel::lyricStepChanged, [&] {
            watchLine();
            const int line = model.expectedLine();
            if (line == lastLine || model.state() != PlaybackState::playing)
                return;
            const double truth = player.truePosition();
            if (line >= 0 && lastLine != noLine)
                earlyBy.push_back(lines.lines[line].start - truth);
            lastLine = line;
        });
        QTimer sampler;
        sampler.setInterval(50);
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (!lyrics.requests.empty())
                lyrics.answer(lines);
            if (model.state() != PlaybackState::playing || !model.lyrics().isSynced())
                return;
            watchLine();
            const Instant before = wallClockNow();
            const double truth = player.truePosition();
            const Instant after = wallClockNow();
            clockErrors.push_back(model.rawPosition(before + (after - before) / 2) - truth);
        });
        sampler.start();
        // A pause and a play half way, as a listener does (Firefox tells its true phase then).
        QTimer::singleShot(seconds * 500, [&] { player.setPlaybackStatus(QStringLiteral("Paused")); });
        QTimer::singleShot(seconds * 500 + 2000, [&] { player.setPlaybackStatus(QStringLiteral("Playing")); });
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000 + 2000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    std::vector<double> absolute;
    for (double error : clockErrors)
        absolute.push_back(std::abs(error));
    state.counters["clock_samples"] = double(clockErrors.size());
    state.counters["clock_err_median_s"] = quantile(absolute, 0.5);
    state.counters["clock_err_p95_s"] = quantile(absolute, 0.95);
    state.counters["clock_err_max_s"] = quantile(absolute, 1);
    state.counters["lines"] = double(earlyBy.size());
    state.counters["line_early_min_s"] = quantile(earlyBy, 0);
    state.counters["line_early_median_s"] = quantile(earlyBy, 0.5);
    state.counters["line_early_max_s"] = quantile(earlyBy, 1);
    state.counters["lines_back"] = linesBack;
    state.counters["design_lead_s"] = LyricTimeline::standardLead;
}
BENCHMARK(linesAtSpeed)->Args({150, 0})->Args({150, 1})->Args({100, 0})->ArgNames({"rate_percent", "whole_seconds"})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    PrivateSessionBus bus(folder.path());
    if (!bus.isRunning()) {
        std::fprintf(stderr, "bench_playback_speed: dbus-daemon did not start\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
