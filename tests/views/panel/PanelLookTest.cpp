// The look the user chose, as a person sees it in the panel: the lyrics' colours, font family and
// weight, and lines in other scripts still drawn through the fallback fonts when the family chosen
// has none of their glyphs.
#include "PanelFixture.h"

#include "Characters.h"
#include "OverlayFont.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using enum PlaybackState;

namespace {

QRect sceneRect(const QQuickItem& item, double k)
{
    const QRectF points = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    return {(points.topLeft() * k).toPoint(), (points.size() * k).toSize()};
}

int strongest(QRgb pixel)
{
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

// The pixel of the area with the strongest channel: the middle of a glyph stroke.
QRgb strongestPixel(const QImage& image, QRect area)
{
    QRgb best = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (strongest(image.pixel(x, y)) > strongest(best))
                best = image.pixel(x, y);
    return best;
}

// Ink: pixels whose strongest channel is above `threshold` (the panel behind is black).
int inkCount(const QImage& image, QRect area, int threshold = 80)
{
    int count = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += strongest(image.pixel(x, y)) > threshold;
    return count;
}

// From the first column holding ink to the last, in pixels.
int inkExtent(const QImage& image, QRect area, int threshold = 80)
{
    int first = -1;
    int last = -1;
    area = area.intersected(image.rect());
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (strongest(image.pixel(x, y)) > threshold) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// The look's hue in a pixel: each channel's share of the strongest, to compare with a colour
// whatever its alpha.
bool hasHueOf(QRgb pixel, const QColor& color)
{
    const double strength = strongest(pixel);
    const double wanted = std::max({color.red(), color.green(), color.blue()});
    if (strength < 30)
        return false;
    for (const auto& [seen, asked] : {std::pair{qRed(pixel), color.red()}, {qGreen(pixel), color.green()}, {qBlue(pixel), color.blue()}})
        if (std::abs(seen / strength - asked / wanted) > 0.2)
            return false;
    return true;
}

struct Shot {
    QImage image;
    QRect line; // the sweep line, in pixels
    double natural = 0;
    double k = 1;
};

// The bar at rest, on a black solid background so the text's own colours are what the picture
// shows, in the look `choose` sets, with `text` as its current line typeset in `family` and paused
// with `share` of it sung.
Shot shotOf(const QString& name, const QString& text, const QString& family, const std::function<void(OverlaySettings&)>& choose,
            double share = 1)
{
    PanelFixture panel;
    panel.settings.setStyle(FloaterStyle::solid);
    panel.settings.setSolidColor(QStringLiteral("#000000"));
    panel.settings.setSolidOpacity(100);
    choose(panel.settings);
    // A line without word times is sung in 1 s plus 0.075 s a character; the views lead by 0.22 s.
    const double duration = 1 + 0.075 * characterCount(text);
    const double position = 20 + std::min(duration * share - 0.22, duration - 0.25);
    TrackInfo track = PanelFixture::song();
    track.id = QStringLiteral("spotify:track:") + name; // widths are remembered per track
    const LyricLines lines = linesAt({{20, text.toUtf8().constData()}, {40, "Next line"}});
    panel.play(paused, position, LyricsState::synced(lines, false), track);
    Shot shot;
    shot.k = panel.view.effectiveDevicePixelRatio();
    QImage unchanged;
    QElapsedTimer unchangedFor;
    const testing::AssertionResult drawn = panel.eventually(name, [&](const QImage& image) {
        if (image != unchanged) {
            unchanged = image;
            unchangedFor.start();
        }
        const SweepLineItem* sweep = panel.sweep();
        if (!sweep || sweep->config().text != text || sweep->config().look.face.family != family || sweep->shape().natural <= 10)
            return Checks().that(false, "the line typeset in " + family.toStdString());
        shot.image = image;
        shot.line = sceneRect(*sweep, shot.k);
        shot.natural = sweep->shape().natural;
        // A picture the same for a third of a second shows a panel whose fades are over.
        return Checks().that(unchangedFor.elapsed() >= 300, "the panel at rest");
    });
    EXPECT_TRUE(drawn) << name.toStdString();
    return shot;
}

void ownLook(OverlaySettings&) {}

// A family of fixed-width Latin letters installed here, with no glyph of Japanese.
QString latinOnlyMonospace()
{
    const QString family = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    EXPECT_FALSE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese)) << family.toStdString();
    return family;
}

TEST(PanelLook, TheSungTheUnsungAndTheNextLineShowInTheirColours)
{
    const QColor sung(0xff, 0x30, 0x00);
    const QColor unsung(0x00, 0xc0, 0xff);
    const QColor next(0x40, 0xff, 0x40);
    const QString text = QStringLiteral("Shine a little light across the water");
    const Shot shot = shotOf(QStringLiteral("look-colours"), text, OverlayFont::family(), [&](OverlaySettings& settings) {
        settings.setSungColor(sung.name());
        settings.setUnsungColor(unsung.name());
        settings.setNextLineColor(next.name());
    }, 0.5);
    const double k = shot.k;
    const QRect left(shot.line.left(), shot.line.top(), int(shot.natural * 0.3 * k), shot.line.height());
    const QRect right(shot.line.left() + int(shot.natural * 0.7 * k), shot.line.top(), int(shot.natural * 0.3 * k), shot.line.height());
    const QRect secondRow(shot.line.left(), shot.line.bottom() + 1, shot.line.width(), shot.image.height() - shot.line.bottom() - 1);
    const QRgb lit = strongestPixel(shot.image, left);
    const QRgb dim = strongestPixel(shot.image, right);
    const QRgb below = strongestPixel(shot.image, secondRow);
    EXPECT_TRUE(hasHueOf(lit, sung)) << "lit pixel " << QColor(lit).name().toStdString();
    EXPECT_TRUE(hasHueOf(dim, unsung)) << "unsung pixel " << QColor(dim).name().toStdString();
    EXPECT_TRUE(hasHueOf(below, next)) << "next line pixel " << QColor(below).name().toStdString();
    // The part still to sing stays dimmer than the part sung, as in white.
    EXPECT_LT(strongest(dim), strongest(lit) * 0.7);
}

TEST(PanelLook, AFamilyAndAWeightChosenDrawTheLine)
{
    const QString text = QStringLiteral("iiiiiiiiiiii lllll");
    const QString mono = latinOnlyMonospace();
    const Shot own = shotOf(QStringLiteral("look-font-own"), text, OverlayFont::family(), ownLook);
    const Shot fixed = shotOf(QStringLiteral("look-font-mono"), text, mono, [&](OverlaySettings& settings) { settings.setFontFamily(mono); });
    // In a fixed-width face an i is as wide as any letter: the line is more than twice as long.
    const int ownWidth = inkExtent(own.image, own.line);
    const int fixedWidth = inkExtent(fixed.image, fixed.line);
    EXPECT_GT(fixedWidth, 2 * ownWidth) << "own " << ownWidth << ", " << mono.toStdString() << " " << fixedWidth;
    // The typeset width follows the face, so the line is measured as drawn.
    EXPECT_GT(fixed.natural * fixed.k, fixedWidth);
    EXPECT_LT(fixed.natural * fixed.k, fixedWidth * 1.1);

    const QString hello = QStringLiteral("Harbour lights");
    const auto weighing = [&](const char* name, FontWeight weight) {
        return shotOf(QLatin1String(name), hello, OverlayFont::family(), [&](OverlaySettings& settings) { settings.setFontWeight(weight); });
    };
    const Shot light = weighing("look-weight-light", FontWeight::light);
    const Shot bold = weighing("look-weight-bold", FontWeight::bold);
    EXPECT_GT(inkCount(bold.image, bold.line), inkCount(light.image, light.line) * 1.3);
}

TEST(PanelLook, ALatinOnlyFamilyStillShowsOtherScriptsThroughTheFallbacks)
{
    const QString text = QStringLiteral("君の名は 같이 가요");
    const QString mono = latinOnlyMonospace();
    const Shot own = shotOf(QStringLiteral("look-cjk-own"), text, OverlayFont::family(), ownLook);
    const Shot fixed = shotOf(QStringLiteral("look-cjk-mono"), text, mono, [&](OverlaySettings& settings) { settings.setFontFamily(mono); });
    // The same fallback glyphs in both: about as much ink, not empty boxes (which hold far less).
    const int ownInk = inkCount(own.image, own.line);
    const int fixedInk = inkCount(fixed.image, fixed.line);
    EXPECT_GT(ownInk, int(400 * own.k * own.k));
    EXPECT_NEAR(fixedInk, ownInk, ownInk * 0.2);
}

// How far a pixel is from white, in its farthest channel.
int offWhite(QRgb pixel)
{
    return 255 - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

struct BackgroundCase {
    const char* name;
    FloaterStyle style;
    double outline;
    bool panelDrawn; // whether anything lies between the lyrics and what is behind the window
};

class PanelBackground : public ::testing::TestWithParam<BackgroundCase> {};

int offWhiteCount(const QImage& image, QRect area)
{
    int count = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += offWhite(image.pixel(x, y)) > 60;
    return count;
}

// Pixels of the outline's magenta, which neither the panels nor the glyphs have.
int magentaCount(const QImage& image, QRect area)
{
    int count = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qRed(pixel) > 200 && qBlue(pixel) > 200 && qGreen(pixel) < 80;
        }
    return count;
}

// Each style over a white window, with and without an outline: the panel (or none), the thumbnail
// (none without a panel), and the lyrics on it, white glyphs in their outline.
TEST_P(PanelBackground, DrawsThePanelOfItsStyle)
{
    const BackgroundCase& c = GetParam();
    PanelFixture panel;
    panel.view.setColor(Qt::white);
    panel.settings.setStyle(c.style);
    panel.settings.setSolidColor(QStringLiteral("#204080"));
    panel.settings.setSolidOpacity(100);
    panel.settings.setOutlineWidth(c.outline);
    panel.settings.setOutlineColor(QStringLiteral("#ff00ff"));
    const QString text = QStringLiteral("Harbour lights");
    // The next line comes too soon for a gap: the line sung stays until 28 s.
    const LyricLines lines = linesAt({{20, "Harbour lights"}, {28, "Next line"}});
    // Playing, just after the line is sung: lit all along, and at rest.
    TrackInfo track = PanelFixture::song();
    track.id = QStringLiteral("spotify:track:harbour-lights"); // widths are remembered per track
    panel.play(playing, 22.4, LyricsState::synced(lines, false), track);
    const double k = panel.view.effectiveDevicePixelRatio();
    QImage unchanged;
    QElapsedTimer unchangedFor;
    EXPECT_TRUE(panel.eventually(QStringLiteral("background-") + QLatin1String(c.name), [&](const QImage& image) {
        if (image != unchanged) {
            unchanged = image;
            unchangedFor.start();
        }
        const SweepLineItem* sweep = panel.sweep();
        if (!sweep || sweep->config().text != text || sweep->config().look.outline != c.outline)
            return Checks().that(false, "the line typeset");
        const QRect line = sceneRect(*sweep, k);
        // Inside the panel, left of where the thumbnail is: the panel's own colour, or the window's.
        const QRgb inside = image.pixel(QPoint(40, 46) * k);
        Checks checks;
        checks.that(unchangedFor.elapsed() >= 300, "the panel at rest");
        checks.that(panel.state().layout().showsThumb() == c.panelDrawn, "a thumbnail exactly where a panel is drawn");
        if (!c.panelDrawn)
            checks.below("the window behind, off white", offWhite(inside), 4);
        else if (c.style == FloaterStyle::solid)
            checks.that(qAbs(qRed(inside) - 0x20) < 4 && qAbs(qGreen(inside) - 0x40) < 4 && qAbs(qBlue(inside) - 0x80) < 4,
                        "the solid colour, seen " + QColor(inside).name().toStdString());
        else
            checks.above("the panel, off white", offWhite(inside), 30);
        // The glyphs: white on a panel; without one, white on white, seen by their edge.
        if (c.panelDrawn)
            checks.above("the lit glyphs", Pixels::brightest(image, line), 230);
        else
            checks.above("the glyphs' edge, off white", offWhiteCount(image, line), int(300 * k * k));
        const int outline = magentaCount(image, line);
        if (c.outline > 0)
            checks.above("outline pixels", outline, int(300 * k * k));
        else
            checks.equal("outline pixels", outline, 0);
        return checks;
    }));
}

INSTANTIATE_TEST_SUITE_P(Styles, PanelBackground,
                         ::testing::Values(BackgroundCase{"album", FloaterStyle::album, 0, true},
                                           BackgroundCase{"album-outline", FloaterStyle::album, 2, true},
                                           BackgroundCase{"glass", FloaterStyle::glass, 0, true},
                                           BackgroundCase{"glass-outline", FloaterStyle::glass, 2, true},
                                           BackgroundCase{"solid", FloaterStyle::solid, 0, true},
                                           BackgroundCase{"solid-outline", FloaterStyle::solid, 2, true},
                                           BackgroundCase{"none", FloaterStyle::none, 0, false},
                                           BackgroundCase{"none-outline", FloaterStyle::none, 2, false}),
                         [](const ::testing::TestParamInfo<BackgroundCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Without a panel, hovering still brings the controls, on a faint plate that goes again after.
TEST(PanelBackground, WithoutAPanelHoverShowsTheControlsOnAFaintPlate)
{
    PanelFixture panel;
    panel.view.setColor(Qt::white);
    panel.panel.model = panel.model.get();
    panel.settings.setStyle(FloaterStyle::none);
    const LyricLines lines = linesAt({{20, "Harbour lights"}, {40, "Next line"}});
    TrackInfo track = PanelFixture::song();
    track.id = QStringLiteral("spotify:track:harbour-lights");
    panel.play(paused, 22, LyricsState::synced(lines, false), track);
    const double k = panel.view.effectiveDevicePixelRatio();
    const QPoint corner = QPoint(40, 46) * k;
    EXPECT_TRUE(panel.eventually(QStringLiteral("background-none-at-rest"), [&](const QImage& image) {
        return Checks().below("no panel, off white", offWhite(image.pixel(corner)), 4);
    }));
    panel.model->setHovering(true);
    EXPECT_TRUE(panel.eventually(QStringLiteral("background-none-hovered"), [&](const QImage& image) {
        const int plate = offWhite(image.pixel(corner));
        // Faint: the wallpaper still shows through it.
        return Checks().above("the plate, off white", plate, 60).below("the plate, off white", plate, 160);
    }));
    panel.model->setHovering(false);
    EXPECT_TRUE(panel.eventually(QStringLiteral("background-none-left"), [&](const QImage& image) {
        return Checks().below("no panel again, off white", offWhite(image.pixel(corner)), 4);
    }));
}

} // namespace
