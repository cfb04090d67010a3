#include "GlyphRun.h"

#include "GaussianBlur.h"
#include "OverlayFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The shadow is denser than a plain blur of thin strokes would be, so it still darkens what lies
// right beside each glyph on a white wallpaper.
constexpr double shadowGain = 3;

QImage blankImage(QSize pixels, double scale)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// The glyphs of `glyphs` (an image of them in any colour) in `color`, grown by `width` points on
// every side: the glyphs stamped at every whole device pixel within that distance. Stamping the
// typeset glyphs costs far less than stroking their outlines as paths, and takes the fallback
// fonts' glyphs (emoji included) as they are drawn.
QImage grownGlyphs(const QImage& glyphs, double width, const QColor& color)
{
    QImage tinted = glyphs;
    tinted.setDevicePixelRatio(1);
    {
        QPainter tint(&tinted);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(tinted.rect(), color);
    }
    QImage grown = blankImage(glyphs.size(), 1);
    QPainter stamp(&grown);
    const double radius = width * glyphs.devicePixelRatio();
    const int reach = int(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= radius * radius + 0.5)
                stamp.drawImage(QPoint(dx, dy), tinted);
    stamp.end();
    grown.setDevicePixelRatio(glyphs.devicePixelRatio());
    return grown;
}

// The shadow: the glyphs (with their outline) grown a little, blurred, darkened and moved down.
QImage shadowOf(const QImage& glyphs, const LyricLook& look, double fontSize)
{
    const ShadowShape shape = ShadowShape::at(fontSize);
    const double scale = glyphs.devicePixelRatio();
    QImage silhouette = blankImage(glyphs.size(), 1);
    {
        QPainter shadow(&silhouette);
        QImage grown = grownGlyphs(glyphs, std::max(look.outline, shape.spread), Qt::black);
        grown.setDevicePixelRatio(1); // drawn in device pixels, as the silhouette is
        shadow.drawImage(QPointF(0, shape.offset * scale), grown);
    }
    QImage blurred = Artwork::gaussianBlur(silhouette, shape.blur * scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < blurred.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(blurred.scanLine(y));
        for (int x = 0; x < blurred.width(); ++x)
            row[x] = qRgba(0, 0, 0, std::min(255, int(std::lround(qAlpha(row[x]) * shadowGain))));
    }
    blurred.setDevicePixelRatio(scale);
    return blurred;
}

} // namespace

bool GlyphRun::holds(const QString& otherText, double otherSize, double otherTracking, double otherHeight, double otherScale,
                     const LyricLook& otherLook) const
{
    return !lit.isNull() && text == otherText && fontSize == otherSize && tracking == otherTracking && height == otherHeight
        && scale == otherScale && look == otherLook;
}

GlyphRun GlyphRun::typeset(const QString& text, double fontSize, double tracking, double height, double scale, const LyricLook& look)
{
    GlyphRun run{text, fontSize, tracking, height, scale, look, {}, {}, {}, 0, 0, 0, text.isRightToLeft()};
    QFont font = OverlayFont::of(look.face, fontSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(run.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    if (!line.isValid())
        return run;

    const double q = std::max(scale, 1.0);
    run.reach = look.reach(fontSize);
    run.rise = std::ceil(run.reach * q) / q;
    run.natural = std::ceil(line.naturalTextWidth()) + 2 + 2 * run.reach;
    const QSize pixels(int(std::ceil(run.natural * scale)), int(std::ceil((height + 2 * run.rise) * scale)));

    // The baseline centres the face's own ascent and descent, on a whole device pixel: a line
    // that borrows taller glyphs from a fallback font (Hangul, kanji, emoji) sits where a Latin one
    // does. A right-to-left line ends at the far right of its (very wide) layout line.
    const QFontMetricsF metrics(font);
    const double baseline = std::round((run.rise + (height - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent()) * q) / q;
    const QPointF origin(run.reach - line.naturalTextRect().left(), baseline - line.ascent());
    const auto glyphsIn = [&](const QColor& color) {
        QImage image = blankImage(pixels, scale);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setPen(color);
        line.draw(&painter, origin);
        return image;
    };
    run.lit = glyphsIn(look.sung);
    if (look.unsung != look.sung)
        run.dim = glyphsIn(look.unsung);
    if (look.outline > 0 || look.shadow) {
        run.back = blankImage(pixels, scale);
        QPainter painter(&run.back);
        if (look.shadow)
            painter.drawImage(QPointF(0, 0), shadowOf(run.lit, look, fontSize));
        if (look.outline > 0)
            painter.drawImage(QPointF(0, 0), grownGlyphs(run.lit, look.outline, look.outlineColor));
    }
    return run;
}
