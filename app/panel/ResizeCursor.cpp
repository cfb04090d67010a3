/*
 * Maps a resize cursor to Qt's shapes; shape() answers only for two-way cursors and leaves the
 * choice of axis to twoWayShape().
 */
#include "ResizeCursor.h"

std::optional<Qt::CursorShape> ResizeCursor::shape() const
{
    if (directions != Directions::both)
        return std::nullopt;
    return twoWayShape();
}

Qt::CursorShape ResizeCursor::twoWayShape() const
{
    switch (position) {
    case Position::left:
    case Position::right:
        return Qt::SizeHorCursor;
    case Position::top:
    case Position::bottom:
        return Qt::SizeVerCursor;
    case Position::topLeft:
    case Position::bottomRight:
        return Qt::SizeFDiagCursor; // the "\" diagonal
    case Position::topRight:
    case Position::bottomLeft:
        return Qt::SizeBDiagCursor; // the "/" diagonal
    }
    // Reached only by a position outside the enumerators.
    return Qt::SizeVerCursor;
}
