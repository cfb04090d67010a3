#pragma once

#include <QColor>

namespace Artwork {

// A colour in the hue–saturation–brightness model, each component in 0…1 (hue below 1).
struct Hsb {
    double hue = 0;
    double saturation = 0;
    double brightness = 0;

    bool operator==(const Hsb&) const = default;
};

// The HSB form of sRGB components in 0…1. Greys (no chroma) get hue 0.
Hsb toHsb(double red, double green, double blue);
Hsb toHsb(const QColor& color);

// The opaque sRGB colour of hsb.
QColor fromHsb(const Hsb& hsb);

} // namespace Artwork
