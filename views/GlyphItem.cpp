/*
 * Builds a symbol's outline when its name changes and keeps it in unit coordinates; painting only
 * moves, scales and fills it. Size and symbol changes go through reshape, which updates the
 * implicit size and asks for a repaint, while a colour change repaints alone.
 */
#include "GlyphItem.h"

#include <QPainter>


namespace {

QPainterPath triangle(QPointF a, QPointF b, QPointF c)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

// A bar of the given thickness from `a` to `b`, with round ends.
QPainterPath stroke(QPointF a, QPointF b, double thickness)
{
    QPainterPath line;
    line.moveTo(a);
    line.lineTo(b);
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

} // namespace

GlyphItem::GlyphItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void GlyphItem::setSymbol(const QString& symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    // The outline is replaced before reshape measures it, and the signal comes last so that
    // handlers read the new implicit size.
    m_shape = shape(symbol);
    reshape();
    emit symbolChanged();
}

void GlyphItem::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void GlyphItem::setSize(double size)
{
    if (m_size == size)
        return;
    m_size = size;
    reshape();
    emit sizeChanged();
}

void GlyphItem::reshape()
{
    const QRectF bounds = m_shape.boundingRect();
    // For forward.fill the bounds are 1.24 by 0.68, so size 13 gives about 16.1 by 8.8; an unknown
    // symbol's empty path gives 0 by 0.
    setImplicitSize(bounds.width() * m_size, bounds.height() * m_size);
    update();
}

QPainterPath GlyphItem::shape(const QString& symbol)
{
    QPainterPath path;
    // The bars of xmark cross; winding fill keeps the crossing solid where Qt's default odd-even
    // rule would leave a hole.
    path.setFillRule(Qt::WindingFill);
    if (symbol == QLatin1String("play.fill")) {
        path.addPath(triangle({-0.36, -0.45}, {0.42, 0}, {-0.36, 0.45}));
    } else if (symbol == QLatin1String("pause.fill")) {
        path.addRoundedRect(QRectF(-0.34, -0.43, 0.24, 0.86), 0.05, 0.05);
        path.addRoundedRect(QRectF(0.10, -0.43, 0.24, 0.86), 0.05, 0.05);
    } else if (symbol == QLatin1String("forward.fill")) {
        path.addPath(triangle({-0.62, -0.34}, {0, 0}, {-0.62, 0.34}));
        path.addPath(triangle({0, -0.34}, {0.62, 0}, {0, 0.34}));
    } else if (symbol == QLatin1String("backward.fill")) {
        path.addPath(triangle({0.62, -0.34}, {0, 0}, {0.62, 0.34}));
        path.addPath(triangle({0, -0.34}, {-0.62, 0}, {0, 0.34}));
    } else if (symbol == QLatin1String("xmark")) {
        path.addPath(stroke({-0.36, -0.36}, {0.36, 0.36}, 0.15));
        path.addPath(stroke({0.36, -0.36}, {-0.36, 0.36}, 0.15));
    } else if (symbol == QLatin1String("music.note")) {
        path.addEllipse(QPointF(-0.14, 0.3), 0.2, 0.15);
        path.addPath(stroke({0.04, 0.3}, {0.04, -0.42}, 0.09));
        path.addPath(stroke({0.04, -0.42}, {0.32, -0.28}, 0.1));
    }
    // Merges overlapping pieces, such as the note's head and stem, into one outline.
    return path.simplified();
}

void GlyphItem::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // Moving comes before scaling, or the offset to the item's centre would be multiplied by
    // m_size too.
    painter->translate(width() / 2, height() / 2);
    painter->scale(m_size, m_size);
    painter->fillPath(m_shape, m_color);
}
