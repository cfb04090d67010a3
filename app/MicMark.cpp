/*
 * Paints a small vector mark in one color and offers it as a bitmap or an icon. Both ways end in
 * draw(), which uses fixed coordinates, so each caller first scales its painter by side / 24. The
 * icon engine paints straight into a painter it is given, and goes through image() when a pixmap
 * is wanted.
 */
#include "MicMark.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace MicMark {

// The cable goes first, so the handle's end covers its start. The painter's state is saved and
// restored around both parts, so the caller gets its pen, brush and clip back.
void draw(QPainter& painter, const QColor& color, double cableAlpha, double cableWidth)
{
    QPainterPath cable(QPointF(4.85, 20.1));
    cable.cubicTo(QPointF(5.2, 22.7), QPointF(8.6, 23.4), QPointF(11.2, 21.8));
    cable.cubicTo(QPointF(13.4, 20.4), QPointF(15.6, 20.3), QPointF(17.6, 21.7));
    painter.save();
    QColor cableColor = color;
    // Multiplied, so a translucent color stays in proportion: alpha 0.5 with cableAlpha 0.75 gives
    // 0.375.
    cableColor.setAlphaF(color.alphaF() * cableAlpha);
    QPen pen(cableColor, cableWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(cable);
    painter.restore();

    // The gap is everything outside the big rectangle minus the band, by the even-odd rule.
    QPainterPath clip;
    clip.setFillRule(Qt::OddEvenFill);
    clip.addRect(-50, -50, 124, 124);
    // The band lies between y = x - 1.21 and y = x - 3.19, about 1.4 units across. A point in it
    // is inside both shapes, an even count, so nothing is painted there.
    clip.addPolygon(QPolygonF({QPointF(-10, -11.21), QPointF(40, 38.79), QPointF(40, 36.81), QPointF(-10, -13.19)}));
    clip.closeSubpath();

    painter.save();
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(10, 3, 11, 11));
    painter.drawPolygon(QPolygonF({QPointF(10.83, 10.2), QPointF(4.04, 18.26), QPointF(5.74, 19.96), QPointF(13.8, 13.17)}), Qt::WindingFill);
    painter.drawEllipse(QRectF(3.69, 17.91, 2.4, 2.4));
    painter.restore();
}

QImage image(int side, double devicePixelRatio, const QColor& color)
{
    // Side 22 at ratio 1.5 gives 33 pixels; the lower bound keeps a zero side from making a null
    // image.
    const int pixels = qMax(1, qRound(side * devicePixelRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With the ratio set on the image, the painter works in device-independent units, so the scale
    // comes from side and not from pixels.
    painter.scale(double(side) / 24, double(side) / 24);
    draw(painter, color, 0.75, 1.4);
    return image;
}

namespace {

class MarkEngine final : public QIconEngine {
public:
    explicit MarkEngine(QColor color) : m_color(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const int side = qMin(rect.width(), rect.height());
        // Centers the square mark in an oblong rect: 32 × 24 gives side 24 and a shift of 4 to the
        // right.
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 24.0, side / 24.0);
        draw(*painter, m_color, 0.75, 1.4);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        return QPixmap::fromImage(image(qMin(size.width(), size.height()), scale, m_color));
    }

    QIconEngine* clone() const override { return new MarkEngine(m_color); }

private:
    QColor m_color;
};

} // namespace

QIcon icon(const QColor& color)
{
    // QIcon takes ownership of the engine.
    return QIcon(new MarkEngine(color));
}

} // namespace MicMark
