#include "SliceSlots.h"

#include <algorithm>
#include <cmath>

double sliceCellWidth(double natural)
{
    return std::max(SliceSlots::cellWidth, natural / double(SliceSlots::cellLimit));
}

void placeSlices(const AlphaSlices& slices, double natural, double shift, SliceSlots& out)
{
    const double cell = sliceCellWidth(natural);
    const std::size_t cells = std::clamp<std::size_t>(std::size_t(std::ceil(natural / cell)), 1, SliceSlots::cellLimit);
    const std::size_t fixed = cells * SliceSlots::piecesPerCell;
    std::fill_n(out.pieces.begin(), fixed, AlphaSlice{});
    std::array<std::size_t, SliceSlots::cellLimit> used{};
    std::size_t next = fixed; // the ramp's slices, then pieces that find their cell full
    const auto append = [&](const AlphaSlice& piece) {
        if (next < SliceSlots::capacity)
            out.pieces[next++] = piece;
    };
    // The grid is the line's: it moves with the line as it scrolls. Its last cell takes the rest.
    const auto cellEnd = [&](std::size_t c, double limit) { return c + 1 < cells ? std::min(limit, shift + double(c + 1) * cell) : limit; };
    for (std::size_t i = 0; i < slices.count; ++i) {
        const AlphaSlice& slice = slices.slices[i];
        if (!slice.steady) {
            append(slice);
            continue;
        }
        for (double x0 = slice.x0; x0 < slice.x1;) {
            std::size_t c = std::min(std::size_t(std::max(std::floor((x0 - shift) / cell), 0.0)), cells - 1);
            double x1 = cellEnd(c, slice.x1);
            if (!(x1 > x0)) // x0 is on the cell's right edge, as rounding has it
                x1 = cellEnd(++c, slice.x1);
            AlphaSlice piece = slice;
            piece.x0 = x0;
            piece.x1 = x1;
            if (used[c] < SliceSlots::piecesPerCell)
                out.pieces[c * SliceSlots::piecesPerCell + used[c]++] = piece;
            else
                append(piece);
            x0 = x1;
        }
    }
    out.count = next;
}
