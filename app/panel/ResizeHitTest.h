#pragma once

#include "ResizeEdges.h"
#include "OverlaySettings.h"

#include <QPointF>
#include <QSizeF>

// Which panel edges a press would drag. The panel has no title bar or resize border, so the
// outer pixels of its content act as the border: corners reach further along both sides than a
// plain edge band is deep, which makes them easy to hit.
namespace ResizeHitTest {

inline constexpr double cornerZone = 18; // along each of a corner's two sides
inline constexpr double edgeBand = 7;

// The edges at `point` in window coordinates (y down) of a panel of `size`, narrowed to what
// `mode` lets the user drag. A point outside the panel is no edge. Every boundary is exclusive:
// x = 7 is not on the left edge, x = 6.9 is.
ResizeEdges edgesAt(QPointF point, QSizeF size, ResizeMode mode);

// `edges` narrowed to the ones `mode` allows: `width` keeps left and right, `height` top and
// bottom, `locked` none.
ResizeEdges allowed(ResizeEdges edges, ResizeMode mode);

} // namespace ResizeHitTest
