// Lines in scripts the overlay font lacks, drawn as a person sees them: the glyphs come from the
// system's fallback fonts at the line's size and sit on the overlay font's baseline. Run at scale
// 1 and, by a second registration, at QT_SCALE_FACTOR=2.
#include "PanelFixture.h"

#include "Characters.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using enum PlaybackState;

namespace {

// Where an item is drawn in the grabbed image, in device pixels (k of them to a point): its
// corner rounded to the nearest pixel and its size rounded, so equal items give equal rects.
QRect pixelRect(const QQuickItem& item, double k)
{
    const QRectF points = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    return {(points.topLeft() * k).toPoint(), (points.size() * k).toSize()};
}

// The lowest row of the area holding a pixel brighter than `threshold`, or -1.
int lowestBrightRow(const QImage& image, QRect area, int threshold)
{
    area = area.intersected(image.rect());
    for (int y = area.bottom(); y >= area.top(); --y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Pixels::brightness(image.pixel(x, y)) > threshold)
                return y;
    return -1;
}

// The bar showing `text` as the current line, paused: sung to its end (lit, about 150 bright) or
// only just begun (dim, about 57 bright, as paused text is dimmed to 0.6).
struct LineShot {
    QImage image;
    QRect line;        // the sweep line, in pixels
    QRect secondRow;   // the room of the second row, below the line
    double natural = 0;
    double k = 1;      // device pixels per point
};

LineShot shotOf(const QString& text, const QString& name, bool sung)
{
    PanelFixture panel;
    TrackInfo track = PanelFixture::song();
    track.id = QStringLiteral("spotify:track:") + name; // widths are remembered per track
    const LyricLines lines = linesAt({{20, text.toUtf8().constData()}, {40, "Next line"}});
    // A line without word times is sung in 1 s plus 0.075 s a character; the views lead by 0.22 s.
    const double end = 20 + 1 + 0.075 * characterCount(text);
    panel.play(paused, sung ? end - 0.25 : 19.8, LyricsState::synced(lines, false), track);
    LineShot shot;
    // Every grab draws the scene at the time of the grab, so a picture that stays the same for a
    // third of a second shows a panel whose fades and slides are over.
    QImage unchanged;
    QElapsedTimer unchangedFor;
    shot.k = panel.view.effectiveDevicePixelRatio();
    const testing::AssertionResult drawn = panel.eventually(name, [&](const QImage& image) {
        if (image != unchanged) {
            unchanged = image;
            unchangedFor.start();
        }
        const SweepLineItem* sweep = PanelFixture::findSweep(panel.view.rootObject());
        if (!sweep || sweep->config().text != text || sweep->shape().natural <= 10)
            return Checks().that(false, "the line typeset");
        shot.image = image;
        shot.line = pixelRect(*sweep, shot.k);
        shot.natural = sweep->shape().natural;
        shot.secondRow = QRect(shot.line.left(), shot.line.bottom() + 1, shot.line.width(), image.height() - shot.line.bottom() - 1);
        // The row has risen and faded in once the line's last fifth shows at its full alpha.
        const QRect lastFifth(shot.line.left() + int(shot.natural * shot.k * 0.8), shot.line.top(), int(shot.natural * shot.k * 0.2),
                              shot.line.height());
        const int brightest = Pixels::brightest(image, lastFifth);
        Checks checks;
        checks.that(unchangedFor.elapsed() >= 300, "the panel at rest");
        return sung ? checks.above("the end of the sung line", brightest, 140)
                    : checks.above("the end of the unsung line", brightest, 48).below("the end of the unsung line", brightest, 100);
    });
    EXPECT_TRUE(drawn) << name.toStdString();
    return shot;
}

} // namespace

