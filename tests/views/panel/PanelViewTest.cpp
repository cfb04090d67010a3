#include "PanelFixture.h"
#include "Pixels.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

using enum PlaybackState;

namespace {

// One long line from 20 to 30 s, a gap until 40 s, then a second line.
LyricsState lyricsWithGap()
{
    LyricLines lines = linesAt({{20, "Shine a little light across the water"}, {30, ""}, {40, "Second line"}, {50, "Last"}});
    return LyricsState::synced(lines, false);
}

// Where an item is drawn in the window, in pixels.
QRect sceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())).toAlignedRect();
}

TEST(PanelView, HalfSungLineIsLitOnTheLeftAndDimOnTheRight)
{
    PanelFixture panel;
    // The line has no word times: it is sung in 1 + 0.075 s per character, here from 20 to 23.775.
    panel.play(paused, 21.67, lyricsWithGap()); // half-way, with the views' lead
    const QImage image = panel.settle();
    Pixels::keep(image, QStringLiteral("bar-half-sung"));

    const SweepLineItem* sweep = panel.sweep();
    ASSERT_NE(sweep, nullptr);
    const QRect line = sceneRect(*sweep);
    const double natural = sweep->shape().natural;
    ASSERT_GT(natural, 100);
    const QRect left(line.left(), line.top(), int(natural * 0.3), line.height());
    const QRect right(line.left() + int(natural * 0.7), line.top(), int(natural * 0.3), line.height());
    // Paused, the whole text area is dimmed to 0.6: lit text reaches about 150, unsung 0.38 of that.
    EXPECT_GT(Pixels::brightest(image, left), 140);
    EXPECT_LT(Pixels::brightest(image, right), 100);
    EXPECT_GT(Pixels::brightest(image, right), 40);
}

TEST(PanelView, SweepingLineIsDrawnWhereItsItemIs)
{
    PanelFixture panel;
    panel.play(playing, 21, lyricsWithGap());
    const QImage image = panel.settle(600);
    Pixels::keep(image, QStringLiteral("bar-sweeping"));

    const SweepLineItem* sweep = panel.sweep();
    ASSERT_NE(sweep, nullptr);
    ASSERT_GT(sweep->sampleCount(), 1);
    const QRect line = sceneRect(*sweep);
    EXPECT_GT(Pixels::brightest(image, line), 200);
    // Nothing of the line strays to the panel's corner, above and left of where it belongs.
    EXPECT_EQ(Pixels::countBrighterThan(image, QRect(0, 0, line.left(), line.top()), 120), 0);
}

TEST(PanelView, GapShowsThreeDots)
{
    PanelFixture panel;
    panel.play(playing, 30.3, lyricsWithGap());
    const QImage image = panel.settle();
    Pixels::keep(image, QStringLiteral("bar-gap"));

    EXPECT_TRUE(panel.state().gap());
    EXPECT_EQ(panel.sweep(), nullptr);
    const FloaterState& state = panel.state();
    const int columnLeft = int(state.barRowX() + state.metrics().thumb + state.metrics().gap);
    // Across the dots' middle the glow of a filled dot fades out before the next dot begins.
    const int middle = Pixels::brightestRow(image, QRect(columnLeft, 0, 80, 46));
    EXPECT_EQ(Pixels::brightColumnRuns(image, QRect(columnLeft, middle, 80, 1), 50), 3);
}

TEST(PanelView, CardShowsSungCurrentAndComingLines)
{
    PanelFixture panel({300, 400});
    const LyricLines lines = linesAt({{10, "Morning on the quay"}, {14, "Nets are drying"}, {18, "Gulls above the masts"},
                                      {22, "Shine a little light"}, {26, "Across the water"}, {30, "Every lantern burning"},
                                      {34, "Hold the rope"}, {38, "Wait for morning"}, {42, "Sing it slow"}});
    // Line 3 has 20 characters: sung from 22 to 24.5, so half-way at 23.25.
    panel.play(paused, 23.03, LyricsState::synced(lines, false));
    const QImage image = panel.settle(800);
    Pixels::keep(image, QStringLiteral("card"));

    const FloaterState& state = panel.state();
    ASSERT_TRUE(state.card());
    const SweepLineItem* sweep = panel.sweep();
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->config().text, QStringLiteral("Shine a little light"));
    EXPECT_FALSE(sweep->config().follows);
    const QRect current = sceneRect(*sweep);
    const double natural = sweep->shape().natural;
    // The current line: lit on the left, dim on the right (paused, so all of it at 0.6).
    EXPECT_GT(Pixels::brightest(image, QRect(current.left(), current.top(), int(natural * 0.3), current.height())), 140);
    EXPECT_LT(Pixels::brightest(image, QRect(current.left() + int(natural * 0.75), current.top(), int(natural * 0.25), current.height())), 100);
    // Sung lines above at 0.3, lines to come below, fainter with distance.
    const int pastBrightest = Pixels::brightest(image, QRect(current.left(), current.top() - 40, 200, 30));
    const int nextBrightest = Pixels::brightest(image, QRect(current.left(), current.bottom() + 5, 200, 35));
    EXPECT_GT(pastBrightest, 30);
    EXPECT_LT(pastBrightest, 90);
    EXPECT_GT(nextBrightest, pastBrightest);
}

