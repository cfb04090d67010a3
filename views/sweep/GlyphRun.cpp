#include "GlyphRun.h"

#include "OverlayFont.h"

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
    GlyphRun run{text, fontSize, tracking, height, scale, {}, 0};
    QFont font = OverlayFont::medium(fontSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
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

    // The baseline centres the run's ascent and descent, on a whole device pixel.
    const double baseline = std::round(((height - (line.ascent() + line.descent())) / 2 + line.ascent()) * q) / q;
    QPainter painter(&run.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    line.draw(&painter, QPointF(0, baseline - line.ascent()));
    return run;
}
