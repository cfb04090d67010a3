#include "GlyphRun.h"

#include "GaussianBlur.h"
#include "OverlayFont.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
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

// The outlines of every glyph of the line drawn at `origin`, fallback fonts' glyphs included
// (colour glyphs, such as emoji, have none).
QPainterPath glyphOutlines(const QTextLine& line, QPointF origin)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
            path.addPath(font.pathForGlyph(indexes[i]).translated(positions[i] + origin));
    }
    return path;
}

// The glyphs grown by `width` on every side.
QPainterPath grown(const QPainterPath& glyphs, double width)
{
    if (width <= 0)
        return glyphs;
    QPainterPathStroker stroker;
    stroker.setWidth(2 * width);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath path = stroker.createStroke(glyphs);
    path.setFillRule(Qt::WindingFill);
    path.addPath(glyphs);
    return path;
}

// The shadow: the glyphs (with their outline) grown a little, blurred, darkened and moved down.
void paintShadow(QPainter& painter, const QPainterPath& glyphs, const LyricLook& look, double fontSize, QSize pixels, double scale)
{
    const ShadowShape shape = ShadowShape::at(fontSize);
    QImage silhouette = blankImage(pixels, scale);
    {
        QPainter shadow(&silhouette);
        shadow.setRenderHint(QPainter::Antialiasing);
        shadow.translate(0, shape.offset);
        shadow.fillPath(grown(glyphs, std::max(look.outline, shape.spread)), Qt::black);
    }
    QImage blurred = Artwork::gaussianBlur(silhouette, shape.blur * scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < blurred.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(blurred.scanLine(y));
        for (int x = 0; x < blurred.width(); ++x)
            row[x] = qRgba(0, 0, 0, std::min(255, int(std::lround(qAlpha(row[x]) * shadowGain))));
    }
    blurred.setDevicePixelRatio(scale);
    painter.drawImage(QPointF(0, 0), blurred);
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
        const QPainterPath glyphs = glyphOutlines(line, origin);
        run.back = blankImage(pixels, scale);
        QPainter painter(&run.back);
        painter.setRenderHint(QPainter::Antialiasing);
        if (look.shadow)
            paintShadow(painter, glyphs, look, fontSize, pixels, scale);
        if (look.outline > 0)
            painter.fillPath(grown(glyphs, look.outline), look.outlineColor);
    }
    return run;
}
