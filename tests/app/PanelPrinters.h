/*
 * Gives gtest PrintTo overloads that turn geometry, edge sets and cursors into short text for
 * failure messages. gtest finds them by argument-dependent lookup, so they sit in the global
 * namespace beside the types, and a test has to include them before it compares such values.
 */
#pragma once

#include "ResizeCursor.h"
#include "ResizeEdges.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <ostream>
#include <utility>

// Readable gtest output for the panel's values.

inline void PrintTo(ResizeEdges edges, std::ostream* os)
{
    if (edges.isEmpty()) {
        *os << "none";
        return;
    }
    // Empty before the first name and a plus after it, so left and top together print as left+top.
    const char* separator = "";
    for (const auto& [edge, name] : {std::pair{ResizeEdges::left, "left"}, std::pair{ResizeEdges::right, "right"},
                                     std::pair{ResizeEdges::top, "top"}, std::pair{ResizeEdges::bottom, "bottom"}}) {
        if (edges.contains(edge)) {
            *os << separator << name;
            separator = "+";
        }
    }
}

inline void PrintTo(const ResizeCursor& cursor, std::ostream* os)
{
    // Both tables are indexed by the enum's integer value, so their order must follow the
    // enumerators, and a new enumerator needs an entry here.
    static const char* const positions[] = {"left", "right", "top", "bottom", "topLeft", "topRight", "bottomLeft", "bottomRight"};
    static const char* const directions[] = {"outward", "inward", "both"};
    *os << positions[int(cursor.position)] << ' ' << directions[int(cursor.directions)];
}

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QPointF& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QSizeF& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
