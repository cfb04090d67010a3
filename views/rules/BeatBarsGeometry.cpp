/*
 * Spreads the band levels over as many bars as fit the width, so bars and bands need not match in
 * number. The count is settled first, and its floor of 4 keeps the division by count - 1 valid.
 */
#include "BeatBarsGeometry.h"

#include <algorithm>
#include <cmath>

int beatBarCount(double width, double barWidth, double spacing)
{
    // Bars have one spacing fewer than their number, so one is added before dividing: width 100,
    // bars of 4 and spacing 3 give 103 / 7, so 14.
    const double fit = std::trunc((width + spacing) / (barWidth + spacing));
    // The bound only keeps the conversion defined; no panel is a hundred thousand bars wide.
    return fit > 4 ? int(std::min(fit, 100000.0)) : 4;
}

void layoutBeatBars(std::span<const float> bands, float beat, bool kick, QSizeF area, double barWidth, double spacing,
                    std::vector<BeatBar>& out)
{
    out.clear();
    if (bands.empty())
        return;
    const int count = beatBarCount(area.width(), barWidth, spacing);
    const double pitch = barWidth + spacing;
    const double height = area.height();
    const double boost = kick ? 1 + 0.18 * beat : 1;
    const int last = int(bands.size()) - 1;
    for (int i = 0; i < count; ++i) {
        // In single precision, as the levels are.
        const float g = float(i) / float(count - 1) * float(last);
        // With 5 bars over 3 bands, bar 1 has g = 0.5, halfway between bands 0 and 1. The last bar
        // lands on the last band, where j2 must not run past the end.
        const int j = int(g);
        const int j2 = std::min(j + 1, last);
        const float v = bands[j] + (g - float(j)) * (bands[j2] - bands[j]);
        const double h = std::min(std::max((v * 0.9 + 0.1) * height * boost, barWidth), height);
        out.push_back({i * pitch, (height - h) / 2, barWidth, h, 0.32 + 0.68 * v});
    }
}
