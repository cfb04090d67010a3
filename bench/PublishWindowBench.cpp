// The overlay's thread while "Publish These Lyrics…" finds its proof of work. The panel's views
// sweep a line every 2 s in a window of their own, beside the publish window, and two figures are
// taken over two seconds, as the publishing engine's benchmark took them: the longest gap
// between two of the panel's frames while it redraws on every swapped frame (as the overlay's
// frame probe, TUNEWISP_PROBE, does), and the longest gap between two firings of a 5 ms timer on
// the same thread while the panel draws at its own pace. Each without the publish window, with
// it open, and with its search running (against a loopback service whose target no search meets
// in that time). Run it under `taskset -c 0` to have the search and the overlay share one core.
#include "../tests/player/ModelFakes.h"

#include "ChallengeService.h"
#include "FloaterView.h"
#include "OverlaySettings.h"
#include "PanelRequests.h"
#include "PlayerModel.h"
#include "PublishForm.h"
#include "SettingsStore.h"
#include "SubmissionView.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQuickView>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr qint64 measuredMs = 2000;
constexpr qint64 settlingMs = 500;

enum Publishing { none = 0, windowOpen = 1, searching = 2 };

const TrackInfo song{QStringLiteral("bench:track:1"), QStringLiteral("Harbour Lights"), QStringLiteral("The Tide"), QStringLiteral("Album"), 300, {}};

// A line every 2 s for the whole song, each swept as it is sung.
LyricLines sungLines()
{
    LyricLines lines;
    for (int i = 0; i < 150; ++i)
        lines.append(LyricLine{i, 2.0 * i, std::nullopt, QStringLiteral("Shine a little light across the water, line %1").arg(i), {}});
    return lines;
}

// Runs the event loop, sleeping while nothing is due, as the overlay's does.
void runEventsFor(qint64 ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The panel singing, and the publish window as the mode has it.
class Overlay {
public:
    explicit Overlay(Publishing mode)
    {
        if (!FloaterView::load(panel, {model, requests, settings}).isEmpty())
            return;
        panel.resize(600, 92);
        panel.show();
        model.setVisible(true);
        model.apply(PlayerSample::active(PlaybackState::playing, 0, song.id, song, wallClockNow()));
        lyrics.answer(LyricsState::synced(sungLines(), false));
        if (mode != none) {
            form.start(song, sungLines());
            SubmissionView::load(window, form);
            window.resize(SubmissionView::publishSize);
            window.show();
        }
        if (mode == searching)
            form.publish();
        runEventsFor(settlingMs);
        ready = mode != searching || form.submission()->state() == LyricsPublisher::State::solving;
    }

    ~Overlay() { form.submission()->cancel(); }

    MemorySettingsStore defaults;
    OverlaySettings settings{defaults};
    FakeBridge bridge;
    FakeLyricsLoader lyrics;
    FakeArtworkLoader artwork;
    PlayerModel model{{.settings = settings, .bridge = bridge, .lyricsLoader = lyrics, .artworkLoader = &artwork}};
    PanelRequests requests;
    QQuickView panel;
    ChallengeService service{ChallengeService::hardTarget};
    QNetworkAccessManager network;
    ServiceGate gate{&network};
    PublishForm form{gate, service.baseUrl()};
    QQuickView window;
    bool ready = false;
};

void panelFramesWhilePublishing(benchmark::State& state)
{
    Overlay overlay(Publishing(state.range(0)));
    if (!overlay.ready)
        return state.SkipWithError("the overlay or its search did not start");
    double longestGapMs = 0;
    double frames = 0;
    for (auto _ : state) {
        QElapsedTimer since;
        const QMetaObject::Connection drawn = QObject::connect(&overlay.panel, &QQuickWindow::frameSwapped, &overlay.panel, [&] {
            if (since.isValid())
                longestGapMs = std::max(longestGapMs, since.nsecsElapsed() / 1e6);
            since.restart();
            ++frames;
            overlay.panel.update();
        });
        overlay.panel.update();
        runEventsFor(measuredMs);
        QObject::disconnect(drawn);
    }
    state.counters["longestFrameGapMs"] = longestGapMs;
    state.counters["framesPerSecond"] = frames / (double(state.iterations()) * measuredMs / 1000.0);
    state.counters["hashesPerSecond"] = double(overlay.form.submission()->hashesTried()) / ((settlingMs + double(state.iterations()) * measuredMs) / 1000.0);
}
BENCHMARK(panelFramesWhilePublishing)->Arg(none)->Arg(windowOpen)->Arg(searching)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void overlayThreadWhilePublishing(benchmark::State& state)
{
    Overlay overlay(Publishing(state.range(0)));
    if (!overlay.ready)
        return state.SkipWithError("the overlay or its search did not start");
    double longestGapMs = 0;
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestGapMs = std::max(longestGapMs, since.nsecsElapsed() / 1e6);
            since.restart();
        });
        tick.start(5);
        runEventsFor(measuredMs);
    }
    state.counters["longestTimerGapMs"] = longestGapMs;
}
BENCHMARK(overlayThreadWhilePublishing)->Arg(none)->Arg(windowOpen)->Arg(searching)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
