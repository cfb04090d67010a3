/*
 * Computes the horizontal and vertical places of the panel's blocks from its size, the metrics and
 * the column widths that ColumnWidths::of() measures. FloaterGeometry::of() fills the bar's fields
 * and the card's fields on every call, whatever the layout; the layout itself decides only the
 * thumbnail and clusterTop. Subtractions are clamped at 0, so a tiny panel gives empty blocks
 * rather than negative widths.
 */
#include "FloaterGeometry.h"

#include "HoverGeometry.h"
#include "LineMeasure.h"
#include "Theme.h"

#include <algorithm>
#include <cmath>

namespace {

// The hover fade's feather: the bar's text over 50 points, the card's header over 40.
constexpr double barFeather = 50;
constexpr double cardFeather = 40;

// The middle of a hover fade along `width`, where the clip ends.
double clipEnd(const FadeStops& fade, double width)
{
    // Stops are shares of the width: 0.7 and 0.8 along 400 end the clip at 300.
    return (fade.opaqueUntil + fade.clearFrom) / 2 * std::max(width, 1.0);
}

} // namespace

ColumnWidths ColumnWidths::of(const LyricsState& lyrics, const std::optional<TrackInfo>& track, double ui, const LyricLook& look)
{
    if (!lyrics.isSynced() || !track)
        return {520 * ui, 520 * ui};
    return {std::max(260 * ui, LineMeasure::widest(lyrics.lines, track->id, Theme::lineSize * ui, look)),
            std::max(340 * ui, LineMeasure::widest(lyrics.lines, track->id, Theme::cardLineSize * ui, look))};
}

FloaterGeometry FloaterGeometry::of(FloaterLayout layout, QSizeF panel, double ui, const Metrics& m, ColumnWidths columns,
                                    bool hovering, bool thumbnail)
{
    const double w = panel.width();
    const HoverGeometry hover = HoverGeometry::of(m.control);
    FloaterGeometry g;

    g.showsThumb = thumbnail && (layout != FloaterLayout::compact || w >= 340);
    const double leading = g.showsThumb ? m.p : m.textInset;
    const double thumbPart = g.showsThumb ? m.thumb + m.gap : 0;
    // With w 600, p and textInset 13, thumb 66 and gap 12, the room is 496; a 300 wide column then
    // puts the row at 13 + 98 = 111.
    const double room = std::max(w - leading - m.textInset - thumbPart, 0.0);
    g.textColumnWidth = std::min(columns.bar, room);
    g.barRowX = leading + (room - g.textColumnWidth) / 2;
    // While hovered the text clears the controls, their margin and half a gap.
    const double reserved = hover.clusterWidth + m.p + m.gap / 2;
    const double textEnd = clipEnd(hoverFadeStops(hovering, w, reserved, barFeather * ui), w);
    g.textVisibleWidth = std::clamp(textEnd - (g.barRowX + thumbPart), 0.0, g.textColumnWidth);

    const double cw = std::max(std::min(columns.card, w - 2 * m.p), 0.0);
    const double controlsLeft = w - (hover.clusterWidth + m.p);
    // The header's fade spans the centred column plus p on each side, so the reserve is measured
    // from that span's right end, and headerEnd takes p off again to count from the column's left
    // edge.
    const double headerReserved = std::max((w + cw) / 2 + m.p - (controlsLeft - m.gap / 2), 0.0);
    const double headerEnd = clipEnd(hoverFadeStops(hovering, cw + 2 * m.p, headerReserved, cardFeather * ui), cw + 2 * m.p) - m.p;
    g.cardWidth = cw;
    g.cardListHeight = std::max(panel.height() - 2 * m.p - m.thumb - std::round(0.8 * m.p), 0.0);
    g.cardHeaderVisibleWidth = std::clamp(headerEnd, 0.0, cw);
    g.cardHeaderTextWidth = std::max(cw - (g.showsThumb ? m.thumb + m.gap : 0), 0.0);
    g.clusterTop = layout == FloaterLayout::card ? (m.thumb - hover.pillHeight) / 2 + m.p : -1.0;
    return g;
}
