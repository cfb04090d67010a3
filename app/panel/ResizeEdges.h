#pragma once

#include "ResizeCursor.h"

#include <QSizeF>

#include <cstdint>

// The panel edges under the pointer, as bit flags: none, one edge, or a corner, which is the union
// of its two edges (left + top is 5, right + top 6, left + bottom 9, right + bottom 10).
class ResizeEdges {
public:
    enum Edge : std::uint8_t { left = 1, right = 2, top = 4, bottom = 8 };

    constexpr ResizeEdges() = default;
    constexpr ResizeEdges(Edge edge) : m_bits(edge) {}

    // Bits other than the four edges' are dropped.
    static constexpr ResizeEdges fromBits(int bits)
    {
        ResizeEdges edges;
        edges.m_bits = std::uint8_t(bits & 0xF);
        return edges;
    }

    constexpr int bits() const { return m_bits; }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr bool contains(Edge edge) const { return (m_bits & edge) != 0; }
    // Whether dragging these edges changes the width, or the height.
    constexpr bool horizontal() const { return contains(left) || contains(right); }
    constexpr bool vertical() const { return contains(top) || contains(bottom); }

    // The cursor for these edges on a panel of `size` that may range from `minimum` to `maximum`.
    // Sizes within half a pixel of a limit count as at the limit. A set that is no edge and no
    // corner, the empty set included, shows at the bottom position.
    ResizeCursor cursor(QSizeF size, QSizeF minimum, QSizeF maximum) const;

    friend constexpr ResizeEdges operator|(ResizeEdges a, ResizeEdges b) { return fromBits(a.m_bits | b.m_bits); }
    friend constexpr ResizeEdges operator&(ResizeEdges a, ResizeEdges b) { return fromBits(a.m_bits & b.m_bits); }
    // Without these two, `left | top` would be the built-in integer operation.
    friend constexpr ResizeEdges operator|(Edge a, Edge b) { return ResizeEdges(a) | ResizeEdges(b); }
    friend constexpr ResizeEdges operator&(Edge a, Edge b) { return ResizeEdges(a) & ResizeEdges(b); }
    friend constexpr bool operator==(ResizeEdges, ResizeEdges) = default;

private:
    std::uint8_t m_bits = 0;
};
