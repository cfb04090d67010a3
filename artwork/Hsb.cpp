/*
 * Converts between sRGB components and hue, saturation and brightness. Both directions cut the hue
 * circle into six sectors: `toHsb` finds the position from the largest channel, and `fromHsb` uses
 * the whole part to choose the channel order and the fraction to blend.
 */
#include "Hsb.h"

#include <algorithm>
#include <cmath>

Artwork::Hsb Artwork::toHsb(double red, double green, double blue)
{
    const double max = std::max({red, green, blue});
    const double chroma = max - std::min({red, green, blue});
    // Black and grey return early because the divisions below need max and chroma above zero.
    if (max <= 0)
        return {0, 0, 0};
    if (chroma <= 0)
        return {0, 0, max};
    double sector; // hue in sixths of the circle
    if (max == red)
        sector = (green - blue) / chroma;
    else if (max == green)
        sector = 2 + (blue - red) / chroma;
    else
        sector = 4 + (red - green) / chroma;
    double hue = sector / 6;
    // Reds with more blue than green come out negative: (1, 0, 0.5) gives −0.5 / 6 ≈ −0.083, which
    // wraps to about 0.917.
    if (hue < 0)
        hue += 1;
    // Adding 1 to a tiny negative hue can round to exactly 1, which is the same hue as 0.
    return {hue >= 1 ? 0 : hue, chroma / max, max};
}

Artwork::Hsb Artwork::toHsb(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return toHsb(rgb.redF(), rgb.greenF(), rgb.blueF());
}

QColor Artwork::fromHsb(const Hsb& hsb)
{
    const double v = hsb.brightness;
    const double s = hsb.saturation;
    const double sector = std::fmod(std::max(hsb.hue, 0.0), 1.0) * 6;
    const int whole = int(sector);
    const double f = sector - whole;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    switch (whole) {
    case 0: return QColor::fromRgbF(float(v), float(t), float(p));
    case 1: return QColor::fromRgbF(float(q), float(v), float(p));
    case 2: return QColor::fromRgbF(float(p), float(v), float(t));
    case 3: return QColor::fromRgbF(float(p), float(q), float(v));
    case 4: return QColor::fromRgbF(float(t), float(p), float(v));
    default: return QColor::fromRgbF(float(v), float(p), float(q));
    }
}
