#pragma once

#include <QSizeF>

#include <span>
#include <vector>

// One rounded bar of the beat bars: its rectangle in the drawing area and its white's opacity.
struct BeatBar {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double opacity = 0;

    bool operator==(const BeatBar&) const = default;
};

// How many bars of barWidth, spacing apart, fit in `width`; at least 4, even if they overflow.
int beatBarCount(double width, double barWidth, double spacing);

// The bars for the analyser's band levels, lowest band first and highest last, stretched over
// however many bars fit. Each is vertically centred, 0.1 of the height when silent, never shorter
// than its width nor taller than the area; with `kick` the beat lifts them all. Fills `out`
// (cleared first), so a caller that keeps it allocates nothing per frame. No bands, no bars.
void layoutBeatBars(std::span<const float> bands, float beat, bool kick, QSizeF area, double barWidth, double spacing,
                    std::vector<BeatBar>& out);
