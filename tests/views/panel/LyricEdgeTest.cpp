// The outline and shadow around the lyrics as a person sees them: the sweep lights the glyphs'
// fill and never their outline, and with no panel the lyrics read over a white, a black and a busy
// wallpaper, by the contrast between each glyph's fill and what lies right around it.
#include "PanelFixture.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QQuickPaintedItem>

#include <cmath>
#include <queue>
#include <random>

#include <gtest/gtest.h>

using enum PlaybackState;

namespace {

// A picture behind the panel's views, as a wallpaper is behind the window.
class Wallpaper final : public QQuickPaintedItem {
public:
    Wallpaper(QQuickView& view, QImage picture)
        : QQuickPaintedItem(view.contentItem())
        , m_picture(std::move(picture))
    {
        setZ(-1);
        setSize(view.contentItem()->size());
    }

    void paint(QPainter* painter) override { painter->drawImage(boundingRect(), m_picture); }

private:
    QImage m_picture;
};

QImage plain(QColor color)
{
    QImage image(600, 92, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A busy photograph stands in: blocks of any colour from black to white, crossed by thin white
// and black stripes, the same every run.
QImage busy()
{
    QImage image(600, 92, QImage::Format_RGB32);
    std::mt19937 random(35);
    std::uniform_int_distribution<int> channel(0, 255);
    QPainter painter(&image);
    for (int y = 0; y < image.height(); y += 6)
        for (int x = 0; x < image.width(); x += 6)
            painter.fillRect(x, y, 6, 6, QColor(channel(random), channel(random), channel(random)));
    for (int x = -100; x < image.width(); x += 9) {
        painter.setPen(QPen(x % 2 ? Qt::white : Qt::black, 2));
        painter.drawLine(x, 0, x + 92, 92);
    }
    return image;
}

// WCAG's relative luminance of an sRGB colour, and the contrast ratio of two luminances.
double luminance(QRgb pixel)
{
    const auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The lowest contrast, over the glyphs of the line on screen, between a glyph's fill (its pixels
// wholly covered) and the pixels right around it (uncovered, touching it). The glyphs come from the
// line's own fill image, placed where the sweep line draws it: its corner on a whole device pixel,
// its top `rise` above the row.
double lowestGlyphContrast(const QImage& screen, const SweepLineItem& sweep, double k, int* glyphs)
{
    const GlyphRun& run = sweep.run();
    const QImage& fill = run.lit;
    const QPointF origin = sweep.mapToScene(QPointF(0, 0));
    const QPoint base(int(std::lround(origin.x() * k)), int(std::lround(origin.y() * k - run.rise * k)));
    const int w = fill.width();
    const int h = fill.height();
    const auto alpha = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0 : qAlpha(fill.pixel(x, y)); };
    std::vector<int> component(std::size_t(w * h), -1);
    double lowest = 100;
    *glyphs = 0;
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            if (alpha(sx, sy) == 0 || component[std::size_t(sy * w + sx)] >= 0)
                continue;
            // One glyph (or a part of one): the touching pixels with any ink.
            const int id = *glyphs;
            double fillSum = 0;
            int fillCount = 0;
            double ringSum = 0;
            int ringCount = 0;
            std::vector<bool> ringSeen(std::size_t(w * h), false);
            std::queue<QPoint> open;
            open.push({sx, sy});
            component[std::size_t(sy * w + sx)] = id;
            while (!open.empty()) {
                const QPoint p = open.front();
                open.pop();
                if (alpha(p.x(), p.y()) >= 250) {
                    fillSum += luminance(screen.pixel(base + p));
                    ++fillCount;
                }
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h)
                            continue;
                        const std::size_t at = std::size_t(q.y() * w + q.x());
                        if (alpha(q.x(), q.y()) == 0) {
                            if (!ringSeen[at]) {
                                ringSeen[at] = true;
                                ringSum += luminance(screen.pixel(base + q));
                                ++ringCount;
                            }
                        } else if (component[at] < 0) {
                            component[at] = id;
                            open.push(q);
                        }
                    }
            }
            if (fillCount < 4 || ringCount == 0)
                continue;
            ++*glyphs;
            lowest = std::min(lowest, contrast(fillSum / fillCount, ringSum / ringCount));
        }
    return lowest;
}

struct Backdrop {
    const char* name;
    QImage (*picture)();
};

struct EdgeCase {
    const char* name;
    double outline; // 0: the shadow the style None gives lyrics without an edge of their own
};

class LyricsWithoutAPanel : public ::testing::TestWithParam<std::tuple<Backdrop, EdgeCase>> {};

