#include "PanelFixture.h"
#include "TimeOfDay.h"
#include "Pixels.h"

#include "CardRowsModel.h"
#include "LyricsParser.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <algorithm>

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

// The text item under `item` that shows `text`; null when there is none.
const QQuickItem* findText(const QQuickItem* item, const QString& text)
{
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        return item;
    for (const QQuickItem* child : item->childItems())
        if (const QQuickItem* found = findText(child, text))
            return found;
    return nullptr;
}

// The sweep line on screen once it has typeset a line at least `wide` wide; null before.
const SweepLineItem* typesetSweep(const PanelFixture& panel, double wide = 100)
{
    const SweepLineItem* sweep = panel.sweep();
    return sweep && sweep->shape().natural > wide ? sweep : nullptr;
}

TEST(PanelView, HalfSungLineIsLitOnTheLeftAndDimOnTheRight)
{
    PanelFixture panel;
    // The line has no word times: it is sung in 1 + 0.075 s per character, here from 20 to 23.775.
    panel.play(paused, 21.67, lyricsWithGap()); // half-way, with the views' lead
    EXPECT_TRUE(panel.eventually(QStringLiteral("bar-half-sung"), [&](const QImage& image) {
        const SweepLineItem* sweep = typesetSweep(panel);
        if (!sweep)
            return Checks().that(false, "a typeset sweep line");
        const QRect line = sceneRect(*sweep);
        const double natural = sweep->shape().natural;
        const QRect left(line.left(), line.top(), int(natural * 0.3), line.height());
        const QRect right(line.left() + int(natural * 0.7), line.top(), int(natural * 0.3), line.height());
        // Paused, the whole text area is dimmed to 0.6: lit text reaches about 150, unsung 0.38 of that.
        return Checks()
            .above("lit start", Pixels::brightest(image, left), 140)
            .below("unsung end", Pixels::brightest(image, right), 100)
            .above("unsung end", Pixels::brightest(image, right), 40);
    }));
}

// An Arabic line starts at its right end, so the part sung is lit on the right, in the bar and in
// the card's current row alike.
TEST(PanelView, HalfSungArabicLineIsLitFromTheRight)
{
    // 28 characters, sung from 20 to 23.1: half-way at 21.55, less the views' lead.
    const QString arabic = QStringLiteral("أضئ قليلا من النور عبر الماء");
    for (const QSize size : {QSize(600, 92), QSize(300, 400)}) {
        PanelFixture panel(size);
        const LyricLines lines = linesAt({{20, arabic.toUtf8().constData()}, {30, "Second line"}, {40, "Last"}});
        panel.play(paused, 21.33, LyricsState::synced(lines, false));
        const QString name = panel.state().layout().card() ? QStringLiteral("card-arabic") : QStringLiteral("bar-arabic");
        EXPECT_TRUE(panel.eventually(name, [&](const QImage& image) {
            const SweepLineItem* sweep = typesetSweep(panel);
            if (!sweep || sweep->config().text != arabic)
                return Checks().that(false, "the Arabic line typeset");
            const QRect line = sceneRect(*sweep);
            const double natural = sweep->shape().natural;
            const QRect start(line.left() + int(natural * 0.7), line.top(), int(natural * 0.3), line.height());
            const QRect end(line.left(), line.top(), int(natural * 0.3), line.height());
            // The first letter, a narrow alef, sits in the line's last few points on the right.
            const QRect firstLetter(line.left() + int(natural) - 10, line.top(), 10, line.height());
            return Checks()
                .above("lit start, on the right", Pixels::brightest(image, start), 140)
                .above("the first letter lit, at the right end", Pixels::brightest(image, firstLetter), 100)
                .below("unsung end, on the left", Pixels::brightest(image, end), 100)
                .above("unsung end, on the left", Pixels::brightest(image, end), 40);
        })) << name.toStdString();
    }
}

// A right-to-left line too long for the bar scrolls the other way: its start leaves at the right,
// where the side fade opens, and the part still to be sung comes in from the left.
TEST(PanelView, ALongArabicLineScrollsToTheRight)
{
    const QString arabic = QStringLiteral("أضئ قليلا من النور عبر الماء وانتظر الصباح على رصيف الميناء القديم");
    const LyricLines lines = linesAt({{20, arabic.toUtf8().constData()}, {40, "Second line"}});
    PanelFixture panel({420, 92});
    TrackInfo track = PanelFixture::song();
    track.id = QStringLiteral("spotify:track:long-arabic");
    // Two thirds sung: 66 characters take 5.95 s from 20.
    panel.play(paused, 23.75, LyricsState::synced(lines, false), track);
    EXPECT_TRUE(panel.eventually(QStringLiteral("bar-arabic-scrolled"), [&](const QImage& image) {
        const SweepLineItem* sweep = typesetSweep(panel);
        if (!sweep || !sweep->shape().overflows())
            return Checks().that(false, "an overflowing Arabic line");
        const QRect view = sceneRect(*sweep);
        const QRect rightEdge(view.right() - 2, view.top(), 3, view.height());
        const QRect rightInside(view.right() - 60, view.top(), 40, view.height());
        const QRect leftInside(view.left() + 20, view.top(), 40, view.height());
        return Checks()
            .above("lit text just inside the right edge", Pixels::brightest(image, rightInside), 120)
            .below("the right edge faded out", Pixels::brightest(image, rightEdge), 60)
            .below("dim text to come on the left", Pixels::brightest(image, leftInside), 100)
            .above("dim text to come on the left", Pixels::brightest(image, leftInside), 35);
    }));
}

