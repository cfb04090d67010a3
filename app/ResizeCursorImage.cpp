/*
 * Draws the resize cursor whose single arrow points one way, and picks between it and Qt's own
 * shapes. The position gives a unit vector, which is reversed for an inward cursor. That vector
 * fixes every point of the arrow's path, painted in white and then in black.
 */
#include "ResizeCursorImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace ResizeCursorImage {

namespace {

// The direction away from the panel at the cursor's position, as a unit vector (y down).
QPointF outward(ResizeCursor::Position position)
{
    using Position = ResizeCursor::Position;
    // One over the square root of two, so a diagonal vector has length 1 and its arrow is as long
    // as a straight one.
    constexpr double diagonal = 0.70710678118654752;
    switch (position) {
    case Position::left: return {-1, 0};
    case Position::right: return {1, 0};
    case Position::top: return {0, -1};
    case Position::bottom: return {0, 1};
    case Position::topLeft: return {-diagonal, -diagonal};
    case Position::topRight: return {diagonal, -diagonal};
    case Position::bottomLeft: return {-diagonal, diagonal};
    case Position::bottomRight: return {diagonal, diagonal};
    }
    return {0, 1};
}

QPainterPath arrow(QPointF direction)
{
    // For direction (1, 0) the shaft starts at (6, 16) and stops at (23, 16), short of the tip at
    // (27, 16), so its round end stays inside the head, whose back corners are (21, 21) and (21,
    // 11).
    const QPointF centre(16, 16);
    const QPointF across(-direction.y(), direction.x());
    const QPointF tip = centre + 11 * direction;
    const QPointF tail = centre - 10 * direction;
    QPainterPath path;
    path.moveTo(tail);
    path.lineTo(tip - 4 * direction);
    path.moveTo(tip);
    path.lineTo(tip - 6 * direction + 5 * across);
    path.lineTo(tip - 6 * direction - 5 * across);
    path.closeSubpath();
    return path;
}

} // namespace

QImage oneWay(const ResizeCursor& cursor)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPointF away = outward(cursor.position);
    const QPainterPath path = arrow(cursor.directions == ResizeCursor::Directions::inward ? -away : away);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // White goes first: the thinner black pen on the same path leaves a rim one pixel wide.
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::black);
    painter.drawPath(path);
    return image;
}

QCursor cursor(const ResizeCursor& cursor)
{
    if (const std::optional<Qt::CursorShape> shape = cursor.shape())
        return QCursor(*shape);
    // The hot spot is the image's centre, where the path is centred too.
    return QCursor(QPixmap::fromImage(oneWay(cursor)), 16, 16);
}

} // namespace ResizeCursorImage
