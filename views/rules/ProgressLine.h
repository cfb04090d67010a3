#pragma once

// The width of a progress line's fill in a track `width` × `height`: the progress (NaN counts as
// 0, clamped to 0 … 1) of the width, but never narrower than the height, so at 0 it is a dot.
double progressFillWidth(double progress, double width, double height);
