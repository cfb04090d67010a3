// Time to lyrics from each source of the lyrics service, and the matching cost.
// The "web" figures run against a scripted HTTP server on 127.0.0.1.
#include "BestMatch.h"
#include "LocalHttpServer.h"
#include "LyricsRecord.h"
#include "LyricsService.h"
#include "LyricsWebClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Writes 60 timed lines, one every 3 s from 00:00 to 02:57. The id is 1 in every record, so
// records differ only by the arguments.
LyricsRecord syncedRecord(const QString& title, const QString& artist, double duration, bool wordSync = false)
{
    LyricsRecord r;
    r.id = 1;
    r.trackName = title;
    r.artistName = artist;
    r.duration = duration;
    QString lrc;
    // Whole minutes and leftover seconds are each padded to two digits: i = 25 gives 75 s, so
    // [01:15.00].
    for (int i = 0; i < 60; ++i)
        lrc += QStringLiteral("[%1:%2.00]Line number %3 of the song\n").arg(i * 3 / 60, 2, 10, QChar(u'0')).arg(i * 3 % 60, 2, 10, QChar(u'0')).arg(i);
    r.syncedLyrics = lrc;
    r.hasWordSync = wordSync;
    return r;
}

// Only the id changes with i. Title, artist and duration stay the same, so one canned record suits
// every number while the caches see different tracks.
TrackInfo trackNumber(int i)
{
    return {QStringLiteral("spotify:track:%1").arg(i), QStringLiteral("Blinding Lights"), QStringLiteral("The Weeknd"),
            QStringLiteral("After Hours"), 200.0, {}};
}

QByteArray jsonArray(const QList<LyricsRecord>& records)
{
    QJsonArray array;
    for (const LyricsRecord& record : records)
        array.append(recordObject(record));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Turns the callback of lyrics() into a blocking call. The callback writes to a local by
// reference, so the loop must not end before it has run; an immediate answer skips the loop.
LyricsState waitForLyrics(LyricsService& service, const TrackInfo& track)
{
    std::optional<LyricsState> state;
    service.lyrics(track, nullptr, [&state](const LyricsState& s) { state = s; });
    // WaitForMoreEvents sleeps between events instead of spinning. There is no timeout: an answer
    // that never comes hangs the benchmark.
    while (!state)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *state;
}

void memoryHit(benchmark::State& state)
{
    LocalHttpServer server;
    server.setHandler([](const LocalHttpServer::Request&) { return LocalHttpServer::Response{200, encodeRecord(syncedRecord("Blinding Lights", "The Weeknd", 200))}; });
    LyricsService service(server.baseUrl(), QString());
    waitForLyrics(service, trackNumber(0));
    for (auto _ : state) {
        if (!waitForLyrics(service, trackNumber(0)).isSynced())
            state.SkipWithError("not answered from memory");
    }
}
BENCHMARK(memoryHit)->Unit(benchmark::kMicrosecond);

void diskHit(benchmark::State& state)
{
    // 300 tracks asked in turn: each is evicted from the 200-entry memory before it comes round again.
    constexpr int tracks = 300;
    QTemporaryDir folder;
    LocalHttpServer server;
    // The server only fails, so a track that can't be read from the folder isn't made good by the
    // web and ends in the error below.
    server.setHandler([](const LocalHttpServer::Request&) { return LocalHttpServer::Response{500, {}}; });
    {
        // The inner scope ends the writing cache before the service is given the same folder.
        LyricsDiskCache cache(folder.path());
        for (int i = 0; i < tracks; ++i)
            cache.write(trackNumber(i).id, syncedRecord("Blinding Lights", "The Weeknd", 200));
    }
    LyricsService service(server.baseUrl(), folder.path());
    int i = 0;
    for (auto _ : state) {
        if (!waitForLyrics(service, trackNumber(i++ % tracks)).isSynced())
            state.SkipWithError("not answered from disk");
    }
}
BENCHMARK(diskHit)->Unit(benchmark::kMicrosecond);

void bestMatchOf20(benchmark::State& state)
{
    QList<LyricsRecord> records;
    const char* titles[] = {"Blinding Lights", "Blinding Lights - Chromatics Remix", "Blinding Lights (Live)", "Blind", "Lights",
                            "Blinding Lights (feat. Rosalía)", "ブラインディング・ライツ", "Save Your Tears", "Blinding Lights - Instrumental",
                            "In Your Eyes"};
    const char* artists[] = {"The Weeknd", "Chromatics", "The Weeknd & Rosalía", "Weeknd", "Ｔｈｅ Ｗｅｅｋｎｄ"};
    // Titles repeat every 10 records and artists every 5, so each title keeps one artist and comes
    // twice: "Blinding Lights" by "The Weeknd" is record 0 at 195 s with word sync and record 10
    // at 196 s without. Durations run from 195 to 203 s, around the track's 200.
    for (int i = 0; i < 20; ++i)
        records.append(syncedRecord(QString::fromUtf8(titles[i % 10]), QString::fromUtf8(artists[i % 5]), 195.0 + i % 9, i % 7 == 0));
    const TrackInfo track = trackNumber(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(bestMatch(records, track));
}
BENCHMARK(bestMatchOf20)->Unit(benchmark::kMicrosecond);

// The exact lookup answers 404 after 50 ms, the search finds the song after 300 ms.
LocalHttpServer::Response slowService(const LocalHttpServer::Request& request)
{
    if (request.path == u"/api/get")
        return {404, "{}", "application/json", 50};
    return {200, jsonArray({syncedRecord("Blinding Lights", "The Weeknd", 200)}), "application/json", 300};
}

void webRaceExactMissSearchHit(benchmark::State& state)
{
    LocalHttpServer server;
    server.setHandler(slowService);
    LyricsService service(server.baseUrl(), QString());
    int i = 0;
    for (auto _ : state) {
        // Each round asks for a new id, starting at 1, so it can't be answered from what an
        // earlier round left in memory.
        if (!waitForLyrics(service, trackNumber(++i)).isSynced())
            state.SkipWithError("no lyrics");
    }
}
// Real time, because the thread mostly sleeps in the event loop and CPU time would leave the
// server's delays out.
BENCHMARK(webRaceExactMissSearchHit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

// The figure to hold the race against: the search starts only in the lookup's callback, so the
// delays add up to at least 50 + 300 = 350 ms a round, where requests sent together could finish
// in about 300.
void webExactThenSearchOneAfterTheOther(benchmark::State& state)
{
    LocalHttpServer server;
    server.setHandler(slowService);
    QNetworkAccessManager network;
    ServiceGate gate(&network);
    const LyricsWebClient web(gate, server.baseUrl());
    for (auto _ : state) {
        bool done = false;
        web.get(trackNumber(0), [&](const LookupResult&) { web.search(trackNumber(0), [&](const LookupResult&) { done = true; }); });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(webExactThenSearchOneAfterTheOther)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

} // namespace