TEST(PanelView, SweepingLineIsDrawnWhereItsItemIs)
{
    PanelFixture panel;
    panel.play(playing, 21, lyricsWithGap());
    EXPECT_TRUE(panel.eventually(QStringLiteral("bar-sweeping"), [&](const QImage& image) {
        const SweepLineItem* sweep = typesetSweep(panel);
        if (!sweep)
            return Checks().that(false, "a typeset sweep line");
        const QRect line = sceneRect(*sweep);
        return Checks()
            .above("progress samples", sweep->sampleCount(), 1)
            .above("the line", Pixels::brightest(image, line), 200)
            // Nothing of the line strays to the panel's corner, above and left of where it belongs.
            .equal("bright pixels above and left of the line", Pixels::countBrighterThan(image, QRect(0, 0, line.left(), line.top()), 120), 0);
    }));
}

TEST(PanelView, GapShowsThreeDots)
{
    PanelFixture panel;
    panel.play(playing, 30.3, lyricsWithGap());
    const FloaterState& state = panel.state();
    EXPECT_TRUE(state.frame().gap());
    EXPECT_TRUE(panel.eventually(QStringLiteral("bar-gap"), [&](const QImage& image) {
        const int columnLeft = int(state.layout().barRowX() + state.layout().metrics().thumb + state.layout().metrics().gap);
        // Across the dots' middle the glow of a filled dot fades out before the next dot begins.
        const int middle = Pixels::brightestRow(image, QRect(columnLeft, 0, 80, 46));
        return Checks()
            .that(panel.sweep() == nullptr, "no sweep line left")
            .equal("dots", Pixels::brightColumnRuns(image, QRect(columnLeft, middle, 80, 1), 50), 3);
    }));
}

TEST(PanelView, CardShowsSungCurrentAndComingLines)
{
    PanelFixture panel({300, 400});
    const LyricLines lines = linesAt({{10, "Morning on the quay"}, {14, "Nets are drying"}, {18, "Gulls above the masts"},
                                      {22, "Shine a little light"}, {26, "Across the water"}, {30, "Every lantern burning"},
                                      {34, "Hold the rope"}, {38, "Wait for morning"}, {42, "Sing it slow"}});
    // Line 3 has 20 characters: sung from 22 to 24.5, so half-way at 23.25.
    panel.play(paused, 23.03, LyricsState::synced(lines, false));
    ASSERT_TRUE(panel.state().layout().card());
    EXPECT_TRUE(panel.eventually(QStringLiteral("card"), [&](const QImage& image) {
        const SweepLineItem* sweep = typesetSweep(panel);
        if (!sweep)
            return Checks().that(false, "a typeset sweep line");
        const QRect current = sceneRect(*sweep);
        const double natural = sweep->shape().natural;
        // Sung lines above at 0.3, lines to come below, fainter with distance.
        const int pastBrightest = Pixels::brightest(image, QRect(current.left(), current.top() - 40, 200, 30));
        const int nextBrightest = Pixels::brightest(image, QRect(current.left(), current.bottom() + 5, 200, 35));
        return Checks()
            .that(sweep->config().text == QStringLiteral("Shine a little light"), "the current line sweeps")
            .that(!sweep->config().follows, "the card's line does not follow the second row")
            // The current line: lit on the left, dim on the right (paused, so all of it at 0.6).
            .above("lit start", Pixels::brightest(image, QRect(current.left(), current.top(), int(natural * 0.3), current.height())), 140)
            .below("unsung end",
                   Pixels::brightest(image, QRect(current.left() + int(natural * 0.75), current.top(), int(natural * 0.25), current.height())), 100)
            .above("sung line above", pastBrightest, 30)
            .below("sung line above", pastBrightest, 90)
            .above("line to come below", nextBrightest, pastBrightest);
    }));
}

