// The user's own lyrics: a 300-line .lrc beside the song (stat, read, parse), what a track
// without local lyrics costs before the lyrics service's caches are asked, and an audio file
// whose tags hold no lyrics.
#include "LocalLyrics.h"
#include "LyricsFolders.h"
#include "TestAudioFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

TrackInfo track(const std::optional<QByteArray>& localPath)
{
    TrackInfo t{"/0", "Blinding Lights", "The Weeknd", "After Hours", 200, {}};
    t.localPath = localPath;
    return t;
}

void lrcBeside300Lines(benchmark::State& state)
{
    QTemporaryDir music;
    QByteArray lrc;
    for (int i = 0; i < 300; ++i)
        lrc += QStringLiteral("[%1:%2.50]Line number %3 of the song, with a few more words\n").arg(i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')).arg(i).toUtf8();
    TestAudio::writeFile(music.filePath("song.lrc"), lrc);
    const TrackInfo playing = track(QFile::encodeName(music.filePath("song.flac")));
    for (auto _ : state) {
        const LyricsState found = localLyrics(playing, {});
        if (found.lines.size() != 300)
            state.SkipWithError("the .lrc was not read");
    }
}
BENCHMARK(lrcBeside300Lines)->Unit(benchmark::kMicrosecond);

// A streamed track (no local file) and the default lyrics folder, which does not exist.
void noLocalFile(benchmark::State& state)
{
    const TrackInfo streamed = track(std::nullopt);
    const QStringList folders = LyricsFolders::fromSetting({QStringLiteral("~/.lyrics")}, QDir::homePath());
    for (auto _ : state) {
        if (localLyrics(streamed, folders).kind != LyricsState::Kind::notFound)
            state.SkipWithError("found lyrics");
    }
}
BENCHMARK(noLocalFile)->Unit(benchmark::kMicrosecond);

// A local FLAC without lyrics in a folder of 200 other songs: the folder is listed for an
// .lrc in another case, the lyrics folder asked, the tags read.
void localFileWithoutLyrics(benchmark::State& state)
{
    QTemporaryDir music;
    for (int i = 0; i < 200; ++i)
        TestAudio::writeFile(music.filePath(QStringLiteral("other %1.flac").arg(i)), {});
    if (!TestAudio::makeFlac(music.filePath("song.flac"))) {
        state.SkipWithError("sox failed");
        return;
    }
    const TrackInfo playing = track(QFile::encodeName(music.filePath("song.flac")));
    const QStringList folders = LyricsFolders::fromSetting({QStringLiteral("~/.lyrics")}, QDir::homePath());
    for (auto _ : state) {
        if (localLyrics(playing, folders).kind != LyricsState::Kind::notFound)
            state.SkipWithError("found lyrics");
    }
}
BENCHMARK(localFileWithoutLyrics)->Unit(benchmark::kMicrosecond);

} // namespace
