#pragma once

#include "ResizeEdges.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

// One edge drag (or move) of the panel, from the press to the release, in global coordinates (y down). The
// press records where everything started; each pointer move then asks for the frame to show.
// Working from the start rather than from the previous step keeps a drag that went past a limit
// and came back in step with the pointer.
struct ResizeDrag {
    QRectF frame0;    // the panel frame at the press
    QPointF pointer0; // the pointer at the press
    ResizeEdges edges;
    QSizeF minimum;
    QSizeF maximum;

    // The dragged edges follow the pointer and the opposite edges stay where they were. Each
    // dimension is raised to its minimum, then lowered to its maximum. The frame is the smallest
    // whole-pixel rectangle that holds the exact one.
    QRect frameAt(QPointF pointer) const;

    // For a move instead: the whole frame follows the pointer, at the same size, to the nearest
    // whole pixel.
    QRect movedFrameAt(QPointF pointer) const;
};
