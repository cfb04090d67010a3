// Artwork processing cost, and how long a load holds the main thread.
#include "Artwork.h"
#include "LocalHttpServer.h"
#include "TestCovers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The longest time the main thread spent on one event: by the clock on the wall (which also
// counts time the thread was preempted on a busy machine) and by the thread's own CPU time.
struct LongestEvent {
    double wallMs = 0;
    double cpuMs = 0;
};

// Times every event the main thread handles, to find the longest stretch it is held.
class TimingApplication : public QCoreApplication {
public:
    using QCoreApplication::QCoreApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (QThread::currentThread() != thread() || m_depth > 0)
            return QCoreApplication::notify(receiver, event);
        ++m_depth;
        const Clock::time_point start = Clock::now();
        const double cpuStart = threadCpuMs();
        const bool handled = QCoreApplication::notify(receiver, event);
        m_longest.cpuMs = std::max(m_longest.cpuMs, threadCpuMs() - cpuStart);
        m_longest.wallMs = std::max(m_longest.wallMs, millisecondsSince(start));
        --m_depth;
        return handled;
    }

    LongestEvent takeLongest() { return std::exchange(m_longest, {}); }

private:
    int m_depth = 0;
    LongestEvent m_longest;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

const QByteArray& jpegCover()
{
    static const QByteArray bytes = TestCovers::encoded(TestCovers::photographLike(640), "JPG", 90);
    return bytes;
}

QString httpUrl;
QString fileUrl;

void decodeJpegCover(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Artwork::decode(jpegCover()));
}
BENCHMARK(decodeJpegCover)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void processCover(benchmark::State& state)
{
    const QImage cover = *Artwork::decode(jpegCover());
    for (auto _ : state)
        benchmark::DoNotOptimize(Artwork::process(cover));
}
BENCHMARK(processCover)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What a worker does per cover: decode a 640 × 640 JPEG, scale, blur, colour controls, accent, luminance.
void decodeAndProcessJpegCover(benchmark::State& state)
{
    for (auto _ : state) {
        const std::optional<QImage> cover = Artwork::decode(jpegCover());
        benchmark::DoNotOptimize(Artwork::process(*cover));
    }
}
BENCHMARK(decodeAndProcessJpegCover)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// A load end to end as the model sees it. Per load, the main thread's longest stretch is the
// longer of the Artwork::load call and the longest event it handled until the completion ran
// (the network replies, the hand-off to the worker, the completion); the counters give the
// median and the maximum over the loads, by wall clock and by the main thread's CPU time.
void loadBlocksTheMainThread(benchmark::State& state, const QString* url)
{
    auto* app = static_cast<TimingApplication*>(QCoreApplication::instance());
    std::vector<double> wall, cpu;
    // Kept, as the model keeps its recent bundles: freeing large images is the cost of whoever
    // drops them last, not of the load.
    std::vector<std::optional<ArtworkBundle>> kept;
    for (auto _ : state) {
        QEventLoop loop;
        bool loaded = false;
        app->takeLongest();
        const Clock::time_point start = Clock::now();
        const double cpuStart = threadCpuMs();
        Artwork::load(*url, [&](std::optional<ArtworkBundle> bundle) {
            loaded = bundle.has_value();
            kept.push_back(std::move(bundle));
            loop.quit();
        });
        const double callCpuMs = threadCpuMs() - cpuStart;
        const double callWallMs = millisecondsSince(start);
        loop.exec();
        const LongestEvent longest = app->takeLongest();
        wall.push_back(std::max(callWallMs, longest.wallMs));
        cpu.push_back(std::max(callCpuMs, longest.cpuMs));
        if (!loaded)
            state.SkipWithError("the load gave no artwork");
    }
    state.counters["blockedMedianMs"] = median(wall);
    state.counters["blockedMaxMs"] = *std::max_element(wall.begin(), wall.end());
    state.counters["blockedCpuMedianMs"] = median(cpu);
    state.counters["blockedCpuMaxMs"] = *std::max_element(cpu.begin(), cpu.end());
}
// The first load also creates the network session and the worker threads.
BENCHMARK_CAPTURE(loadBlocksTheMainThread, httpFirst, &httpUrl)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(loadBlocksTheMainThread, http, &httpUrl)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(loadBlocksTheMainThread, file, &fileUrl)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    TimingApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    // The server answers from its own thread, so its work does not count as the main thread's.
    QThread serverThread;
    serverThread.start();
    auto* anchor = new QObject;
    anchor->moveToThread(&serverThread);
    LocalHttpServer* server = nullptr;
    QMetaObject::invokeMethod(
        anchor,
        [&] {
            server = new LocalHttpServer(anchor);
            server->setHandler([](const LocalHttpServer::Request&) { return LocalHttpServer::Response{200, jpegCover(), "image/jpeg"}; });
        },
        Qt::BlockingQueuedConnection);
    httpUrl = server->baseUrl().toString() + QStringLiteral("/cover.jpg");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cover.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(jpegCover()) != jpegCover().size())
        return 2;
    file.close();
    fileUrl = QUrl::fromLocalFile(path).toString();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    QMetaObject::invokeMethod(anchor, &QObject::deleteLater);
    serverThread.quit();
    serverThread.wait();
    return 0;
}
