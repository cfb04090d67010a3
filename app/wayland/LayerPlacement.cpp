/*
 * Translates between the panel's global frame and what a layer surface works with: an output,
 * anchors, margins and positions relative to the surface itself. The functions are pure, so the
 * caller keeps the shown and pressed origins.
 */
#include "LayerPlacement.h"

#include "PanelPlacement.h"

namespace LayerPlacement {

qsizetype outputFor(QRect frame, const QList<QRect>& outputs)
{
    qsizetype best = 0;
    // Starting from 0 with a strict comparison, a frame off every output gives index 0, and so
    // does an empty list; on a tie the earlier output wins.
    qint64 bestOverlap = 0;
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const QRect overlap = outputs.at(i).intersected(frame);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (area > bestOverlap) {
            best = i;
            bestOverlap = area;
        }
    }
    return best;
}

Placement of(QRect frame, QRect output)
{
    const QRect fitting(frame.topLeft(), frame.size().boundedTo(output.size()));
    const QRect placed(PanelPlacement::keptInView(fitting, {output}), fitting.size());
    const int bottomMargin = output.y() + output.height() - (placed.y() + placed.height());
    // Only x is compared, so a panel centred at any height is anchored to the bottom alone.
    if (placed.x() == PanelPlacement::bottomCenter(placed.size(), {output}).x())
        return {bottom, QMargins(0, 0, 0, bottomMargin), placed};
    return {bottom | left, QMargins(placed.x() - output.x(), 0, 0, bottomMargin), placed};
}

QPointF pointerInDrag(QPointF onSurface, QPoint shownOrigin, QPoint pressOrigin, QPointF predicted)
{
    const QPointF fromShown = onSurface + shownOrigin;
    const QPointF fromPress = onSurface + pressOrigin;
    const auto distance = [&predicted](QPointF p) { return (p - predicted).manhattanLength(); };
    return distance(fromPress) < distance(fromShown) ? fromPress : fromShown;
}

} // namespace LayerPlacement
