#pragma once

#include <QImage>

#include <array>

namespace Artwork {

// A colour adjustment: saturation moves each colour away from its own grey (its Rec. 709 luma)
// by that factor, so 1 keeps it and more extrapolates beyond it; contrast scales the distance
// from 0.5; brightness is added to each channel.
struct ColorControls {
    double saturation = 1;
    double brightness = 0;
    double contrast = 1;

    bool operator==(const ColorControls&) const = default;
};

// The backdrop's adjustment: more vivid and a little darker.
constexpr ColorControls backdropColorControls{1.55, -0.04, 1};

// rgb (unpremultiplied, 0…1) adjusted by controls, clamped to 0…1.
std::array<float, 3> adjusted(std::array<float, 3> rgb, const ColorControls& controls);

// image with every pixel's colour adjusted (alpha kept), as Format_RGBA32FPx4_Premultiplied.
QImage applyColorControls(const QImage& image, const ColorControls& controls);

} // namespace Artwork
