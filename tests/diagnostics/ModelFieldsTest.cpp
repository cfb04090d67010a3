/*
 * Checks how the diagnostics fields are gathered from a live model. A PlayerModel on fakes and a
 * hand-moved clock is given settings, a playing track and three synced lines; modelFields then
 * reads model and settings at the same instant, and the result is compared field by field.
 */
#include "ModelFields.h"

#include "../lyrics/LyricTestLines.h"
#include "../player/ModelFakes.h"
#include "PlayerModel.h"
#include "OverlaySettings.h"

#include <gtest/gtest.h>

using namespace Diagnostics;

TEST(ModelFields, TakesWhatTheModelKnows)
{
    MemorySettingsStore defaults;
    OverlaySettings settings(defaults);
    FakeBridge bridge;
    FakeLyricsLoader lyrics;
    FakeArtworkLoader artwork;
    ManualClock clock;
    PlayerModel model(PlayerModel::Services{
        .settings = settings, .bridge = bridge, .lyricsLoader = lyrics, .artworkLoader = &artwork, .clock = &clock});
    // These values differ from the ones an untouched StateFields has, such as album, window and
    // beats on, so a field that was not copied shows up.
    settings.setSyncOffset(0.5);
    settings.setStyle(FloaterStyle::glass);
    settings.setTextSize(TextSize::large);
    settings.setBeats(false);
    model.setHovering(true);

    const TrackInfo track{QStringLiteral("spotify:track:1"), QStringLiteral("Song"), QStringLiteral("Artist"),
                          QStringLiteral("Album"), 200, {}};
    model.apply(PlayerSample::active(PlaybackState::playing, 20, track.id, track, clock.at));
    lyrics.answer(LyricsState::synced(linesAt({{20, "One"}, {25, "Two"}, {30, "Three"}}), false));
    model.setDrawnLine(0);
    clock.advance(6);

    const StateFields f = modelFields(model, settings, clock.at);
    EXPECT_EQ(f.now, clock.at);
    EXPECT_EQ(f.state, PlaybackState::playing);
    EXPECT_NEAR(f.pos, 26.5, 1e-9); // 20 + 6 s played + 0.5 s offset
    EXPECT_EQ(f.lastPollDone, model.sampler().lastPollDone());
    EXPECT_EQ(f.lastFrame, distantPast);
    EXPECT_TRUE(f.hover);
    EXPECT_EQ(f.lyrics, QStringLiteral("synced(3)"));
    EXPECT_EQ(f.style, FloaterStyle::glass);
    EXPECT_EQ(f.text, TextSize::large);
    EXPECT_FALSE(f.beats);
    // Position 26.5 lies between the lines at 25 and 30, which gives index 1, while the drawn line
    // was set to 0. Different numbers reveal the two being swapped.
    EXPECT_EQ(f.line, 1);
    EXPECT_EQ(f.drawn, 0);
    EXPECT_EQ(f.clock, model.clock());

    // What the model cannot know keeps the absent readings.
    EXPECT_FALSE(f.front);
    EXPECT_FALSE(f.sweepErr);
    EXPECT_FALSE(f.tap);
    EXPECT_EQ(f.resize, QStringLiteral("both"));
}
