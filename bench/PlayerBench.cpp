// rawPosition and noteFrame run on every drawn frame: they must stay plain arithmetic. A stamp of
// Sync Lyrics… hands the model a new sheet of lines each time.
#include "PlayerModel.h"
#include "TapSync.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

class IdleBridge final : public PlayerBridge {
public:
    void poll(const std::optional<QString>&, SampleCompletion) override {}
    void run(PlayerCommand::Command, Completion) override {}
    void seek(double, Completion) override {}
    bool isRunning() const override { return true; }
};

class IdleLyrics final : public LyricsLoader {
public:
    void load(const TrackInfo&, CancelToken, Completion) override {}
};

class IdleArtwork final : public ArtworkLoader {
public:
    void load(const QString&, Completion) override {}
};

// A model that plays with a slew in progress, so the full clock formula runs.
struct PlayingModel {
    PlayingModel()
    {
        const Instant start = wallClockNow();
        model.apply(PlayerSample::active(PlaybackState::playing, 10, "spotify:track:1",
                                            TrackInfo{.id = "spotify:track:1", .duration = 200}, start));
        model.apply(PlayerSample::active(PlaybackState::playing, 10.5, "spotify:track:1", std::nullopt, start));
    }

    MemorySettingsStore defaults;
    OverlaySettings settings{defaults};
    IdleBridge bridge;
    IdleLyrics lyrics;
    IdleArtwork artwork;
    PlayerModel model{{.settings = settings, .bridge = bridge, .lyricsLoader = lyrics, .artworkLoader = &artwork}};
};

void rawPosition(benchmark::State& state)
{
    PlayingModel playing;
    Instant frame = wallClockNow();
    for (auto _ : state) {
        // Frame time is simulated at 120 frames a second and not read from the clock, so 24,000
        // iterations cover 200 s.
        frame += Seconds{1 / 120.0};
        benchmark::DoNotOptimize(playing.model.rawPosition(frame));
    }
}
BENCHMARK(rawPosition);

void noteFrame(benchmark::State& state)
{
    PlayingModel playing;
    Instant frame = wallClockNow();
    for (auto _ : state) {
        frame += Seconds{1 / 120.0};
        playing.model.noteFrame(frame);
    }
    benchmark::DoNotOptimize(playing.model.clockJumps().largest());
}
BENCHMARK(noteFrame);

// One stamp of Sync Lyrics… in a song of state.range(0) lines: the stamp itself, and the lines as
// timed so far handed to the model, which shows them in the lyrics' place and arms its step timer.
void stampAndShow(benchmark::State& state)
{
    PlayingModel playing;
    QString text;
    for (int i = 0; i < state.range(0); ++i)
        text += QStringLiteral("A line of the song, number %1\n").arg(i);
    const TapSync fresh = TapSync::fromPlain(text);
    TapSync sheet = fresh;
    double at = 0;
    for (auto _ : state) {
        if (sheet.finished()) {
            sheet = fresh;
            at = 0;
        }
        sheet.stamp(at += 0.5, 0.15);
        playing.model.showSyncing(sheet.timedLines());
    }
}
BENCHMARK(stampAndShow)->Arg(60)->Arg(300);

} // namespace
