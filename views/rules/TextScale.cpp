/*
 * Gives a fixed factor for the named text sizes and works out one for `window` by dividing the
 * room in the panel by what the text needs at scale 1. widestForScale supplies the width that
 * division uses.
 */
#include "TextScale.h"

#include "LineMeasure.h"
#include "Metrics.h"
#include "Theme.h"

#include <algorithm>

namespace {

double clamped(double x, double low, double high) { return std::min(std::max(x, low), high); }

double windowScale(FloaterLayout layout, QSizeF panel, double widest, bool thumbnail)
{
    const double w = panel.width();
    const double h = panel.height();
    // A card of 630 × 360 gets min(360 / 300, 630 / 420) = 1.2.
    if (layout == FloaterLayout::card)
        return clamped(std::min(h / 300, w / 420), 0.8, 1.6);
    // The metrics are taken at scale 1, as the scale is still to be found.
    const Metrics m = Metrics::of(layout, panel, 1.0);
    // A compact panel narrower than 340 shows no thumbnail.
    const bool shown = thumbnail && (layout == FloaterLayout::bar || w >= 340);
    const double reserved = shown ? m.p + m.thumb + m.gap + m.textInset : 2 * m.textInset;
    const double lineHeight = layout == FloaterLayout::compact ? 30 : 54;
    // The tighter direction decides: 1.4 by height and 1.1 by width give 1.1. The floor of 0.6
    // holds even where the line then does not fit.
    return clamped(std::min((h - 2 * m.p) / lineHeight, (w - reserved) / widest), 0.6, 2.6);
}

} // namespace

double textScale(TextSize size, FloaterLayout layout, QSizeF panel, double widest, bool thumbnail)
{
    switch (size) {
    case TextSize::small:
        return 0.85;
    case TextSize::medium:
        return 1.0;
    case TextSize::large:
        return 1.25;
    case TextSize::window:
        break;
    }
    return windowScale(layout, panel, widest, thumbnail);
}

double widestForScale(const LyricsState& lyrics, const std::optional<TrackInfo>& track, const LyricLook& look)
{
    if (!lyrics.isSynced() || !track)
        return 420;
    // windowScale divides by this width, so it must not be 0.
    return std::max(LineMeasure::widest(lyrics.lines, track->id, Theme::lineSize, look), 1.0);
}
