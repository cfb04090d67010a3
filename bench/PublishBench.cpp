// The proof of work a publish carries: SHA-256 hashes a second on one core (QCryptographicHash,
// as NonceSearch runs it), the time the service's base target takes at that rate, and how long
// the main thread's event loop waits while a search runs beside it (it should not wait at all).
#include "NonceSearch.h"
#include "ProofOfWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

const QByteArray baseTarget = QByteArray::fromHex("000000FF00000000000000000000000000000000000000000000000000000000");

// Searches with a target one hash in 65536 meets, over new prefixes, and counts every hash.
void proofOfWorkHashes(benchmark::State& state)
{
    const QByteArray target = QByteArray::fromHex("0000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
    const std::atomic<bool> cancelled = false;
    double hashes = 0;
    int round = 0;
    for (auto _ : state) {
        std::atomic<quint64> tried = 0;
        const QByteArray prefix = QByteArray::number(++round).rightJustified(32, 'x');
        benchmark::DoNotOptimize(ProofOfWork::search(prefix, target, cancelled, tried));
        hashes += double(tried);
    }
    state.counters["hashes"] = benchmark::Counter(hashes, benchmark::Counter::kIsRate);
    // Seconds the service's base target takes on average at this rate.
    state.counters["baseTargetSeconds"] =
        benchmark::Counter(hashes / ProofOfWork::expectedHashes(baseTarget), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(proofOfWorkHashes)->Unit(benchmark::kMillisecond)->MinTime(3);

// A 5 ms timer on the main thread while a search runs on its own thread for a second: the longest
// gap between two of its firings, against the same timer with no search.
void mainThreadWhileSearching(benchmark::State& state)
{
    const bool searching = state.range(0) != 0;
    double longestGapMs = 0;
    for (auto _ : state) {
        NonceSearch search("benchmarkprefixbenchmarkprefixbe", QByteArray(32, '\0'));
        if (searching)
            search.start();
        QElapsedTimer since;
        since.start();
        QElapsedTimer running;
        running.start();
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestGapMs = std::max(longestGapMs, since.nsecsElapsed() / 1e6);
            since.restart();
        });
        tick.start(5);
        while (running.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.counters["longestGapMs"] = longestGapMs;
}
BENCHMARK(mainThreadWhileSearching)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
