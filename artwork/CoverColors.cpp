/*
 * Picks an accent colour and measures brightness from a cover image. `accentColor` shrinks the
 * image to 64 pixels, converts each to HSB, keeps the one with the highest `accentScore` and
 * passes it through `liftedAccent`. `luminance` works separately, on the channel averages of the
 * full image it is given.
 */
#include "CoverColors.h"

#include <algorithm>
#include <cmath>

double Artwork::accentScore(const Hsb& color)
{
    const double score = 0.7 * color.saturation + 0.3 * color.brightness;
    // The weights add up to 1, so taking off 1 puts dark pixels below zero: saturation 1 with
    // brightness 0.19 gives 0.757 − 1 = −0.243, under a grey of brightness 0.2 at 0.06.
    return color.brightness < 0.2 ? score - 1 : score;
}

Artwork::Hsb Artwork::liftedAccent(const Hsb& color)
{
    // 0.385 is 1.1 × 0.35, so the two cases meet without a jump.
    return {color.hue, color.saturation <= 0.35 ? 0.385 : std::min(1.1 * color.saturation, 1.0), std::max(color.brightness, 0.85)};
}

QColor Artwork::accentColor(const QImage& small)
{
    const QImage sample = small.scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    Hsb best = toHsb(0.55, 0.45, 0.95);
    double bestScore = -1;
    for (int y = 0; y < sample.height(); ++y) {
        const uchar* bytes = sample.constScanLine(y);
        for (int x = 0; x < sample.width(); ++x, bytes += 4) {
            const Hsb color = toHsb(bytes[0] / 255.0, bytes[1] / 255.0, bytes[2] / 255.0);
            const double score = accentScore(color);
            if (score > bestScore) {
                best = color;
                bestScore = score;
            }
        }
    }
    return fromHsb(liftedAccent(best));
}

double Artwork::luminance(const QImage& small)
{
    // The premultiplied values are averaged as they are, so transparent areas count as black.
    const QImage image = small.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype count = qsizetype(image.width()) * image.height();
    if (count == 0)
        return 0;
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            red += qRed(pixel[x]);
            green += qGreen(pixel[x]);
            blue += qBlue(pixel[x]);
        }
    }
    const auto unit = [count](double sum) { return std::round(sum / count) / 255; };
    return 0.2126 * unit(red) + 0.7152 * unit(green) + 0.0722 * unit(blue);
}
