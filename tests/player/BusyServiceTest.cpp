// The model over the real loader and service, against a lyrics service on 127.0.0.1 that answers
// 429 with Retry-After for a while: nothing reaches it before the time it names, and the lyrics
// show after it without anyone doing anything.
#include "BusyService.h"
#include "LyricsService.h"
#include "ModelFakes.h"
#include "PlayerModel.h"
#include "ServiceLoaders.h"

#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using Request = LocalHttpServer::Request;
using Response = LocalHttpServer::Response;

// The id is built from the title, so two titles make two different tracks. Artist and length agree
// with what record() answers, so the record fits the track.
TrackInfo song(const QString& title)
{
    return {QStringLiteral("spotify:track:") + title, title, QStringLiteral("Take That"), QStringLiteral("Beautiful World"), 200, {}};
}

// Both lines are stamped and the first carries the title, so the text on screen tells whose lyrics
// they are: "Shine" gives "Shine sung" at 10 s. The title goes into the JSON unescaped, so it must
// hold no quote or backslash.
QByteArray record(const QString& title)
{
    return QStringLiteral(R"({"id":1,"trackName":"%1","artistName":"Take That","duration":200,"syncedLyrics":"[00:10.00]%1 sung\n[00:20.00]Second line"})")
        .arg(title)
        .toUtf8();
}

// The exact lookup finds each track's record.
LocalHttpServer::Response records(const Request& request)
{
    // An empty array is a search without results, so lyrics can only come from the exact lookup.
    if (request.path != u"/api/get")
        return Response{200, "[]"};
    return Response{200, record(request.query.queryItemValue(QStringLiteral("track_name")))};
}

// Members are built in the order declared and destroyed in reverse. The service needs root's path,
// the settings need their store, and the model comes last so that it goes before everything it was
// handed.
struct ModelRun {
    explicit ModelRun(const QUrl& service)
        : lyricsService(service, root.filePath(QStringLiteral("cache")))
        , loader(lyricsService, {})
        , model({.settings = settings, .bridge = bridge, .lyricsLoader = loader, .artworkLoader = &artwork})
    {
        model.start();
    }

    // Goes straight to the model and past the bridge. Position 15 lies between the record's lines
    // at 10 s and 20 s.
    void play(const TrackInfo& track) { model.apply(PlayerSample::active(PlaybackState::playing, 15, track.id, track, wallClockNow())); }

    // qWaitFor keeps the event loop running, so replies and retry timers are handled during the
    // wait. It returns as soon as the condition holds, or false after 30 s.
    bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 30000); }

    QTemporaryDir root;
    LyricsService lyricsService;
    LyricsServiceLoader loader;
    MemorySettingsStore defaults;
    OverlaySettings settings{defaults};
    FakeBridge bridge;
    FakeArtworkLoader artwork;
    PlayerModel model;
};

} // namespace

TEST(BusyService, TheLyricsShowAfterTheBackOffWithoutUserAction)
{
    BusyService service(2, records);
    ModelRun run(service.server.baseUrl());
    run.play(song(QStringLiteral("Shine")));
    ASSERT_TRUE(run.eventually([&] { return run.model.lyrics().isBusy(); }));
    EXPECT_EQ(run.model.lyrics().reason, QStringLiteral("HTTP 429 from 127.0.0.1:%1").arg(service.server.baseUrl().port()));

    ASSERT_TRUE(run.eventually([&] { return run.model.lyrics().isSynced(); }));
    EXPECT_EQ(run.model.lyrics().lines.value(0).text, QStringLiteral("Shine sung"));
    EXPECT_EQ(service.tooEarly(), 0);
    EXPECT_EQ(service.server.requests().size(), 2) << "the 429, then the exact lookup that found the lyrics";
}

TEST(BusyService, ATrackChangeDuringTheBackOffWaitsToo)
{
    BusyService service(3, records);
    ModelRun run(service.server.baseUrl());
    run.play(song(QStringLiteral("Shine")));
    ASSERT_TRUE(run.eventually([&] { return run.model.lyrics().isBusy(); }));
    // Kept from the first track, to compare once the second one is busy too.
    const std::optional<Instant> retryAt = run.model.lyrics().retryAt;

    run.play(song(QStringLiteral("Patience")));
    // Busy already held for the first track, so the wait also asks for the new track's name.
    ASSERT_TRUE(run.eventually([&] { return run.model.track()->name == u"Patience" && run.model.lyrics().isBusy(); }));
    EXPECT_EQ(run.model.lyrics().retryAt, retryAt) << "the service's time, not a new one for the track";
    EXPECT_EQ(service.server.requests().size(), 1) << "the new track asked nothing";

    ASSERT_TRUE(run.eventually([&] { return run.model.lyrics().isSynced(); }));
    EXPECT_EQ(run.model.lyrics().lines.value(0).text, QStringLiteral("Patience sung"));
    EXPECT_EQ(service.tooEarly(), 0);
    // An ASSERT, because the next line indexes the second request.
    ASSERT_EQ(service.server.requests().size(), 2);
    EXPECT_EQ(service.server.requests()[1].query.queryItemValue(QStringLiteral("track_name")), QStringLiteral("Patience"));
}