// A bilingual song shows its lines as a song without translations does: the line sung sweeps,
// the bar's second row is the next line and the card's rows are the lines; no translation takes
// a line's place or a row of its own.
TEST(PanelView, ABilingualSongShowsItsLinesAsWritten)
{
    const LyricLines lines = LyricsParser::parseLRC(QStringLiteral(
        "[00:10.00]Morning on the quay\n[00:10.00]Le matin sur le quai\n[00:14.00]Nets are drying\n[00:14.00]Les filets sèchent\n"
        "[00:18.00]Shine a little light\n[00:18.00]Une petite lumière\n[00:22.00]Across the water\n[00:26.00]Hold the rope\n"));
    ASSERT_EQ(lines.size(), 5);
    const QStringList translations{QStringLiteral("Le matin sur le quai"), QStringLiteral("Les filets sèchent"), QStringLiteral("Une petite lumière")};
    const auto noTranslationShown = [&](const PanelFixture& panel) {
        return std::none_of(translations.cbegin(), translations.cend(),
                            [&](const QString& translation) { return findText(panel.view.rootObject(), translation) != nullptr; });
    };

    PanelFixture bar;
    // "Shine a little light", 20 characters, is sung from 18 to 20.5.
    bar.play(paused, 19.03, LyricsState::synced(lines, false));
    EXPECT_EQ(bar.state().frame().lineText(), QStringLiteral("Shine a little light"));
    EXPECT_EQ(bar.state().frame().secondRow(), QStringLiteral("Across the water"));
    EXPECT_TRUE(bar.eventually(QStringLiteral("bar-bilingual"), [&](const QImage& image) {
        const SweepLineItem* sweep = typesetSweep(bar);
        if (!sweep)
            return Checks().that(false, "a typeset sweep line");
        const QQuickItem* next = findText(bar.view.rootObject(), QStringLiteral("Across the water"));
        const QRect line = sceneRect(*sweep);
        return Checks()
            .that(sweep->config().text == QStringLiteral("Shine a little light"), "the line sung sweeps")
            .that(next != nullptr, "the next line in the second row")
            .that(noTranslationShown(bar), "no translation shown")
            .above("lit start", Pixels::brightest(image, QRect(line.left(), line.top(), int(sweep->shape().natural * 0.3), line.height())), 140)
            .above("the second row's text", next ? Pixels::countBrighterThan(image, sceneRect(*next), 60) : 0, 20);
    }));

    PanelFixture card({300, 400});
    card.play(paused, 19.03, LyricsState::synced(lines, false));
    ASSERT_TRUE(card.state().layout().card());
    QStringList rows;
    const CardRowsModel& model = *card.state().frame().cardRows();
    for (int i = 0; i < model.rowCount(); ++i)
        rows.append(model.data(model.index(i), CardRowsModel::text).toString());
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Morning on the quay"), QStringLiteral("Nets are drying"), QStringLiteral("Shine a little light"),
                                 QStringLiteral("Across the water"), QStringLiteral("Hold the rope")}));
    EXPECT_TRUE(card.eventually(QStringLiteral("card-bilingual"), [&](const QImage& image) {
        const SweepLineItem* sweep = typesetSweep(card);
        if (!sweep)
            return Checks().that(false, "a typeset sweep line");
        const QRect current = sceneRect(*sweep);
        return Checks()
            .that(sweep->config().text == QStringLiteral("Shine a little light"), "the current row sweeps")
            .that(noTranslationShown(card), "no translation shown")
            .above("lit start", Pixels::brightest(image, QRect(current.left(), current.top(), int(sweep->shape().natural * 0.3), current.height())), 140)
            .above("the line to come below", Pixels::brightest(image, QRect(current.left(), current.bottom() + 5, 200, 35)), 30);
    }));
}

TEST(PanelView, CardColumnIsTheWidestLineWithinThePanel)
{
    PanelFixture panel({420, 400});
    const FloaterState& state = panel.state();
    const double s = state.layout().ui();
    const double p = state.layout().metrics().p;
    // Nothing to measure yet: 520 at the text scale, but never wider than the panel's inside.
    // (A track of its own: widths are remembered per track.)
    TrackInfo track = PanelFixture::song();
    track.id = QStringLiteral("spotify:track:la");
    panel.apply(PlayerSample::active(paused, 5, track.id, track, wallClockNow()));
    EXPECT_DOUBLE_EQ(state.layout().cardWidth(), std::min(520 * s, 420 - 2 * p));
    // Short lines: at least 340.
    panel.lyrics.answer(LyricsState::synced(linesAt({{10, "la"}, {14, "la la"}}), false));
    EXPECT_DOUBLE_EQ(state.layout().cardWidth(), std::min(340 * state.layout().ui(), 420 - 2 * state.layout().metrics().p));
    // While paused the list dims to 0.6 with the rest of the text.
    EXPECT_TRUE(state.content().dimmed());
}

