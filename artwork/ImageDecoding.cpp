#include "Artwork.h"

#include <QBuffer>
#include <QImageReader>

#include <cmath>

namespace {

bool tooLarge(QSize size)
{
    return qint64(size.width()) * size.height() > Artwork::maxPixels;
}

// QImageReader refuses images needing more memory than its process-wide allocation limit,
// counted at 4 bytes a pixel; its default of 128 MB would stop at about 33 megapixels.
// The limit is raised once to what maxPixels needs, before the first decode.
void allowMaxPixels()
{
    static const bool done = [] {
        const int megabytes = int(std::ceil(double(Artwork::maxPixels) * 4 / (1024 * 1024)));
        QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), megabytes));
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

std::optional<QImage> Artwork::decode(const QByteArray& body)
{
    allowMaxPixels();
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Refused from the header, before any pixel memory is allocated. Formats whose header gives
    // no size still meet the allocation limit.
    if (tooLarge(reader.size()))
        return std::nullopt;
    const QImage image = reader.read();
    if (image.isNull() || tooLarge(image.size()))
        return std::nullopt;
    return image;
}
