// The user's own lyrics before the lyrics service, with real files and a real HTTP server.
#include "LocalFirstLyrics.h"
#include "LocalHttpServer.h"
#include "TestAudioFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = LyricsState::Kind;
using Source = LyricsState::Source;
using Response = LocalHttpServer::Response;

// Its lyrics differ from every local text below, and its title, artist and duration match the
// track, so the exact lookup can accept it.
const QByteArray syncedRecord = R"({"id":1,"trackName":"Shine","artistName":"Take That","duration":200,"syncedLyrics":"[00:01.00]From the service"})";

// One row: what lies on disk, what the service replies, and what must come out of the two
// together. serviceAsked and cached are separate because a service that is asked but fails leaves
// nothing in the cache.
struct OrderCase {
    const char* name;
    std::function<bool(const QString& song)> make; // the playing FLAC and what lies beside it
    Response exact;                                 // the service's answer to the exact lookup
    Kind kind;
    Source source;
    bool serviceAsked;
    bool cached;
};

class LocalFirst : public testing::TestWithParam<OrderCase> {};

// Each case gets its own music folder, cache and server, so requests and cache files can come from
// that case alone.
TEST_P(LocalFirst, AsksTheServiceOnlyWithoutSyncedLocalLyricsAndCachesOnlyItsAnswers)
{
    QTemporaryDir music;
    QTemporaryDir cache;
    const QString song = music.filePath("song.flac");
    ASSERT_TRUE(TestAudio::makeFlac(song));
    ASSERT_TRUE(GetParam().make(song));
    LocalHttpServer server;
    // The reply is copied into the handler. Any path other than the exact lookup, such as a
    // search, gets an empty list, so no lyrics can come from there.
    server.setHandler([exact = GetParam().exact](const LocalHttpServer::Request& request) {
        return request.path == u"/api/get" ? exact : Response{200, "[]"};
    });
    LyricsService service(server.baseUrl(), cache.path());
    TrackInfo track{"/0", "Shine", "Take That", "Album", 200, {}};
    track.localPath = QFile::encodeName(song);

    std::optional<LyricsState> state;
    // Set only after the call has returned, so an answer delivered inside the call finds it false
    // and fails the expectation.
    bool returned = false;
    localFirstLyrics(service, {}, track, nullptr, [&](const LyricsState& answer) {
        EXPECT_TRUE(returned) << "never answered inside the call";
        state = answer;
    });
    returned = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.has_value(); }, 30000));
    // Cache writes can still be under way when the answer arrives. Without this wait the check of
    // the cache folder below could run too early.
    service.waitForCacheWrites();

    // The names are compared instead of the enum values, so a failure prints words.
    EXPECT_EQ(kindName(state->kind), kindName(GetParam().kind));
    EXPECT_EQ(sourceName(state->source), sourceName(GetParam().source));
    EXPECT_EQ(!server.requests().isEmpty(), GetParam().serviceAsked);
    EXPECT_EQ(!QDir(cache.path()).isEmpty(), GetParam().cached) << "the user's own lyrics are never cached";
}

// Synced lyrics beat plain ones wherever they come from, and at equal rank the user's own win. In
// the last case the tags are chosen over the service's plain text, yet the service's answer is
// still cached, while the 503 case caches nothing.
INSTANTIATE_TEST_SUITE_P(Cases, LocalFirst, testing::Values(
    OrderCase{"noLocalLyrics", [](const QString&) { return true; }, {200, syncedRecord}, Kind::synced, Source::service, true, true},
    OrderCase{"syncedFileSparesTheService", [](const QString& song) { return TestAudio::writeFile(QString(song).replace(".flac", ".lrc"), "[00:01.00]Mine\n"); },
              {200, syncedRecord}, Kind::synced, Source::file, false, false},
    OrderCase{"serviceSyncedBeatsPlainTags", [](const QString& song) { return TestAudio::addFlacLyrics(song, "Words only"); },
              {200, syncedRecord}, Kind::synced, Source::service, true, true},
    OrderCase{"plainTagsWhenTheServiceFails", [](const QString& song) { return TestAudio::addFlacLyrics(song, "Words only"); },
              {503, {}}, Kind::plain, Source::tags, true, false},
    OrderCase{"plainTagsWhenTheServiceHasOnlyPlain", [](const QString& song) { return TestAudio::addFlacLyrics(song, "Words only"); },
              {200, R"({"plainLyrics":"Other words"})"}, Kind::plain, Source::tags, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