// The list's edge fades follow its height: grown taller with the text size fixed, the row that
// lay beyond the old bottom edge shows, fading out towards the new one.
TEST(PanelView, CardEdgeFadeFollowsAResize)
{
    PanelFixture panel({300, 220});
    panel.settings.setTextSize(TextSize::medium);
    const LyricLines lines = linesAt({{10, "Morning on the quay"}, {14, "Nets are drying"}, {18, "Gulls above the masts"},
                                      {22, "Shine a little light"}, {26, "Across the water"}, {30, "Every lantern burning"}});
    panel.play(paused, 23.03, LyricsState::synced(lines, false));
    const FloaterState& state = panel.state();
    ASSERT_TRUE(state.layout().card());
    // The rows: a sung line, the current one, then the next line, only a few points of which
    // are inside the list while it is 102 high. Its words fill the row's first 170 points; the
    // space between it and the current line shows the background there.
    const auto nextLine = [&] {
        const QQuickItem* text = findText(panel.view.rootObject(), QStringLiteral("Across the water"));
        const Metrics& m = state.layout().metrics();
        const QRect list(0, int(m.p + m.thumb + std::round(0.8 * m.p)), 300, int(state.layout().cardListHeight()));
        return text ? sceneRect(*text).intersected(list) : QRect();
    };
    const auto words = [&] { return nextLine().adjusted(0, 0, 170 - nextLine().width(), 0); };
    const auto background = [&] { return QRect(words().left(), words().top() - 10, 170, 6); };
    EXPECT_TRUE(panel.eventually(QStringLiteral("card-edge-before"), [&](const QImage& image) {
        return Checks()
            .that(!state.scaling(), "the text size settled")
            .equal("list height", state.layout().cardListHeight(), 102)
            .that(nextLine().height() > 0, "the next line's row reaches into the list")
            .below("the next line's words over the background", Pixels::brightest(image, words()) - Pixels::brightest(image, background()), 6);
    }));

    panel.view.resize(300, 263);
    EXPECT_TRUE(panel.eventually(QStringLiteral("card-edge-after"), [&](const QImage& image) {
        return Checks()
            .equal("list height", state.layout().cardListHeight(), 145)
            .above("the next line's words over the background", Pixels::brightest(image, words()) - Pixels::brightest(image, background()), 30);
    }));
}

struct MessageCase {
    const char* name;
    PlayerSample snapshot;
    const char* title;
};

TEST(PanelView, EachStatusShowsItsMessage)
{
    const Instant now = wallClockNow();
    // What the bridge sends while it follows Spotify.
    const auto fromSpotify = [](PlayerSample snapshot) {
        snapshot.playerName = QStringLiteral("Spotify");
        return snapshot;
    };
    const MessageCase cases[] = {
        {"not-running", fromSpotify(PlayerSample::notRunning(now)), "Spotify isn’t open"},
        {"no-player-open", PlayerSample::notRunning(now), "Nothing playing"},
        {"nothing-playing", fromSpotify(PlayerSample::stopped(now)), "Spotify isn’t playing"},
        {"permission", fromSpotify(PlayerSample::refused(now)), "Let Tunewisp see Spotify"},
        {"finding", PlayerSample::active(paused, 5, PanelFixture::song().id, PanelFixture::song(), now),
         "Harbour Lights"},
    };
    for (const MessageCase& c : cases) {
        PanelFixture panel;
        panel.apply(c.snapshot);
        EXPECT_EQ(panel.state().content().title(), QString::fromUtf8(c.title)) << c.name;
        const FloaterState& state = panel.state();
        EXPECT_TRUE(panel.eventually(QStringLiteral("message-%1").arg(QLatin1String(c.name)), [&](const QImage& image) {
            const int columnLeft = int(state.layout().barRowX() + state.layout().metrics().thumb + state.layout().metrics().gap);
            // Paused text is dimmed to 0.6.
            return Checks().above("bright text pixels", Pixels::countBrighterThan(image, QRect(columnLeft, 0, 200, 92), 120), 40);
        })) << c.name;
    }
}