TEST(PanelView, CardColumnIsTheWidestLineWithinThePanel)
{
    PanelFixture panel({420, 400});
    const FloaterState& state = panel.state();
    const double s = state.ui();
    const double p = state.metrics().p;
    // Nothing to measure yet: 520 at the text scale, but never wider than the panel's inside.
    // (A track of its own: widths are remembered per track.)
    TrackInfo track = PanelFixture::song();
    track.id = QStringLiteral("spotify:track:la");
    panel.apply(SpotifySnapshot::active(paused, 5, track.id, track, wallClockNow()));
    EXPECT_DOUBLE_EQ(state.cardWidth(), std::min(520 * s, 420 - 2 * p));
    // Short lines: at least 340.
    panel.lyrics.answer(LyricsState::synced(linesAt({{10, "la"}, {14, "la la"}}), false));
    EXPECT_DOUBLE_EQ(state.cardWidth(), std::min(340 * state.ui(), 420 - 2 * state.metrics().p));
    // While paused the list dims to 0.6 with the rest of the text.
    EXPECT_TRUE(state.dimmed());
}

struct MessageCase {
    const char* name;
    SpotifySnapshot snapshot;
    const char* title;
};

TEST(PanelView, EachStatusShowsItsMessage)
{
    const Instant now = wallClockNow();
    // What the bridge sends while it follows Spotify.
    const auto fromSpotify = [](SpotifySnapshot snapshot) {
        snapshot.playerName = QStringLiteral("Spotify");
        return snapshot;
    };
    const MessageCase cases[] = {
        {"not-running", fromSpotify(SpotifySnapshot::notRunning(now)), "Spotify isn’t open"},
        {"no-player-open", SpotifySnapshot::notRunning(now), "Nothing playing"},
        {"nothing-playing", fromSpotify(SpotifySnapshot::stopped(now)), "Spotify isn’t playing"},
        {"permission", fromSpotify(SpotifySnapshot::refused(now)), "Let Tunewisp see Spotify"},
        {"finding", SpotifySnapshot::active(paused, 5, PanelFixture::song().id, PanelFixture::song(), now),
         "Harbour Lights"},
    };
    for (const MessageCase& c : cases) {
        PanelFixture panel;
        panel.apply(c.snapshot);
        const QImage image = panel.settle(300);
        Pixels::keep(image, QStringLiteral("message-%1").arg(QLatin1String(c.name)));
        EXPECT_EQ(panel.state().title(), QString::fromUtf8(c.title)) << c.name;
        const FloaterState& state = panel.state();
        const int columnLeft = int(state.barRowX() + state.metrics().thumb + state.metrics().gap);
        // Paused text is dimmed to 0.6.
        EXPECT_GT(Pixels::countBrighterThan(image, QRect(columnLeft, 0, 200, 92), 120), 40) << c.name;
    }
}

TEST(PanelView, TrackWithoutLyricsShowsWhyTheTimeLeftAndSkip)
{
    PanelFixture panel;
    panel.play(paused, 50, LyricsState::notFound());
    const QImage image = panel.settle(600);
    Pixels::keep(image, QStringLiteral("no-lyrics"));

    const FloaterState& state = panel.state();
    EXPECT_TRUE(state.showsNoLyrics());
    EXPECT_EQ(state.noLyricsDetail(), QStringLiteral("The Tide · No lyrics · 2:30 left"));
    EXPECT_NEAR(state.trackProgress(), 0.25, 0.01);
    // The skip chip sits at the right end of the text column.
    const int columnRight = int(state.barRowX() + state.metrics().thumb + state.metrics().gap + state.textColumnWidth());
    EXPECT_GT(Pixels::countBrighterThan(image, QRect(columnRight - 70, 30, 70, 32), 120), 20);

    // While hovered the controls take the chip's place.
    const QQuickItem* chip = panel.view.rootObject()->findChild<QQuickItem*>(QStringLiteral("skipChip"));
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(chip->isVisible());
    panel.model->setHovering(true);
    panel.settle(400);
    EXPECT_FALSE(chip->isVisible());
}

