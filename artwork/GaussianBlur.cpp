#include "GaussianBlur.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int channels = 4;

// Blurs along the rows of a row-major matrix: every output row is the weighted sum of the
// input rows around it, with row indices clamped to the matrix. Whole rows are summed at
// once so the inner loop runs over contiguous floats.
void blurAcrossRows(const std::vector<float>& in, std::vector<float>& out, int rows, int rowLength,
                    const std::vector<float>& half)
{
    const int radius = int(half.size()) - 1;
    for (int y = 0; y < rows; ++y) {
        float* const target = out.data() + qsizetype(y) * rowLength;
        const float* const centre = in.data() + qsizetype(y) * rowLength;
        for (int x = 0; x < rowLength; ++x)
            target[x] = half[0] * centre[x];
        for (int i = 1; i <= radius; ++i) {
            const float* const above = in.data() + qsizetype(std::max(y - i, 0)) * rowLength;
            const float* const below = in.data() + qsizetype(std::min(y + i, rows - 1)) * rowLength;
            const float weight = half[i];
            for (int x = 0; x < rowLength; ++x)
                target[x] += weight * (above[x] + below[x]);
        }
    }
}

// Swaps rows and columns of a height × width matrix of pixels.
void transpose(const std::vector<float>& in, std::vector<float>& out, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float* const from = in.data() + (qsizetype(y) * width + x) * channels;
            std::copy(from, from + channels, out.data() + (qsizetype(x) * height + y) * channels);
        }
    }
}

} // namespace

std::vector<float> Artwork::gaussianHalfKernel(double sigma)
{
    if (!(sigma > 0))
        return {1.0f};
    const int radius = int(std::ceil(3 * sigma));
    std::vector<double> weights(radius + 1);
    double total = 0;
    for (int i = 0; i <= radius; ++i) {
        weights[i] = std::exp(-(i * i) / (2 * sigma * sigma));
        total += i == 0 ? weights[i] : 2 * weights[i];
    }
    std::vector<float> half(radius + 1);
    std::transform(weights.begin(), weights.end(), half.begin(), [total](double w) { return float(w / total); });
    return half;
}

QImage Artwork::gaussianBlur(const QImage& image, double sigma)
{
    QImage result = image.convertToFormat(QImage::Format_RGBA32FPx4_Premultiplied);
    if (result.isNull())
        return result;
    const int width = result.width();
    const int height = result.height();
    const int rowLength = width * channels;
    const std::vector<float> half = gaussianHalfKernel(sigma);

    std::vector<float> pixels(qsizetype(rowLength) * height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const float*>(result.constScanLine(y));
        std::copy(line, line + rowLength, pixels.begin() + qsizetype(y) * rowLength);
    }
    std::vector<float> scratch(pixels.size());
    blurAcrossRows(pixels, scratch, height, rowLength, half); // vertical
    transpose(scratch, pixels, width, height);
    blurAcrossRows(pixels, scratch, width, height * channels, half); // horizontal, on the transposed image
    transpose(scratch, pixels, height, width);

    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + qsizetype(y) * rowLength, rowLength, reinterpret_cast<float*>(result.scanLine(y)));
    return result;
}