// "Finding lyrics…" breathes; the status after it shows its subtitle at its own strength, not
// wherever the breath had taken the one before.
TEST(PanelView, ASubtitleThatStopsBreathingIsNotLeftDim)
{
    PanelFixture panel;
    panel.apply(PlayerSample::active(playing, 5, PanelFixture::song().id, PanelFixture::song(), wallClockNow()));
    const FloaterState& state = panel.state();
    ASSERT_TRUE(state.content().shimmer());
    const auto subtitle = [&] {
        const QQuickItem* text = findText(panel.view.rootObject(), state.content().subtitle());
        return text ? sceneRect(*text) : QRect();
    };
    // White at 0.55 over the panel reads about 158; the breath takes it down to 0.3, about 105.
    ASSERT_TRUE(panel.eventually(QStringLiteral("subtitle-breathing-in"), [&](const QImage& image) {
        return Checks().above("the breathing subtitle", Pixels::brightest(image, subtitle()), 145);
    }));
    ASSERT_TRUE(panel.eventually(QStringLiteral("subtitle-breathing-out"), [&](const QImage& image) {
        return Checks().below("the breathing subtitle", Pixels::brightest(image, subtitle()), 118);
    }));
    panel.apply(PlayerSample::stopped(wallClockNow()));
    ASSERT_FALSE(state.content().shimmer());
    EXPECT_EQ(state.content().subtitle(), QStringLiteral("Press play in your music player"));
    EXPECT_TRUE(panel.eventually(QStringLiteral("subtitle-after-breathing"), [&](const QImage& image) {
        return Checks().above("the subtitle", Pixels::brightest(image, subtitle()), 145);
    }));
}

// A change of text size moves the text there over a quarter of a second, from where it was.
TEST(PanelView, ATextSizeChangeMovesTheTextScale)
{
    PanelFixture panel;
    panel.settings.setTextSize(TextSize::small);
    const FloaterState& state = panel.state();
    ASSERT_TRUE(PanelFixture::waitFor([&] { return !state.scaling() && state.layout().ui() == 0.85; }));
    panel.settings.setTextSize(TextSize::large);
    EXPECT_EQ(state.layout().ui(), 0.85) << "the scale does not jump";
    EXPECT_TRUE(state.scaling());
    EXPECT_TRUE(PanelFixture::waitFor([&] { return !state.scaling(); }));
    EXPECT_EQ(state.layout().ui(), 1.25);
}

TEST(PanelView, TrackWithoutLyricsShowsWhyTheTimeLeftAndSkip)
{
    PanelFixture panel;
    panel.play(paused, 50, LyricsState::notFound());
    const FloaterState& state = panel.state();
    EXPECT_TRUE(state.content().showsNoLyrics());
    EXPECT_EQ(state.times().noLyricsDetail(), QStringLiteral("The Tide · No lyrics · 2:30 left"));
    EXPECT_NEAR(state.times().progress(), 0.25, 0.01);
    EXPECT_TRUE(panel.eventually(QStringLiteral("no-lyrics"), [&](const QImage& image) {
        // The skip chip sits at the right end of the text column.
        const int columnRight = int(state.layout().barRowX() + state.layout().metrics().thumb + state.layout().metrics().gap + state.layout().textColumnWidth());
        return Checks().above("bright pixels of the skip chip", Pixels::countBrighterThan(image, QRect(columnRight - 70, 30, 70, 32), 120), 20);
    }));

    // While hovered the controls take the chip's place.
    const QQuickItem* chip = panel.view.rootObject()->findChild<QQuickItem*>(QStringLiteral("skipChip"));
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(chip->isVisible());
    panel.model->setHovering(true);
    EXPECT_TRUE(PanelFixture::waitFor([&] { return !chip->isVisible(); }));
}

TEST(PanelView, ABusyServiceSaysWhenTheLookupTriesAgain)
{
    PanelFixture panel;
    const Instant retryAt = wallClockNow() + Seconds(30);
    panel.play(paused, 50, LyricsState::failed(QStringLiteral("HTTP 429 from lrclib.net"), retryAt));
    const FloaterState& state = panel.state();
    EXPECT_TRUE(state.content().showsNoLyrics());
    const QString detail = QStringLiteral("The Tide · Service busy until %1 · 2:30 left").arg(timeOfDayText(retryAt));
    EXPECT_EQ(state.times().noLyricsDetail(), detail);
    EXPECT_TRUE(panel.eventually(QStringLiteral("service-busy"), [&](const QImage& image) {
        const QQuickItem* text = findText(panel.view.rootObject(), detail);
        if (!text)
            return Checks().that(false, "the detail line on show");
        // The end of the line, the time left after the time the lookup tries again, is drawn.
        const QRect line = sceneRect(*text);
        const int inkRight = line.left() + int(text->property("contentWidth").toReal());
        const int columnRight = int(state.layout().barRowX() + state.layout().metrics().thumb + state.layout().metrics().gap + state.layout().textColumnWidth());
        return Checks()
            .that(inkRight <= columnRight, "the whole line within the text column")
            .above("bright pixels at the line's end", Pixels::countBrighterThan(image, QRect(inkRight - 30, line.top(), 30, line.height()), 90), 10)
            .above("bright pixels of the skip chip", Pixels::countBrighterThan(image, QRect(columnRight - 70, 30, 70, 32), 120), 20);
    }));
}