TEST_P(LyricsWithoutAPanel, ReadOverTheWallpaper)
{
    const auto& [backdrop, edge] = GetParam();
    PanelFixture panel;
    Wallpaper wallpaper(panel.view, backdrop.picture());
    panel.settings.setStyle(FloaterStyle::none);
    panel.settings.setOutlineWidth(edge.outline);
    const QString text = QStringLiteral("Harbour lights, wait for me");
    // The next line comes too soon for a gap: the line sung stays until 30 s.
    const LyricLines lines = linesAt({{20, text.toUtf8().constData()}, {30, "Next line"}});
    // Playing, just after the line is sung: its fill lit all along, and at rest.
    TrackInfo track = PanelFixture::song();
    track.id = QStringLiteral("spotify:track:edge"); // widths are remembered per track
    panel.play(playing, 20 + 1 + 0.075 * 27 + 0.3, LyricsState::synced(lines, false), track);
    const double k = panel.view.effectiveDevicePixelRatio();
    QImage unchanged;
    QElapsedTimer unchangedFor;
    double lowest = 0;
    int glyphs = 0;
    const QString name = QStringLiteral("none-over-%1-%2").arg(QLatin1String(backdrop.name), QLatin1String(edge.name));
    EXPECT_TRUE(panel.eventually(name, [&](const QImage& image) {
        if (image != unchanged) {
            unchanged = image;
            unchangedFor.start();
        }
        const SweepLineItem* sweep = panel.sweep();
        if (!sweep || sweep->config().text != text || sweep->run().lit.isNull() || sweep->config().look.outline != edge.outline)
            return Checks().that(false, "the line typeset");
        lowest = lowestGlyphContrast(image, *sweep, k, &glyphs);
        return Checks()
            .that(unchangedFor.elapsed() >= 300, "the panel at rest")
            .above("glyphs measured", glyphs, 15)
            .above("the lowest contrast of a glyph's fill with its surround", lowest, 4.5);
    })) << name.toStdString();
    std::cout << name.toStdString() << ": lowest contrast " << lowest << " over " << glyphs << " glyphs\n";
}

INSTANTIATE_TEST_SUITE_P(Backdrops, LyricsWithoutAPanel,
                         ::testing::Combine(::testing::Values(Backdrop{"white", [] { return plain(Qt::white); }},
                                                              Backdrop{"black", [] { return plain(Qt::black); }},
                                                              Backdrop{"busy", busy}),
                                            ::testing::Values(EdgeCase{"shadow", 0}, EdgeCase{"outline", 2})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Half sung, in a magenta outline: the fill is lit on the left and dim on the right, the outline
// the same magenta on both sides.
TEST(LyricEdge, TheSweepLightsTheFillAndNotTheOutline)
{
    PanelFixture panel;
    panel.settings.setStyle(FloaterStyle::none);
    panel.settings.setOutlineWidth(3);
    panel.settings.setOutlineColor(QStringLiteral("#ff00ff"));
    const QString text = QStringLiteral("Shine a little light across the water");
    const LyricLines lines = linesAt({{20, text.toUtf8().constData()}, {40, "Next line"}});
    // 37 characters sung from 20 to 23.775: half-way, with the views' lead.
    TrackInfo track = PanelFixture::song();
    track.id = QStringLiteral("spotify:track:edge-half-sung");
    panel.play(paused, 21.67, LyricsState::synced(lines, false), track);
    const double k = panel.view.effectiveDevicePixelRatio();
    EXPECT_TRUE(panel.eventually(QStringLiteral("edge-half-sung"), [&](const QImage& image) {
        const SweepLineItem* sweep = panel.sweep();
        if (!sweep || sweep->config().text != text || sweep->config().look.outline != 3)
            return Checks().that(false, "the line typeset");
        const QRectF points = sweep->mapRectToScene(QRectF(0, 0, sweep->width(), sweep->height()));
        const QRect line((points.topLeft() * k).toPoint(), (points.size() * k).toSize());
        const double natural = sweep->shape().natural * k;
        const QRect left(line.left(), line.top(), int(natural * 0.3), line.height());
        const QRect right(line.left() + int(natural * 0.7), line.top(), int(natural * 0.3), line.height());
        // The outline's strongest magenta on each side, and the fill's white (all three channels).
        const auto magenta = [&](QRect area) {
            int best = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    best = std::max(best, std::min(qRed(p), qBlue(p)) - qGreen(p));
                }
            return best;
        };
        const int litMagenta = magenta(left);
        const int dimMagenta = magenta(right);
        return Checks()
            // Paused, the whole line shows at 0.6: the outline reaches 0.6 of full magenta.
            .above("the outline, sung part", litMagenta, 140)
            .above("the outline, part to sing", dimMagenta, litMagenta - 8)
            .below("the outline, part to sing", dimMagenta, litMagenta + 8)
            .above("the fill, sung part", Pixels::brightest(image, left), 140)
            .below("the fill, part to sing", Pixels::brightest(image, right), 100);
    }));
}

} // namespace
