#pragma once

#include <QColor>
#include <QImage>

// A cover image and what the overlay derives from it.
struct ArtworkBundle {
    QImage image;      // the cover as decoded
    QImage blurred;    // the saturated, blurred backdrop, 180 px wide
    QColor accent;     // a lively colour picked from the cover
    double brightness = 0; // mean luminance, 0…1

    bool operator==(const ArtworkBundle&) const = default;
};