TEST(PanelView, CompactShowsOneRowAndNoSecondLine)
{
    PanelFixture bar;
    bar.play(paused, 21.67, lyricsWithGap());
    PanelFixture compact({600, 77});
    compact.play(paused, 21.67, lyricsWithGap());
    EXPECT_TRUE(compact.state().layout().compact());

    // Below the sweep line: the bar shows the next line there, the compact panel nothing.
    const auto belowLine = [](const SweepLineItem& line, int panelHeight) {
        const QRect r = sceneRect(line);
        return QRect(r.left(), r.bottom() + 2, r.width(), panelHeight - r.bottom() - 4);
    };
    EXPECT_TRUE(bar.eventually(QStringLiteral("compact-bar"), [&](const QImage& image) {
        const SweepLineItem* sweep = typesetSweep(bar);
        if (!sweep)
            return Checks().that(false, "a typeset sweep line");
        return Checks().above("bright pixels below the line", Pixels::countBrighterThan(image, belowLine(*sweep, 92), 60), 20);
    }));
    EXPECT_TRUE(compact.eventually(QStringLiteral("compact"), [&](const QImage& image) {
        const SweepLineItem* sweep = typesetSweep(compact);
        if (!sweep)
            return Checks().that(false, "a typeset sweep line");
        return Checks()
            .above("the line", Pixels::brightest(image, sceneRect(*sweep)), 140)
            .equal("bright pixels below the line", Pixels::countBrighterThan(image, belowLine(*sweep, 77), 60), 0);
    }));
}

TEST(PanelView, HoverShowsTheControlsAtTheRightEdge)
{
    PanelFixture panel;
    panel.play(playing, 24, lyricsWithGap());
    const FloaterState& state = panel.state();
    const double closeCentre = 600 - state.layout().metrics().p - state.layout().hover().closeDiameter / 2;
    const QRect close(int(closeCentre) - 8, 46 - 8, 16, 16);
    // Just left of where the controls begin when hovered.
    const auto leftOfControls = [&] {
        const double pillLeft = closeCentre - state.layout().hover().closeDiameter / 2 - state.layout().hover().closeSpacing - state.layout().hover().pillWidth;
        return QRect(int(pillLeft) - 30, 0, 30, 46);
    };
    EXPECT_TRUE(panel.eventually(QStringLiteral("hover-before"), [&](const QImage& image) {
        return Checks()
            .equal("bright pixels of the close button", Pixels::countBrighterThan(image, close, 150), 0)
            .above("bright pixels of the line left of the controls", Pixels::countBrighterThan(image, leftOfControls(), 150), 0);
    }));
    panel.model->setHovering(true);
    // The line stops short of the controls while hovered.
    EXPECT_TRUE(panel.eventually(QStringLiteral("hover"), [&](const QImage& image) {
        return Checks()
            .above("bright pixels of the close button", Pixels::countBrighterThan(image, close, 150), 10)
            .equal("bright pixels of the line left of the controls", Pixels::countBrighterThan(image, leftOfControls(), 150), 0);
    }));
}

TEST(PanelView, ThePointerOverAControlStillHoversThePanel)
{
    PanelFixture panel;
    panel.panel.model = panel.model.get();
    panel.play(playing, 24, lyricsWithGap());
    QTest::mouseMove(&panel.view, QPoint(700, 200)); // outside, wherever the pointer was
    ASSERT_TRUE(PanelFixture::waitFor([&] { return !panel.model->hovering(); }));
    QTest::mouseMove(&panel.view, QPoint(300, 46));
    ASSERT_TRUE(PanelFixture::waitFor([&] { return panel.model->hovering(); }));
    const FloaterState& state = panel.state();
    QTest::mouseMove(&panel.view, QPoint(int(600 - state.layout().metrics().p - state.layout().hover().closeDiameter / 2), 46));
    // The button's hint comes once the pointer has rested on it for a moment.
    ASSERT_TRUE(PanelFixture::waitFor([&] { return panel.panel.closeHintShown; })) << "the pointer never reached the close button";
    EXPECT_TRUE(panel.model->hovering());
}

