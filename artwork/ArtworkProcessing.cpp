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
    return {backdropWidth, int(std::clamp(height, 1.0, double(maxBackdropHeight)))};
}

namespace {

// The middle rows of a cover more than 1:10 tall, in the aspect the backdrop keeps.
QImage centreRows(const QImage& cover)
{
    const qint64 rows = std::max<qint64>(1, std::llround(double(cover.width()) * Artwork::maxBackdropHeight / Artwork::backdropWidth));
    if (rows >= cover.height())
        return cover;
    return cover.copy(0, int((cover.height() - rows) / 2), cover.width(), int(rows));
}

} // namespace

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
    // The accent and the brightness sample the whole cover by area, so its copy may be squeezed;
    // the backdrop keeps the aspect and, for a cover taller than 1:10, only its middle.
    const QImage whole = scaled(cover, size);
    const QImage small = whole.isNull() || cover.height() <= qint64(cover.width()) * maxBackdropHeight / backdropWidth
                             ? whole
                             : scaled(centreRows(cover), size);
    if (small.isNull()) // out of memory
        return std::nullopt;
    const QImage blurred = applyColorControls(gaussianBlur(small, backdropBlurSigma), backdropColorControls)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (blurred.isNull())
        return std::nullopt;
    return ArtworkBundle{cover, blurred, accentColor(whole), luminance(whole)};
}
