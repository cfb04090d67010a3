#include "ResizeEdges.h"

#include <utility>

namespace {

// Half a pixel to spare, so a size that rounding left a hair off its limit still counts as at it.
constexpr double limitTolerance = 0.5;

using Position = ResizeCursor::Position;

constexpr std::pair<ResizeEdges, Position> positions[] = {
    {ResizeEdges::left, Position::left},
    {ResizeEdges::right, Position::right},
    {ResizeEdges::top, Position::top},
    {ResizeEdges::bottom, Position::bottom},
    {ResizeEdges::left | ResizeEdges::top, Position::topLeft},
    {ResizeEdges::right | ResizeEdges::top, Position::topRight},
    {ResizeEdges::left | ResizeEdges::bottom, Position::bottomLeft},
    {ResizeEdges::right | ResizeEdges::bottom, Position::bottomRight},
};

} // namespace

ResizeCursor ResizeEdges::cursor(QSizeF size, QSizeF minimum, QSizeF maximum) const
{
    ResizeCursor cursor;
    for (const auto& [edges, position] : positions) {
        if (edges == *this)
            cursor.position = position;
    }

    // A corner can still shrink while either of its dimensions can.
    const bool canShrink = (horizontal() && size.width() > minimum.width() + limitTolerance)
                           || (vertical() && size.height() > minimum.height() + limitTolerance);
    const bool canGrow = (horizontal() && size.width() < maximum.width() - limitTolerance)
                         || (vertical() && size.height() < maximum.height() - limitTolerance);
    if (!canShrink)
        cursor.directions = ResizeCursor::Directions::outward;
    else if (!canGrow)
        cursor.directions = ResizeCursor::Directions::inward;
    else
        cursor.directions = ResizeCursor::Directions::both;
    return cursor;
}
