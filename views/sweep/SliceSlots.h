#pragma once

#include "AlphaSlices.h"

#include <array>
#include <cstddef>

// Which scene-graph node draws which piece of the line. The renderer repaints what changed from
// one frame to the next, so a piece should keep its node, place and alpha for as long as it can:
// the stretches of one alpha are cut on a fixed grid along the line, and each grid cell has nodes
// of its own. As the highlight moves only the cells at its ramp change, and the ramp's slices,
// which come after the cells; a line that scrolls moves every piece, as it must.
struct SliceSlots {
    static constexpr double cellWidth = 32; // points; wider on very long lines
    static constexpr std::size_t cellLimit = 48;
    static constexpr std::size_t piecesPerCell = 3; // a lit piece, a dim piece and a fade's end
    static constexpr std::size_t capacity = cellLimit * piecesPerCell + AlphaSlices::capacity;

    // Pieces that draw nothing have x1 <= x0.
    std::array<AlphaSlice, capacity> pieces;
    std::size_t count = 0;
};

// The width of the grid's cells for a line `natural` points wide.
double sliceCellWidth(double natural);

// Places `slices` of a line `natural` points wide, scrolled by `shift`, into `out`. Allocates nothing.
void placeSlices(const AlphaSlices& slices, double natural, double shift, SliceSlots& out);
