/*
 * Computes panel positions from rectangles alone. Both the start-up rule and the screen-change
 * rule fall back on bottomCenter() when the panel meets no screen.
 */
#include "PanelPlacement.h"

#include <algorithm>
#include <cmath>

namespace PanelPlacement {

QPoint bottomCenter(QSize size, const QList<QRect>& availableAreas)
{
    const QRect area = availableAreas.isEmpty() ? fallbackArea : availableAreas.first();
    // Floor also rounds left when the panel is wider than the area: 1440 - 1441 gives -0.5 and so
    // -1, where integer division would give 0.
    const int x = area.x() + int(std::floor((area.width() - size.width()) / 2.0));
    // QRect::bottom() is the last row inside; the area ends one row below it.
    const int y = area.y() + area.height() - bottomDistance - size.height();
    return {x, y};
}

QPoint initialOrigin(std::optional<QPoint> saved, QSize size, const QList<QRect>& availableAreas)
{
    if (saved) {
        const QRect frame(*saved, size);
        const bool onAScreen = std::any_of(availableAreas.cbegin(), availableAreas.cend(),
                                           [&](const QRect& area) { return area.intersects(frame); });
        if (onAScreen)
            return *saved;
    }
    return bottomCenter(size, availableAreas);
}

QPoint keptInView(QRect frame, const QList<QRect>& availableAreas)
{
    const QRect* home = nullptr;
    qint64 homeOverlap = 0;
    for (const QRect& area : availableAreas) {
        const QRect overlap = area.intersected(frame);
        const qint64 size = qint64(overlap.width()) * overlap.height();
        // The strict comparison ignores screens without overlap and lets the earlier screen win a
        // tie.
        if (size > homeOverlap) {
            home = &area;
            homeOverlap = size;
        }
    }
    if (!home)
        return bottomCenter(frame.size(), availableAreas);
    // QRect's right() and bottom() are the last pixels inside.
    const int x = std::max(std::min(frame.x(), home->x() + home->width() - frame.width()), home->x());
    // The maximum comes last so the top wins when the panel is too tall. On an area from 0 to 900,
    // a 92-high frame at 850 moves to 808.
    const int y = std::max(std::min(frame.y(), home->y() + home->height() - frame.height()), home->y());
    return {x, y};
}

} // namespace PanelPlacement

