#include "GlyphRun.h"

#include "OverlayFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

bool GlyphRun::holds(const QString& otherText, double otherSize, double otherTracking, double otherHeight,
                     double otherScale) const
{
    return !image.isNull() && text == otherText && fontSize == otherSize && tracking == otherTracking
        && height == otherHeight && scale == otherScale;
}

GlyphRun GlyphRun::typeset(const QString& text, double fontSize, double tracking, double height, double scale)
{
    GlyphRun run{text, fontSize, tracking, height, scale, {}, 0, text.isRightToLeft()};
    QFont font = OverlayFont::medium(fontSize);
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

    run.natural = std::ceil(line.naturalTextWidth()) + 2;
    const double q = std::max(scale, 1.0);
    run.image = QImage(int(std::ceil(run.natural * scale)), int(std::ceil(height * scale)),
                       QImage::Format_ARGB32_Premultiplied);
    run.image.setDevicePixelRatio(scale);
    run.image.fill(Qt::transparent);

    // The baseline centres the overlay font's ascent and descent, on a whole device pixel: a line
    // that borrows taller glyphs from a fallback font (Hangul, kanji, emoji) sits where a Latin one
    // does. A right-to-left line ends at the far right of its (very wide) layout line.
    const QFontMetricsF metrics(font);
    const double baseline = std::round(((height - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent()) * q) / q;
    QPainter painter(&run.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    line.draw(&painter, QPointF(-line.naturalTextRect().left(), baseline - line.ascent()));
    return run;
}
