#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the panel goes, in global coordinates (y down). Screens come in as their available areas
// (without panels and docks), the primary screen's first, so these rules need no display.
namespace PanelPlacement {

inline constexpr int bottomDistance = 70;
// Assumed when no screen is known at all.
inline constexpr QRect fallbackArea(0, 0, 1440, 900);

// The top-left corner that centres a panel of `size` horizontally on the primary screen's
// available area, with its bottom edge `bottomDistance` above that area's bottom. A half pixel of
// centring goes to the left.
QPoint bottomCenter(QSize size, const QList<QRect>& availableAreas);

// The saved origin while a panel of `size` there still meets one of the screens, else the
// bottom-centre position, so a panel saved on a display that is gone comes back in view.
QPoint initialOrigin(std::optional<QPoint> saved, QSize size, const QList<QRect>& availableAreas);

// Where the panel goes when the screens change under it (a monitor unplugged, a resolution
// changed): a frame that meets no screen any more goes to the bottom centre at once; one that
// only partly fits the screen it overlaps most moves the least it must to lie inside it (its
// top-left corner stays in view when the panel is larger than the screen); one that fits stays.
QPoint keptInView(QRect frame, const QList<QRect>& availableAreas);

} // namespace PanelPlacement
