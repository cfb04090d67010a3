#pragma once

#include <Qt>

#include <optional>

// The resize cursor shown over a panel edge or corner: where its arrows point, and which ways.
// The arrows show only where the panel can still go, so a user at a size limit sees it before
// dragging.
struct ResizeCursor {
    enum class Position { left, right, top, bottom, topLeft, topRight, bottomLeft, bottomRight };

    // Outward points away from the panel (it grows), inward into it (it shrinks).
    enum class Directions { outward, inward, both };

    Position position = Position::bottom;
    Directions directions = Directions::both;

    // Qt's shape for exactly this cursor. Qt's resize shapes all point both ways, so a one-way
    // cursor (at the minimum or maximum size) has none and must be drawn as a pixmap cursor.
    std::optional<Qt::CursorShape> shape() const;

    // The two-way Qt shape on the same axis or diagonal, for where a drawn cursor is not available.
    Qt::CursorShape twoWayShape() const;

    friend bool operator==(const ResizeCursor&, const ResizeCursor&) = default;
};