TEST(PanelView, HoverControlsSendTheirCommands)
{
    PanelFixture panel;
    panel.play(playing, 24, lyricsWithGap());
    panel.model->setHovering(true);
    QSignalSpy closes(panel.model.get(), &PlayerModel::closeRequested);

    // The cluster from the right: the close button, its spacing, then next, play/pause, previous.
    const FloaterState& state = panel.state();
    const double closeCentre = 600 - state.layout().metrics().p - state.layout().hover().closeDiameter / 2;
    const double pillRight = closeCentre - state.layout().hover().closeDiameter / 2 - state.layout().hover().closeSpacing;
    const double button = state.layout().hover().button;
    const double firstButtonRight = pillRight - state.layout().hover().pillPadding;
    using PlayerCommand::Command;
    struct Case {
        double x;
        const char* word;
        Command command;
    };
    const Case cases[] = {
        {firstButtonRight - button / 2, "next track", Command::next},
        {firstButtonRight - button * 1.5 - state.layout().hover().buttonSpacing, "playpause", Command::playPause},
        {firstButtonRight - button * 2.5 - 2 * state.layout().hover().buttonSpacing, "previous track", Command::previous},
    };
    // Every button's symbol is drawn where the click goes.
    ASSERT_TRUE(panel.eventually(QStringLiteral("hover-controls"), [&](const QImage& image) {
        Checks checks;
        checks.above("bright pixels of the close button", Pixels::countBrighterThan(image, QRect(int(closeCentre) - 8, 38, 16, 16), 150), 10);
        for (const Case& c : cases)
            checks.above(c.word, Pixels::countBrighterThan(image, QRect(int(c.x) - 6, 40, 12, 12), 150), 3);
        return checks;
    }));
    for (const Case& c : cases) {
        panel.bridge.commands.clear();
        QTest::mouseClick(&panel.view, Qt::LeftButton, {}, QPoint(int(c.x), 46));
        ASSERT_EQ(panel.bridge.commands.size(), 1u) << c.word;
        EXPECT_EQ(panel.bridge.commands[0], c.command) << c.word;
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
        panel.settings.setStyle(c.style);
        TrackInfo track = PanelFixture::song();
        if (c.cover)
            track.artworkURL = QStringLiteral("https://covers.invalid/red.jpg");
        panel.play(paused, 34, lyricsWithGap(), track);
        if (c.cover) {
            ASSERT_FALSE(panel.artwork.requests.empty()) << c.name;
            panel.artwork.answer(coverOf(QColor(220, 30, 30), 0.3));
        }
        const FloaterState& state = panel.state();
        const QPoint thumbCentre(int(state.layout().barRowX() + state.layout().metrics().thumb / 2), 46);
        EXPECT_TRUE(panel.eventually(QStringLiteral("style-%1").arg(QLatin1String(c.name)), [&](const QImage& image) {
            // Away from the text: the lower right of the panel.
            const Tint tint = averageTint(image, QRect(480, 60, 60, 20));
            const std::string seen = std::to_string(tint.red) + " " + std::to_string(tint.green) + " " + std::to_string(tint.blue);
            return Checks()
                // Whatever the style, the thumbnail shows that the cover has arrived and been drawn.
                .that(!c.cover || qRed(image.pixel(thumbCentre)) > 150, "the red cover in the thumbnail")
                .that((tint.red > tint.blue + 15 && tint.red > tint.green + 15) == c.redDominates, "red dominance " + seen)
                .that((tint.blue > tint.red + 10) == c.blueDominates, "blue dominance " + seen);
        })) << c.name;
    }
}

TEST(PanelView, ThumbnailShowsTheCoverOrANote)
{
    PanelFixture panel;
    TrackInfo track = PanelFixture::song();
    track.artworkURL = QStringLiteral("https://covers.invalid/green.jpg");
    panel.play(playing, 34, lyricsWithGap(), track);
    const FloaterState& state = panel.state();
    const QPoint centre(int(state.layout().barRowX() + state.layout().metrics().thumb / 2), 46);
    // The note: a light grey glyph on the faint tile.
    EXPECT_TRUE(panel.eventually(QStringLiteral("thumb-note"), [&](const QImage& image) {
        const QRgb note = image.pixel(centre + QPoint(-3, 5));
        return Checks().above("the note's grey", qGreen(note), 120).below("the note's tint", std::abs(qGreen(note) - qRed(note)), 30);
    }));

    panel.artwork.answer(coverOf(QColor(20, 200, 40), 0.5));
    EXPECT_TRUE(panel.eventually(QStringLiteral("thumb-cover"), [&](const QImage& image) {
        const QRgb cover = image.pixel(centre);
        return Checks().above("the cover's green", qGreen(cover), 150).below("the cover's red", qRed(cover), 80);
    }));
}

// Bindings only re-evaluate when a property they read announces a change: while a line sweeps,
// nothing the views bind to may announce anything, and the sweep item alone draws new frames.
TEST(PanelView, SweepingLineEvaluatesNoBindings)
{
    PanelFixture panel;
    panel.play(playing, 21, lyricsWithGap());
    // Until the line sweeps, the views are still settling in.
    ASSERT_TRUE(PanelFixture::waitFor([&] {
        const SweepLineItem* sweep = typesetSweep(panel);
        return sweep && sweep->sampleCount() > 1;
    }));
    ASSERT_TRUE(panel.eventually(QStringLiteral("sweep-settled"), [&](const QImage& image) {
        return Checks().above("the line", Pixels::brightest(image, sceneRect(*panel.sweep())), 200);
    }));

    std::vector<std::unique_ptr<QSignalSpy>> notifications;
    FloaterState& state = *FloaterView::state(panel.view);
    for (QObject* source : std::initializer_list<QObject*>{panel.model.get(), state.layout(), state.content(), state.frame(), state.times()}) {
        const QMetaObject* meta = source->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i)
            if (meta->property(i).hasNotifySignal())
                notifications.push_back(std::make_unique<QSignalSpy>(source, meta->property(i).notifySignal()));
    }
    QSignalSpy frames(&panel.view, &QQuickWindow::frameSwapped);
    EXPECT_TRUE(PanelFixture::waitFor([&] { return frames.count() > 20; })) << "the line stopped drawing";

    for (const auto& spy : notifications)
        EXPECT_EQ(spy->count(), 0) << spy->signal().constData();
}

