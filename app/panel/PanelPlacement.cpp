#include "PanelPlacement.h"

#include <algorithm>
#include <cmath>

namespace PanelPlacement {

QPoint bottomCenter(QSize size, const QList<QRect>& availableAreas)
{
    const QRect area = availableAreas.isEmpty() ? fallbackArea : availableAreas.first();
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

} // namespace PanelPlacement

