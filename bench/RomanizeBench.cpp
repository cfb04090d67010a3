// Romanizing a whole song, as the application does once when a song's lyrics arrive.
#include "JapaneseLines.h"
#include "Romanizer.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// Every benchmark song has this many lines, so their times compare line for line.
constexpr int songLength = 300;

// Repeats the verses in order until the song is full. Twelve verses go round 25 times; eight go
// round 37 times and then give their first four once more. verses must not be empty, because its
// size is the divisor.
QStringList songOf(const QStringList& verses)
{
    QStringList song;
    for (int i = 0; i < songLength; ++i)
        song.append(verses[i % verses.size()]);
    return song;
}

QStringList japaneseSong()
{
    QStringList verses;
    std::transform(std::begin(japaneseLines), std::end(japaneseLines), std::back_inserter(verses),
                   [](const JapaneseLine& line) { return QString::fromUtf16(line.japanese); });
    return songOf(verses);
}

QStringList koreanSong()
{
    // Hangul lines, lines that mix in Latin words and one empty line, so that the song is not
    // uniform input.
    return songOf({QStringLiteral("너를 처음 만난 그날 밤"), QStringLiteral("같이 걷던 그 길 위에"), QStringLiteral("빛나는 별들이 내려와"),
                   QStringLiteral("괜찮아 나는 여기 있어"), QStringLiteral("I love you 사랑해요"), QStringLiteral("잊지 마 우리의 노래"),
                   QStringLiteral("끝이 없는 꿈을 꾸고 싶어"), QStringLiteral("첫눈처럼 너에게 갈게"), QString(),
                   QStringLiteral("Oh 나의 baby 좋아해"), QStringLiteral("읽지 못한 편지 속에"), QStringLiteral("독립문 앞에서 기다려")});
}

QStringList chineseSong()
{
    return songOf({QStringLiteral("月亮代表我的心"), QStringLiteral("你问我爱你有多深，我爱你有几分"), QStringLiteral("我的情也真，我的爱也真"),
                   QStringLiteral("轻轻的一个吻，已经打动我的心"), QStringLiteral("深深的一段情，教我思念到如今"), QString(),
                   QStringLiteral("Baby 我想你"), QStringLiteral("在那遥远的地方，有位好姑娘")});
}

// Uses the shared instance, so whatever it has loaded stays loaded across iterations. The song is
// built by the caller before the loop and is not timed.
void romanize(benchmark::State& state, const QStringList& song)
{
    Romanizer& romanizer = Romanizer::shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(romanizer.song(song));
    // The measured time is for the whole song; this counter gives the number to divide by.
    state.counters["lines"] = double(song.size());
}

void BM_JapaneseSong(benchmark::State& state) { romanize(state, japaneseSong()); }
BENCHMARK(BM_JapaneseSong)->Unit(benchmark::kMillisecond);

void BM_KoreanSong(benchmark::State& state) { romanize(state, koreanSong()); }
BENCHMARK(BM_KoreanSong)->Unit(benchmark::kMillisecond);

void BM_ChineseSong(benchmark::State& state) { romanize(state, chineseSong()); }
BENCHMARK(BM_ChineseSong)->Unit(benchmark::kMillisecond);

// The first song of a run: loading the dictionary and making the transliterators come first.
void BM_FirstJapaneseSong(benchmark::State& state)
{
    const QStringList song = japaneseSong();
    for (auto _ : state) {
        // Built anew in each iteration, so its construction and destruction are part of the
        // measured time.
        Romanizer romanizer;
        benchmark::DoNotOptimize(romanizer.song(song));
    }
}
BENCHMARK(BM_FirstJapaneseSong)->Unit(benchmark::kMillisecond);

} // namespace