// The rows fade in first; then the frames must stop for good, however long that took. Seeing none
// for a second and then none for another second tells a panel that rests from one that only draws
// slowly.
void expectRest(PanelFixture& panel, const char* what)
{
    QSignalSpy frames(&panel.view, &QQuickWindow::frameSwapped);
    const auto quietFor = [&](int ms) {
        frames.clear();
        return !frames.wait(ms);
    };
    ASSERT_TRUE(PanelFixture::waitFor([&] { return quietFor(1000); })) << what << ": the panel never came to rest";
    EXPECT_TRUE(quietFor(1000)) << what << " drew again";
}

// A paused panel draws nothing at all until something changes.
TEST(PanelView, PausedPanelDrawsNoFrames)
{
    PanelFixture panel;
    panel.play(paused, 24, lyricsWithGap());
    EXPECT_FALSE(panel.state().ticking());
    expectRest(panel, "a paused panel");
}

// With karaoke off a line shows lit whole: once it has come in, nothing on the panel moves, so it
// draws nothing more until the next change, as paused.
TEST(PanelView, ALineLitWholeDrawsNoFramesWhileItShows)
{
    PanelFixture panel;
    panel.settings.setKaraoke(false);
    panel.play(playing, 21, lyricsWithGap());
    ASSERT_TRUE(panel.eventually(QStringLiteral("bar-lit-whole"), [&](const QImage& image) {
        const SweepLineItem* sweep = typesetSweep(panel);
        if (!sweep)
            return Checks().that(false, "a typeset sweep line");
        const QRect line = sceneRect(*sweep);
        const double natural = sweep->shape().natural;
        // The end of the line is as bright as its start: nothing is left to sweep.
        return Checks()
            .above("start", Pixels::brightest(image, QRect(line.left(), line.top(), int(natural * 0.3), line.height())), 200)
            .above("end", Pixels::brightest(image, QRect(line.left() + int(natural * 0.7), line.top(), int(natural * 0.3), line.height())), 200);
    }));
    EXPECT_FALSE(panel.sweep()->framesDue());
    expectRest(panel, "a line lit whole");
}

} // namespace

// A notice shows in a capsule at the bottom of the bar and of the card, its words readable on
// whatever the panel shows, and goes when the model clears it.
TEST(PanelView, ANoticeShowsBrieflyInTheBarAndTheCard)
{
    const QString offset = QStringLiteral("Sync offset +0.35s (this song +0.10s)");
    const QString clickThrough = QStringLiteral("To click the panel again, run: tunewisp --click-through off");
    const struct {
        const char* name;
        QSize size;
        const QString& text;
    } cases[] = {{"bar", {600, 92}, offset}, {"card", {300, 400}, offset}, {"bar-click-through", {600, 92}, clickThrough}};
    for (const auto& c : cases) {
        PanelFixture panel(c.size);
        panel.play(playing, 24, lyricsWithGap());
        ASSERT_EQ(panel.state().layout().card(), c.size.height() > 200) << c.name;
        panel.model->showNotice(c.text);
        const auto notice = [&panel] { return panel.view.rootObject()->findChild<QQuickItem*>(QStringLiteral("notice")); };
        EXPECT_TRUE(panel.eventually(QStringLiteral("notice-%1").arg(QLatin1String(c.name)), [&](const QImage& image) {
            const QQuickItem* pill = notice();
            if (!pill)
                return Checks().that(false, "a notice on screen");
            const QRect area = sceneRect(*pill);
            return Checks()
                .that(QRect(QPoint(0, 0), c.size).contains(area), "the notice inside the panel")
                .above("bottom of the notice", area.bottom(), c.size.height() * 0.6)
                .above("opacity", pill->opacity(), 0.99)
                .above("bright text pixels", Pixels::countBrighterThan(image, area, 180), 40);
        })) << c.name;
        // The model clears it after its lifetime; the capsule goes with it.
        EXPECT_TRUE(PanelFixture::waitFor([&] { return notice() == nullptr; })) << c.name;
        EXPECT_TRUE(panel.model->notice().isEmpty()) << c.name;
    }
}
