// The player model with the real MPRIS bridge, against our test player on a private bus.
#include "ModelFakes.h"
#include "MprisBridge.h"
#include "PlayerModel.h"
#include "SessionBusEnvironment.h"
#include "TestPlayerProcess.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The private bus is the one MprisBridgeTest.cpp sets up for this whole program.
TEST(ModelOnTheBus, APlayingPlayerIsPlayingFromTheFirstChangeOn)
{
    TestPlayerProcess player("mpv");
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata("/mpv/1", "Song", QStringList{"Artist"}, "Album", qlonglong(200'000'000), "")));
    ASSERT_TRUE(player.setPosition(int(30'000'000)));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));

    MemorySettingsStore defaults;
    MprisBridge bridge(QDBusConnection::sessionBus(), QStringLiteral("mpv"));
    FakeLyricsLoader lyrics;
    FakeArtworkLoader artwork;
    PlayerModel model({.defaults = defaults, .bridge = bridge, .lyricsLoader = lyrics, .artworkLoader = artwork});

    // What an observer sees at each change: every notification must find the whole sample in.
    QList<std::pair<PlaybackState, bool>> seen;
    for (const auto changed : {&PlayerModel::stateChanged, &PlayerModel::trackChanged, &PlayerModel::lyricsChanged,
                               &PlayerModel::clockChanged, &PlayerModel::artChanged})
        QObject::connect(&model, changed, &model, [&] { seen.append({model.state(), model.track().has_value()}); });

    model.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.state() == PlaybackState::playing; }, 10000));
    ASSERT_FALSE(seen.isEmpty());
    for (const auto& [state, hasTrack] : seen) {
        EXPECT_EQ(state, PlaybackState::playing);
        EXPECT_TRUE(hasTrack);
    }
    EXPECT_NEAR(model.rawPosition(wallClockNow()), 30, 1);
}

} // namespace
