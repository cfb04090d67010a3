// The sweep line on its own in a window: what it draws, and when it asks for frames.
#include "../../lyrics/LyricTestLines.h"
#include "../../player/ModelFakes.h"
#include "Pixels.h"

#include "OverlaySettings.h"
#include "PlayerModel.h"
#include "SettingsStore.h"
#include "SweepLineItem.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using enum PlaybackState;

namespace {

constexpr int deadlineMs = 20000;

// A model playing one long line from 20 s, and a window with a sweep line that shows it.
struct SweepWindow {
    SweepWindow()
    {
        model = std::make_unique<PlayerModel>(PlayerModel::Services{.settings = settings, .bridge = bridge, .lyricsLoader = lyrics, .artworkLoader = &artwork});
        const TrackInfo track{QStringLiteral("spotify:track:1"), QStringLiteral("Harbour Lights"), QStringLiteral("The Tide"),
                              QStringLiteral("Album"), 200, QString()};
        model->apply(PlayerSample::active(playing, 21, track.id, track, wallClockNow()));
        lyrics.answer(LyricsState::synced(linesAt({{20, "Shine a little light across the water"}, {40, "Second line"}}), false));
        window.setColor(Qt::black);
        window.resize(500, 60);
        line = new SweepLineItem(window.contentItem());
        line->setSize(24);
        line->setWidth(480);
        line->setHeight(34);
        line->setY(13);
        line->setModel(model.get());
        show(QStringLiteral("Shine a little light across the water"), 0);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            ADD_FAILURE() << "the window was never exposed";
    }

    void show(const QString& text, int lineIndex)
    {
        line->setText(text);
        line->setLineIndex(lineIndex);
        line->setClock(model->clock());
        line->setPlaying(model->state() == playing);
    }

    int brightest() { return Pixels::brightest(window.grabWindow(), QRect(0, 0, 500, 60)); }

    MemorySettingsStore defaults;
    OverlaySettings settings{defaults};
    FakeBridge bridge;
    FakeLyricsLoader lyrics;
    FakeArtworkLoader artwork;
    std::unique_ptr<PlayerModel> model;
    QQuickWindow window;
    SweepLineItem* line = nullptr;
};

// A line sweeping on, it draws and asks for frames; given an empty text it draws nothing at all,
// and keeps no time for the line it drew before.
TEST(SweepLineItem, AnEmptyTextClearsTheLineAndItsFrames)
{
    SweepWindow sweep;
    ASSERT_TRUE(QTest::qWaitFor([&] { return sweep.line->framesDue() && sweep.brightest() > 150; }, deadlineMs));

    sweep.show(QString(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sweep.brightest() < 20; }, deadlineMs)) << "the glyphs of the line before stayed";
    EXPECT_FALSE(sweep.line->framesDue());
    EXPECT_EQ(sweep.line->sampleCount(), 0);
    EXPECT_FALSE(sweep.line->sweepError().has_value());

    // The next line draws as any line does.
    sweep.show(QStringLiteral("Shine a little light across the water"), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sweep.line->framesDue() && sweep.brightest() > 150; }, deadlineMs));
}

// The line holds the model weakly: once the model is gone there is no clock to compare with, and
// asking for the sweep's error reads nothing of it.
TEST(SweepLineItem, AModelThatGoesTakesItsClockAlong)
{
    SweepWindow sweep;
    ASSERT_TRUE(QTest::qWaitFor([&] { return sweep.line->sweepError().has_value(); }, deadlineMs));
    sweep.model.reset();
    EXPECT_FALSE(sweep.line->sweepError().has_value());
    // A new line now samples no clock: it stands still where it is.
    sweep.line->setClock(sweep.line->clock() + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sweep.line->sampleCount() == 1; }, deadlineMs));
    EXPECT_FALSE(sweep.line->framesDue());
}

// Frames only while something of the line moves: a sweep, not a line lit whole or a pause.
TEST(SweepLineItem, AsksForFramesOnlyWhileItMoves)
{
    const struct {
        const char* name;
        bool karaoke;
        bool playing;
        bool framesDue;
    } cases[] = {{"sweeping", true, true, true}, {"karaoke off", false, true, false}, {"paused", true, false, false}};
    for (const auto& c : cases) {
        SweepWindow sweep;
        sweep.line->setKaraoke(c.karaoke);
        sweep.line->setPlaying(c.playing);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sweep.line->config().karaoke == c.karaoke && sweep.line->config().playing == c.playing
                                                && sweep.brightest() > 100; }, deadlineMs)) << c.name;
        EXPECT_EQ(sweep.line->framesDue(), c.framesDue) << c.name;
    }
}

} // namespace
