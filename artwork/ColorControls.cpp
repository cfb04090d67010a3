/*
 * Applies saturation, contrast and brightness in that order, clamping only at the end. The image
 * version works on float pixels, calling `adjusted` for each one that is not fully transparent.
 */
#include "ColorControls.h"

#include <algorithm>

std::array<float, 3> Artwork::adjusted(std::array<float, 3> rgb, const ColorControls& controls)
{
    const double luma = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    std::array<float, 3> out;
    for (size_t c = 0; c < 3; ++c) {
        // With saturation 1.55, a channel of 0.8 over a luma of 0.6 becomes 0.6 + 0.2 × 1.55 =
        // 0.91.
        const double saturated = luma + (rgb[c] - luma) * controls.saturation;
        const double contrasted = (saturated - 0.5) * controls.contrast + 0.5;
        out[c] = float(std::clamp(contrasted + controls.brightness, 0.0, 1.0));
    }
    return out;
}

QImage Artwork::applyColorControls(const QImage& image, const ColorControls& controls)
{
    QImage result = image.convertToFormat(QImage::Format_RGBA32FPx4_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto* pixel = reinterpret_cast<float*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x, pixel += 4) {
            const float alpha = pixel[3];
            // Skipped because the next step divides by alpha to recover the unpremultiplied
            // colour.
            if (alpha <= 0)
                continue;
            const std::array<float, 3> rgb = adjusted({pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha}, controls);
            for (size_t c = 0; c < 3; ++c)
                pixel[c] = rgb[c] * alpha;
        }
    }
    return result;
}
