#include "Artwork.h"

#include "ColorControls.h"
#include "CoverColors.h"
#include "GaussianBlur.h"

#include <QColorSpace>

#include <algorithm>
#include <cmath>
#include <limits>

QSize Artwork::backdropSize(QSize coverSize)
{
    const int width = std::max(coverSize.width(), 1);
    const double height = std::round(double(coverSize.height()) * backdropWidth / width);
    return {backdropWidth, int(std::clamp(height, 1.0, double(std::numeric_limits<int>::max())))};
}

QImage Artwork::scaled(const QImage& cover, QSize size)
{
    QImage result = cover.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (result.colorSpace().isValid() && result.colorSpace() != QColorSpace::SRgb)
        result.convertToColorSpace(QColorSpace::SRgb);
    return result;
}

std::optional<ArtworkBundle> Artwork::process(const QImage& cover)
{
    if (cover.isNull())
        return std::nullopt;
    const QSize size = backdropSize(cover.size());
    if (size.height() > maxBackdropHeight)
        return std::nullopt;
    const QImage small = scaled(cover, size);
    if (small.isNull()) // out of memory
        return std::nullopt;
    const QImage blurred = applyColorControls(gaussianBlur(small, backdropBlurSigma), backdropColorControls)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (blurred.isNull())
        return std::nullopt;
    return ArtworkBundle{cover, blurred, accentColor(small), luminance(small)};
}