TEST(PanelView, CompactShowsOneRowAndNoSecondLine)
{
    PanelFixture bar;
    bar.play(paused, 21.67, lyricsWithGap());
    PanelFixture compact({600, 77});
    compact.play(paused, 21.67, lyricsWithGap());
    const QImage barImage = bar.settle();
    const QImage compactImage = compact.settle();
    Pixels::keep(compactImage, QStringLiteral("compact"));

    EXPECT_TRUE(compact.state().compact());
    const SweepLineItem* sweep = compact.sweep();
    ASSERT_NE(sweep, nullptr);
    // Below the sweep line: the bar shows the next line there, the compact panel nothing.
    const auto belowLine = [](const SweepLineItem& line, int panelHeight) {
        const QRect r = sceneRect(line);
        return QRect(r.left(), r.bottom() + 2, r.width(), panelHeight - r.bottom() - 4);
    };
    EXPECT_GT(Pixels::countBrighterThan(barImage, belowLine(*bar.sweep(), 92), 60), 20);
    EXPECT_EQ(Pixels::countBrighterThan(compactImage, belowLine(*sweep, 77), 60), 0);
}

TEST(PanelView, HoverShowsTheControlsAtTheRightEdge)
{
    PanelFixture panel;
    panel.play(playing, 24, lyricsWithGap());
    const QImage before = panel.settle(300);
    panel.model->setHovering(true);
    const QImage hovered = panel.settle(600);
    Pixels::keep(hovered, QStringLiteral("hover"));

    const FloaterState& state = panel.state();
    const double closeCentre = 600 - state.metrics().p - state.hover().closeDiameter / 2;
    const QRect close(int(closeCentre) - 8, 46 - 8, 16, 16);
    EXPECT_EQ(Pixels::countBrighterThan(before, close, 150), 0);
    EXPECT_GT(Pixels::countBrighterThan(hovered, close, 150), 10);
    // The line stops short of the controls while hovered.
    const double pillLeft = closeCentre - state.hover().closeDiameter / 2 - state.hover().closeSpacing - state.hover().pillWidth;
    EXPECT_GT(Pixels::countBrighterThan(before, QRect(int(pillLeft) - 30, 0, 30, 46), 150), 0);
    EXPECT_EQ(Pixels::countBrighterThan(hovered, QRect(int(pillLeft) - 30, 0, 30, 46), 150), 0);
}

TEST(PanelView, ThePointerOverAControlStillHoversThePanel)
{
    PanelFixture panel;
    panel.panel.model = panel.model.get();
    panel.play(playing, 24, lyricsWithGap());
    QTest::mouseMove(&panel.view, QPoint(700, 200)); // outside, wherever the pointer was
    panel.settle(200);
    QTest::mouseMove(&panel.view, QPoint(300, 46));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.model->hovering(); }, 2000));
    panel.settle(400);
    const FloaterState& state = panel.state();
    QTest::mouseMove(&panel.view, QPoint(int(600 - state.metrics().p - state.hover().closeDiameter / 2), 46));
    panel.settle(400);
    EXPECT_TRUE(panel.model->hovering());
}

TEST(PanelView, HoverControlsSendTheirCommands)
{
    PanelFixture panel;
    panel.play(playing, 24, lyricsWithGap());
    panel.model->setHovering(true);
    panel.settle(600);
    QSignalSpy closes(panel.model.get(), &PlayerModel::closeRequested);

    // The cluster from the right: the close button, its spacing, then next, play/pause, previous.
    const FloaterState& state = panel.state();
    const double closeCentre = 600 - state.metrics().p - state.hover().closeDiameter / 2;
    const double pillRight = closeCentre - state.hover().closeDiameter / 2 - state.hover().closeSpacing;
    const double button = state.hover().button;
    const double firstButtonRight = pillRight - state.hover().pillPadding;
    struct Case {
        double x;
        const char* word;
    };
    const Case cases[] = {
        {firstButtonRight - button / 2, "next track"},
        {firstButtonRight - button * 1.5 - state.hover().buttonSpacing, "playpause"},
        {firstButtonRight - button * 2.5 - 2 * state.hover().buttonSpacing, "previous track"},
    };
    for (const Case& c : cases) {
        panel.bridge.commands.clear();
        QTest::mouseClick(&panel.view, Qt::LeftButton, {}, QPoint(int(c.x), 46));
        ASSERT_EQ(panel.bridge.commands.size(), 1u) << c.word;
        EXPECT_EQ(panel.bridge.commands[0], QString::fromLatin1(c.word));
    }
    QTest::mouseClick(&panel.view, Qt::LeftButton, {}, QPoint(int(closeCentre), 46));
    EXPECT_EQ(closes.count(), 1);
}

