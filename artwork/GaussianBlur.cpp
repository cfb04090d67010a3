#include "GaussianBlur.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int channels = 4;

// The blur is most of an artwork's processing time: on x86-64 Linux it is compiled twice and
// machines with AVX2 run the copy that sums eight floats per instruction instead of four.
#if defined(__x86_64__) && defined(__linux__)
#define TUNEWISP_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TUNEWISP_VECTOR_CLONES
#endif

// One block of `width` floats of output row y (width a constant, so the loops over it become
// vector operations), summed in registers over all rows of the kernel.
template<int width>
inline __attribute__((always_inline)) void blurBlock(const float* in, float* __restrict target, int y, int rows, int rowLength,
                                                     const std::vector<float>& half)
{
    float sum[width];
    for (int c = 0; c < width; ++c)
        sum[c] = half[0] * in[qsizetype(y) * rowLength + c];
    const int radius = int(half.size()) - 1;
    for (int i = 1; i <= radius; ++i) {
        const float* __restrict above = in + qsizetype(std::max(y - i, 0)) * rowLength;
        const float* __restrict below = in + qsizetype(std::min(y + i, rows - 1)) * rowLength;
        const float weight = half[i];
        for (int c = 0; c < width; ++c)
            sum[c] += weight * (above[c] + below[c]);
    }
    for (int c = 0; c < width; ++c)
        target[c] = sum[c];
}

// Blurs along the rows of a row-major matrix of pixels: every output row is the weighted sum of
// the input rows around it, with row indices clamped to the matrix.
TUNEWISP_VECTOR_CLONES void blurAcrossRows(const std::vector<float>& in, std::vector<float>& out, int rows, int rowLength,
                                           const std::vector<float>& half)
{
    constexpr int block = 8 * channels;
    for (int y = 0; y < rows; ++y) {
        float* const target = out.data() + qsizetype(y) * rowLength;
        int x = 0;
        for (; x + block <= rowLength; x += block)
            blurBlock<block>(in.data() + x, target + x, y, rows, rowLength, half);
        for (; x < rowLength; x += channels)
            blurBlock<channels>(in.data() + x, target + x, y, rows, rowLength, half);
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
