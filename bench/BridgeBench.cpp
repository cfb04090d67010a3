// The MPRIS bridge against our test player on a private session bus: the round trip of one
// quick query and of one seek (the properties asked for, then Seek, as Take Back in the sync
// window does), and the CPU this process spends while polling every 0.6 s, as the model does
// while a track plays. TUNEWISP_BENCH_POLL_SECONDS sets how long the polling runs (60).
#include "MprisBridge.h"
#include "PrivateSessionBus.h"
#include "TestPlayerProcess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Sums the CPU time of all threads in this process, so work that Qt does on other threads counts
// too, while time spent waiting adds nothing.
double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// main() gives the test player this same id, so a poll that passes it names the track that is
// playing.
const QString playingID = QStringLiteral("spotify:track:4uLU6hMCjMI75M1A2tKUQC");

// state.range(0): 1 asks with the known id (state and position only), 0 with none (details too).
void quickQueryRoundTrip(benchmark::State& state)
{
    MprisBridge bridge(QDBusConnection::sessionBus(), QStringLiteral("spotify"));
    const std::optional<QString> knownID = state.range(0) ? std::optional(playingID) : std::nullopt;
    std::vector<double> microseconds;
    for (auto _ : state) {
        QEventLoop loop;
        const auto start = std::chrono::steady_clock::now();
        bridge.poll(knownID, [&](const PlayerSample& snapshot) {
            double position = snapshot.position;
            benchmark::DoNotOptimize(position);
            loop.quit();
        });
        loop.exec();
        microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(microseconds.begin(), microseconds.end());
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
}
BENCHMARK(quickQueryRoundTrip)->Arg(1)->Arg(0)->ArgName("knownID")->MeasureProcessCPUTime()->UseRealTime()->MinTime(2);

// The player's track id is no object path, so each seek asks for its properties, then seeks by the way.
void seekRoundTrip(benchmark::State& state)
{
    MprisBridge bridge(QDBusConnection::sessionBus(), QStringLiteral("spotify"));
    std::vector<double> microseconds;
    double target = 10;
    for (auto _ : state) {
        QEventLoop loop;
        const auto start = std::chrono::steady_clock::now();
        bridge.seek(target, [&] { loop.quit(); });
        loop.exec();
        microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        target = target == 10 ? 20 : 10;
    }
    std::sort(microseconds.begin(), microseconds.end());
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
}
BENCHMARK(seekRoundTrip)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2);

void pollingEverySixTenths(benchmark::State& state)
{
    const int seconds = qEnvironmentVariableIntValue("TUNEWISP_BENCH_POLL_SECONDS") > 0 ? qEnvironmentVariableIntValue("TUNEWISP_BENCH_POLL_SECONDS") : 60;
    MprisBridge bridge(QDBusConnection::sessionBus(), QStringLiteral("spotify"));
    int polls = 0;
    double cpu = 0;
    for (auto _ : state) {
        bool inFlight = false;
        QTimer timer;
        timer.setInterval(600);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (inFlight)
                return;
            inFlight = true;
            bridge.poll(playingID, [&](const PlayerSample&) {
                inFlight = false;
                ++polls;
            });
        });
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        const double cpuBefore = processCpuSeconds();
        timer.start();
        loop.exec();
        cpu += processCpuSeconds() - cpuBefore;
    }
    state.counters["polls"] = polls;
    state.counters["cpu_ms_total"] = cpu * 1e3;
    state.counters["cpu_us_per_poll"] = polls ? cpu * 1e6 / polls : 0;
    state.counters["cpu_percent"] = cpu * 100 / seconds;
}
BENCHMARK(pollingEverySixTenths)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

// The order matters: the application object comes first because the event loops and timers need
// it, then the bus, then the player that joins it. The benchmarks run last, since Qt opens its
// shared session bus connection on first use and keeps it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    PrivateSessionBus bus(folder.path());
    if (!bus.isRunning()) {
        std::fprintf(stderr, "bench_bridge: dbus-daemon did not start\n");
        return 1;
    }
    TestPlayerProcess player(QStringLiteral("spotify"), {QStringLiteral("--no-seeked")});
    // The chain stops at the first step that fails, so nothing is sent to a player that is not
    // ready, and no benchmark runs against a half-prepared one.
    if (!player.isReady()
        || !player.setMetadata(trackMetadata(playingID, QStringLiteral("Song"), QStringList{QStringLiteral("Artist")}, QStringLiteral("Album"),
                                             qulonglong(215'000'000), QStringLiteral("https://open.spotify.com/image/ab67")))
        || !player.setPosition(int(12'300'000)) || !player.setPlaybackStatus(QStringLiteral("Playing"))) {
        std::fprintf(stderr, "bench_bridge: the test player did not start\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
