#pragma once

#include <QList>
#include <QMargins>
#include <QPointF>
#include <QRect>

// Where a layer surface goes: a layer-shell client cannot set its position, only the output it is
// on, the edges of that output it is anchored to and its distances from them (the margins). The
// panel's frame is kept in the same global coordinates as on X11 (y down, the outputs' logical
// geometries); these rules turn it into anchors and margins and back.
namespace LayerPlacement {

// The edges of zwlr_layer_surface_v1.anchor, with the protocol's values.
enum Anchor : unsigned { top = 1, bottom = 2, left = 4, right = 8 };

struct Placement {
    unsigned anchors = 0;
    QMargins margins;
    QRect frame; // where the compositor shows the surface

    bool operator==(const Placement&) const = default;
};

// The output the frame belongs to: the one it overlaps most, else the first (the primary).
qsizetype outputFor(QRect frame, const QList<QRect>& outputs);

// The panel at `frame` on `output`. The frame is first cut to the output's size and moved inside
// the output as a screen change moves it (PanelPlacement::keptInView: the least it must; to the
// bottom centre when it misses the output), so no margin is negative or reaches beyond the output,
// which a compositor may answer by closing the surface. A frame centred as the bottom-centre
// place is (PanelPlacement::bottomCenter) is anchored to the bottom edge alone, so the compositor
// keeps it centred; any other is anchored bottom and left.
Placement of(QRect frame, QRect output);

// Where the pointer is, in global coordinates, while a press on the surface drags it: compositors
// give its position on the surface either from where the surface is shown now or, as Sway does
// until the release, from where it was at the press. Of the two readings the one nearer where the
// pointer was heading (its last place plus its last step) is taken: the two differ by all the
// surface has moved since the press, the pointer's course by far less from one event to the next.
QPointF pointerInDrag(QPointF onSurface, QPoint shownOrigin, QPoint pressOrigin, QPointF predicted);

} // namespace LayerPlacement
