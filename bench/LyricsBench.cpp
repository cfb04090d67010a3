/*
 * Measures the timeline's per-frame lookups and the word curve by time and by operator new calls
 * per call, and the parsers by time on large generated texts. The replaced global operator new
 * adds to one shared counter. The first three benchmarks read it once their input is built and
 * pass that reading to reportAllocations after the loop, so setup stays out of the figure. Inputs
 * are made by fixed rules and a fixed seed, which keeps runs comparable.
 */
#include "LyricTimeline.h"
#include "LyricsParser.h"
#include "WordCurve.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

// Counts heap allocations, so the per-frame paths can show they make none.
static std::atomic<long> allocations{0};

// GCC 14 inlines these into the benchmarks and then takes std::free of what operator new returned
// for a mismatch, although both halves are the pair defined here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null, which would be taken here for exhausted memory, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Must release with free, because the memory comes from malloc in the operator new above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// Call it after the timed loop, when the iteration count is final: 2000 allocations over 1000
// iterations give 2.
void reportAllocations(benchmark::State& state, long before)
{
    state.counters["allocs/call"] = double(allocations - before) / double(state.iterations());
}

LyricLines songOf(int count)
{
    LyricLines lines;
    for (int i = 0; i < count; ++i) {
        const QString text = i % 10 == 9 ? QString() : QStringLiteral("Line number %1 of a longer song").arg(i);
        lines.append({i, 3.0 * i + (i % 7 == 0 ? 6 : 0), std::nullopt, text, {}});
    }
    return lines;
}

std::vector<double> randomInstants(double until)
{
    std::mt19937 random(42);
    // Starting at -5 includes instants before the song begins.
    std::uniform_real_distribution<double> instant(-5, until);
    std::vector<double> instants(4096);
    for (double& t : instants)
        t = instant(random);
    return instants;
}

void frameAtRandomInstants(benchmark::State& state)
{
    const LyricLines lines = songOf(300);
    // The last line starts at 897, so instants up to 920 also fall after it.
    const std::vector<double> instants = randomInstants(920);
    size_t i = 0;
    const long before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LyricTimeline::frame(lines, instants[i++ % instants.size()], 930, 0.22));
    }
    reportAllocations(state, before);
}
BENCHMARK(frameAtRandomInstants);

void nextChangeAtRandomInstants(benchmark::State& state)
{
    const LyricLines lines = songOf(300);
    const std::vector<double> instants = randomInstants(920);
    size_t i = 0;
    const long before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LyricTimeline::nextChange(lines, instants[i++ % instants.size()], 930, 0.22));
    }
    reportAllocations(state, before);
}
BENCHMARK(nextChangeAtRandomInstants);

void wordCurveOfTwentyWords(benchmark::State& state)
{
    LyricLine line{0, 10, std::nullopt, {}, {}};
    for (int w = 0; w < 20; ++w) {
        // The text's size is read before the word is appended, which makes it the word's offset:
        // word 3 starts at character 15 and at 10.9 s.
        line.words.append({10 + 0.3 * w, int(line.text.size()), 5});
        line.text += QStringLiteral("word ");
    }
    const std::vector<double> instants = randomInstants(17);
    size_t i = 0;
    const long before = allocations;
    for (auto _ : state) {
        // Maps the instants to about 8.3 to 15.7 s, so some fall before the line's start at 10.
        benchmark::DoNotOptimize(WordCurve::progress(line, 10 + instants[i++ % instants.size()] / 3, 17));
    }
    reportAllocations(state, before);
}
BENCHMARK(wordCurveOfTwentyWords);

void parseLrcOf5000Lines(benchmark::State& state)
{
    QString text = QStringLiteral("[ar:Someone]\n[offset:+120]\n");
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("[%1:%2.%3]Some words of line %4\n").arg(i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')).arg(i % 100, 2, 10, QChar(u'0')).arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(LyricsParser::parseLRC(text));
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(parseLrcOf5000Lines)->Unit(benchmark::kMillisecond);

// Bilingual: 2500 lines, each followed by its translation with the same time.
void parseBilingualLrcOf5000Lines(benchmark::State& state)
{
    QString text = QStringLiteral("[ar:Someone]\n[offset:+120]\n");
    for (int i = 0; i < 2500; ++i) {
        const QString tag = QStringLiteral("[%1:%2.%3]").arg(i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')).arg(i % 100, 2, 10, QChar(u'0'));
        text += tag + QStringLiteral("Some words of line %1\n").arg(i) + tag + QStringLiteral("Quelques mots de la ligne %1\n").arg(i);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(LyricsParser::parseLRC(text));
    // Counts the 2500 pairs as 5000 lines, as in the benchmark above, so the two rates compare
    // directly.
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(parseBilingualLrcOf5000Lines)->Unit(benchmark::kMillisecond);

void parseLyricsfileOf2000Lines(benchmark::State& state)
{
    QString text = QStringLiteral("lines:\n");
    for (int i = 0; i < 2000; ++i) {
        text += QStringLiteral("  - start_ms: %1\n    end_ms: %2\n    text: a line of eight words to sing here\n    words:\n").arg(i * 3000).arg(i * 3000 + 2500);
        // The eighth word starts 2100 ms into its line, before the line's end at 2500.
        for (int w = 0; w < 8; ++w)
            text += QStringLiteral("      - text: \" word%1\"\n        start_ms: %2\n").arg(w).arg(i * 3000 + w * 300);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(LyricsParser::parseLyricsfile(text));
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(parseLyricsfileOf2000Lines)->Unit(benchmark::kMillisecond);

} // namespace