// A cover of one colour, as the artwork loader hands it over.
ArtworkBundle coverOf(QColor colour, double brightness)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(colour);
    return {image, image.scaled(180, 180), colour, brightness};
}

struct Tint {
    int red, green, blue;
};

Tint averageTint(const QImage& image, QRect area)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++n) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    return {int(r / n), int(g / n), int(b / n)};
}

TEST(PanelView, BackgroundTakesTheCoversColourInTheAlbumStyleOnly)
{
    struct Case {
        const char* name;
        bool cover;
        FloaterStyle style;
        bool redDominates;
        bool blueDominates;
    };
    const Case cases[] = {
        {"album-red-cover", true, FloaterStyle::album, true, false},
        {"glass-red-cover", true, FloaterStyle::glass, false, false},
        {"album-no-cover", false, FloaterStyle::album, false, true},
    };
    for (const Case& c : cases) {
        PanelFixture panel;
        panel.model->setStyle(c.style);
        TrackInfo track = PanelFixture::song();
        if (c.cover)
            track.artworkURL = QStringLiteral("https://covers.invalid/red.jpg");
        panel.play(paused, 34, lyricsWithGap(), track);
        if (c.cover) {
            ASSERT_FALSE(panel.artwork.requests.empty()) << c.name;
            panel.artwork.answer(coverOf(QColor(220, 30, 30), 0.3));
        }
        const QImage image = panel.settle(1000);
        Pixels::keep(image, QStringLiteral("style-%1").arg(QLatin1String(c.name)));

        // Away from the text: the lower right of the panel.
        const Tint tint = averageTint(image, QRect(480, 60, 60, 20));
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tint.red > tint.blue + 15 && tint.red > tint.green + 15, c.redDominates)
            << tint.red << " " << tint.green << " " << tint.blue;
        EXPECT_EQ(tint.blue > tint.red + 10, c.blueDominates) << tint.red << " " << tint.green << " " << tint.blue;
    }
}

TEST(PanelView, ThumbnailShowsTheCoverOrANote)
{
    PanelFixture panel;
    TrackInfo track = PanelFixture::song();
    track.artworkURL = QStringLiteral("https://covers.invalid/green.jpg");
    panel.play(playing, 34, lyricsWithGap(), track);
    const FloaterState& state = panel.state();
    const QPoint centre(int(state.barRowX() + state.metrics().thumb / 2), 46);
    const QImage before = panel.settle(500);
    // The note: a light grey glyph on the faint tile.
    const QRgb note = before.pixel(centre + QPoint(-3, 5));
    EXPECT_LT(std::abs(qGreen(note) - qRed(note)), 30);

    panel.artwork.answer(coverOf(QColor(20, 200, 40), 0.5));
    const QImage after = panel.settle(800);
    Pixels::keep(after, QStringLiteral("thumb-cover"));
    const QRgb cover = after.pixel(centre);
    EXPECT_GT(qGreen(cover), 150);
    EXPECT_LT(qRed(cover), 80);
}

// Bindings only re-evaluate when a property they read announces a change: while a line sweeps,
// nothing the views bind to may announce anything, and the sweep item alone draws new frames.
TEST(PanelView, SweepingLineEvaluatesNoBindings)
{
    PanelFixture panel;
    panel.play(playing, 21, lyricsWithGap());
    QTest::qWait(400);

    std::vector<std::unique_ptr<QSignalSpy>> notifications;
    for (QObject* source : {static_cast<QObject*>(panel.model.get()), static_cast<QObject*>(&panel.state())}) {
        const QMetaObject* meta = source->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i)
            if (meta->property(i).hasNotifySignal())
                notifications.push_back(std::make_unique<QSignalSpy>(source, meta->property(i).notifySignal()));
    }
    QSignalSpy frames(&panel.view, &QQuickWindow::frameSwapped);
    QTest::qWait(1000);

    for (const auto& spy : notifications)
        EXPECT_EQ(spy->count(), 0) << spy->signal().constData();
    EXPECT_GT(frames.count(), 20);
}

// A paused panel draws nothing at all until something changes.
TEST(PanelView, PausedPanelDrawsNoFrames)
{
    PanelFixture panel;
    panel.play(paused, 24, lyricsWithGap());
    QTest::qWait(800);
    QSignalSpy frames(&panel.view, &QQuickWindow::frameSwapped);
    QTest::qWait(1000);
    EXPECT_EQ(frames.count(), 0);
    EXPECT_FALSE(panel.state().ticking());
}

} // namespace
