#include "ResizeDrag.h"

#include <algorithm>

QRect ResizeDrag::frameAt(QPointF pointer) const
{
    const QPointF delta = pointer - pointer0;

    double width = frame0.width();
    if (edges.contains(ResizeEdges::right))
        width += delta.x();
    if (edges.contains(ResizeEdges::left))
        width -= delta.x();
    double height = frame0.height();
    if (edges.contains(ResizeEdges::bottom))
        height += delta.y();
    if (edges.contains(ResizeEdges::top))
        height -= delta.y();

    width = std::min(std::max(width, minimum.width()), maximum.width());
    height = std::min(std::max(height, minimum.height()), maximum.height());

    // QRectF's right and bottom are the exclusive far edges (x + width), unlike QRect's.
    const double x = edges.contains(ResizeEdges::left) ? frame0.right() - width : frame0.left();
    const double y = edges.contains(ResizeEdges::top) ? frame0.bottom() - height : frame0.top();
    return QRectF(x, y, width, height).toAlignedRect();
}

QRect ResizeDrag::movedFrameAt(QPointF pointer) const
{
    // Rounded, not widened: a move never changes the size.
    return QRect((frame0.topLeft() + pointer - pointer0).toPoint(), frame0.size().toSize());
}
