/*
 * Sizes the hover controls from one diameter and works out where text must fade to clear them. A
 * control of 34 gives the defaults in the header, such as 3 * 34 + 4 + 10 = 116 for the pill.
 */
#include "HoverGeometry.h"

#include <algorithm>
#include <cmath>

HoverGeometry HoverGeometry::of(double control)
{
    HoverGeometry g;
    const double u = control / 34;
    g.unit = u;
    g.button = control;
    // This gap stays at 2 at every scale, unlike the padding.
    g.buttonSpacing = 2;
    g.pillPadding = 5 * u;
    g.pillWidth = 3 * control + 2 * g.buttonSpacing + 2 * g.pillPadding;
    g.pillHeight = control + 2 * g.pillPadding;
    g.closeDiameter = std::round(0.74 * g.pillHeight);
    g.closeSpacing = std::max(std::round(6 * u), 4.0);
    g.clusterWidth = g.pillWidth + g.closeSpacing + g.closeDiameter;
    g.glyphSize = 13 * u;
    g.playGlyphSize = 17 * u;
    return g;
}

FadeStops hoverFadeStops(bool hovering, double width, double reserved, double feather)
{
    if (!hovering)
        return {1, 1};
    const double w = std::max(width, 1.0);
    // When the reserved part is as wide as the text or wider, both stops become 0 and no text
    // shows.
    const double g = std::max(1 - reserved / w, 0.0);
    return {std::max(g - feather / w, 0.0), g};
}