TEST(PanelFonts, MixedScriptsShareTheLatinBaselineAndStayInTheirRow)
{
    const LineShot latin = shotOf(QStringLiteral("Hello"), QStringLiteral("fonts-latin"), true);
    struct Case {
        const char* name;
        const char* text;
    };
    for (const Case& c : {Case{"fonts-hangul-kanji", "Hello 같이 가요 君の名は"}, Case{"fonts-emoji", "Hello 🎤🎶 world"}}) {
        SCOPED_TRACE(c.name);
        const LineShot mixed = shotOf(QString::fromUtf8(c.text), QLatin1String(c.name), true);
        const double k = mixed.k;
        // "Hello" comes first in both: its letters end on the baseline, wherever the others reach.
        const int helloWidth = int(std::lround((latin.natural - 2) * k));
        const QRect helloInLatin(latin.line.left(), latin.line.top(), helloWidth, latin.line.height());
        const QRect helloInMixed(mixed.line.left(), mixed.line.top(), helloWidth, mixed.line.height());
        EXPECT_NEAR(lowestBrightRow(mixed.image, helloInMixed, 100) - mixed.line.top(),
                    lowestBrightRow(latin.image, helloInLatin, 100) - latin.line.top(), 1.0)
            << "the Latin letters moved off their baseline";
        // The other scripts' glyphs are drawn: the part after "Hello" holds as much ink as a word.
        const QRect rest(mixed.line.left() + helloWidth + int(8 * k), mixed.line.top(), int(mixed.natural * k) - helloWidth - int(8 * k),
                         mixed.line.height());
        EXPECT_GT(Pixels::countBrighterThan(mixed.image, rest, 100), int(150 * k * k)) << "no glyphs after Hello";
        // Nothing of the line reaches into the second row, whose own (paused) text stays below 120.
        EXPECT_EQ(Pixels::countBrighterThan(mixed.image, mixed.secondRow, 120), 0) << "the line spills into the second row";
    }
}

TEST(PanelFonts, TheLitAndUnlitPartsOfAMixedLineAreTheSameGlyphs)
{
    const QString text = QStringLiteral("Hello 같이 가요 君の名は");
    const LineShot unsung = shotOf(text, QStringLiteral("fonts-unsung"), false);
    const LineShot sung = shotOf(text, QStringLiteral("fonts-sung"), true);
    // The glyphs are drawn from the line's left end, whatever room the column gives it.
    const int height = std::min(unsung.line.height(), sung.line.height());
    const int width = std::min(int(sung.natural * sung.k), std::min(unsung.line.width(), sung.line.width()));
    // Each pixel of the line is the same glyph pixel at two alphas: where one is drawn the other is.
    // A pixel is ink where it is more than half way from the line's background to its brightest.
    // Only the middle of the line is compared: its start is already lit in the unsung picture and
    // its end still fades in the sung one.
    const QRect middle(width / 4, 0, width * 4 / 5 - width / 4, height);
    const auto inkOf = [&middle](const LineShot& shot) {
        const QRect area = middle.translated(shot.line.topLeft());
        int darkest = 255;
        int brightest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                darkest = std::min(darkest, Pixels::brightness(shot.image.pixel(x, y)));
                brightest = std::max(brightest, Pixels::brightness(shot.image.pixel(x, y)));
            }
        const int half = (darkest + brightest) / 2;
        return [&shot, area, half](int x, int y) { return Pixels::brightness(shot.image.pixel(area.topLeft() + QPoint(x, y))) > half; };
    };
    const auto litInk = inkOf(sung);
    const auto dimInk = inkOf(unsung);
    int inkOnlyInOne = 0;
    int ink = 0;
    for (int y = 0; y < middle.height(); ++y)
        for (int x = 0; x < middle.width(); ++x) {
            ink += litInk(x, y);
            inkOnlyInOne += litInk(x, y) != dimInk(x, y);
        }
    EXPECT_GT(ink, 100);
    EXPECT_LT(inkOnlyInOne, ink / 10) << "the lit line and the dim line do not line up";
}
