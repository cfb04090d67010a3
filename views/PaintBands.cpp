#include "PaintBands.h"

#include <QPainter>

#include <algorithm>

namespace {

// An antialiased edge makes up to three spans a row: 24 rows stay below a hundred.
constexpr double bandRows = 24;

} // namespace

void paintInBands(QPainter& painter, const QRectF& area, const std::function<void()>& paint)
{
    const double rowsPerUnit = painter.deviceTransform().m22();
    const double band = rowsPerUnit > 0 ? bandRows / rowsPerUnit : area.height();
    for (double top = area.top(); top < area.bottom(); top += band) {
        painter.save();
        painter.setClipRect(QRectF(area.left(), top, area.width(), std::min(band, area.bottom() - top)), Qt::IntersectClip);
        paint();
        painter.restore();
    }
}
