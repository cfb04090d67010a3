// The demo song decoded to mono for the beat analyser, as the demo player does once at start.
#include "MonoDecode.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DecodeDemoSong(benchmark::State& state)
{
    const QString path = QStringLiteral(TUNEWISP_DEMO_SONG_DIR "/song.ogg");
    double seconds = 0;
    for (auto _ : state) {
        const MonoAudio mono = decodeMono(path);
        seconds = mono.rate > 0 ? double(mono.samples.size()) / mono.rate : 0;
        benchmark::DoNotOptimize(mono.samples.data());
    }
    if (seconds == 0)
        state.SkipWithError("the demo song did not decode");
    state.counters["seconds"] = seconds;
}
BENCHMARK(BM_DecodeDemoSong)->Unit(benchmark::kMillisecond);

} // namespace
