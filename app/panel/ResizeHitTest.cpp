/*
 * Finds which panel edges a point would drag, in panel coordinates. The position is judged first,
 * corners before edges, and the resize mode then removes the edges it does not permit.
 */
#include "ResizeHitTest.h"

namespace ResizeHitTest {
namespace {

ResizeEdges unmaskedEdgesAt(QPointF point, QSizeF size)
{
    const double x = point.x();
    const double y = point.y();
    const double w = size.width();
    const double h = size.height();
    if (x < 0 || y < 0 || x > w || y > h)
        return {};

    // Where the top and bottom zones overlap, on a panel lower than two of them, the bottom wins.
    const bool nearBottom = y > h - cornerZone;
    const bool nearTopOrBottom = y < cornerZone || nearBottom;
    // Left is tested before right, so it wins where the two corner zones overlap on a narrow
    // panel.
    if (x < cornerZone && nearTopOrBottom)
        return nearBottom ? ResizeEdges::left | ResizeEdges::bottom : ResizeEdges::left | ResizeEdges::top;
    if (x > w - cornerZone && nearTopOrBottom)
        return nearBottom ? ResizeEdges::right | ResizeEdges::bottom : ResizeEdges::right | ResizeEdges::top;

    if (x < edgeBand)
        return ResizeEdges::left;
    if (x > w - edgeBand)
        return ResizeEdges::right;
    // Bottom goes before top here too, matching the corners on a very low panel.
    if (y > h - edgeBand)
        return ResizeEdges::bottom;
    if (y < edgeBand)
        return ResizeEdges::top;
    return {};
}

} // namespace

ResizeEdges allowed(ResizeEdges edges, ResizeMode mode)
{
    switch (mode) {
    case ResizeMode::both:
        return edges;
    case ResizeMode::width:
        // Masking turns a corner into its remaining side: left and top (5) masked with left and
        // right (3) leaves left (1).
        return edges & (ResizeEdges::left | ResizeEdges::right);
    case ResizeMode::height:
        return edges & (ResizeEdges::top | ResizeEdges::bottom);
    case ResizeMode::locked:
        return {};
    }
    return {};
}

ResizeEdges edgesAt(QPointF point, QSizeF size, ResizeMode mode)
{
    return allowed(unmaskedEdgesAt(point, size), mode);
}

} // namespace ResizeHitTest
