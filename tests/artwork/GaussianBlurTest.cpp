/*
 * Checks the Gaussian kernel on its own and then the blur built from it. The kernel is stored as
 * its centre weight followed by one side, and the blur tests reuse that half kernel to predict
 * results. The images are picked to separate the properties: a uniform one for normalisation, a
 * single point for the shape, two halves for the border and sigma 0 for the plain copy. Blurred
 * images are read as four floats per pixel, premultiplied.
 */
#include "GaussianBlur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using Artwork::gaussianBlur;
using Artwork::gaussianHalfKernel;

namespace {

struct KernelCase {
    double sigma;
    size_t radius;
};

class GaussianKernel : public ::testing::TestWithParam<KernelCase> {};

// Valid only for images with four floats per pixel. The pointer refers to the image's own data, so
// the image must outlive it.
const float* pixelAt(const QImage& image, int x, int y)
{
    return reinterpret_cast<const float*>(image.constScanLine(y)) + 4 * x;
}

} // namespace

TEST_P(GaussianKernel, HasRadiusThreeSigmaSumsToOneAndFallsOffAsAGaussian)
{
    const KernelCase c = GetParam();
    const std::vector<float> half = gaussianHalfKernel(c.sigma);
    ASSERT_EQ(half.size(), c.radius + 1);
    // The centre weight counts once and the others twice, for the two sides. The 0.0 start value
    // makes the sum run in double.
    const double total = std::accumulate(half.begin() + 1, half.end(), 0.0) * 2 + half[0];
    EXPECT_NEAR(total, 1.0, 1e-6);
    // Dividing by the centre weight tests the shape apart from the normalisation. With radius 0
    // the loop does not run, so sigma 0 never reaches the division.
    for (size_t i = 1; i < half.size(); ++i) {
        EXPECT_LT(half[i], half[i - 1]);
        EXPECT_NEAR(half[i] / half[0], std::exp(-double(i * i) / (2 * c.sigma * c.sigma)), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Sigmas, GaussianKernel,
                         ::testing::Values(KernelCase{0, 0}, KernelCase{-1, 0}, KernelCase{0.5, 2}, KernelCase{1, 3}, KernelCase{16, 48}));

TEST(GaussianBlur, KeepsAUniformImageUniformUpToItsEdges)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 100, 50));
    // Sigma 16 has radius 48, more than either side of the image, so the kernel overshoots the
    // border from every pixel.
    const QImage blurred = gaussianBlur(image, 16);
    ASSERT_EQ(blurred.size(), image.size());
    ASSERT_EQ(blurred.format(), QImage::Format_RGBA32FPx4_Premultiplied);
    for (const QPoint p : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29), QPoint(20, 15)}) {
        const float* px = pixelAt(blurred, p.x(), p.y());
        EXPECT_NEAR(px[0], 200 / 255.0, 1e-5);
        EXPECT_NEAR(px[1], 100 / 255.0, 1e-5);
        EXPECT_NEAR(px[2], 50 / 255.0, 1e-5);
        EXPECT_NEAR(px[3], 1.0, 1e-5);
    }
}

TEST(GaussianBlur, SpreadsAPointAsTheProductOfTwoKernels)
{
    QImage image(61, 61, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixel(30, 30, qRgba(255, 255, 255, 255));
    // Sigma 3 has radius 9, so the point at 30 spreads over 21 to 39 and nothing reaches the
    // border; that is why the alpha still sums to 1.
    const double sigma = 3;
    const std::vector<float> half = gaussianHalfKernel(sigma);
    const QImage blurred = gaussianBlur(image, sigma);
    double total = 0;
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 61; ++x)
            total += pixelAt(blurred, x, y)[3];
    EXPECT_NEAR(total, 1.0, 1e-4);
    // Offsets must stay within 9 in each direction, because they index the half kernel.
    for (const QPoint offset : {QPoint(0, 0), QPoint(4, 0), QPoint(0, -4), QPoint(2, 5), QPoint(-7, -3)}) {
        const float expected = half[std::abs(offset.x())] * half[std::abs(offset.y())];
        const float* px = pixelAt(blurred, 30 + offset.x(), 30 + offset.y());
        EXPECT_NEAR(px[3], expected, 1e-6) << offset.x() << ',' << offset.y();
        EXPECT_NEAR(px[0], expected, 1e-6);
    }
}

TEST(GaussianBlur, RepeatsEdgePixelsBeyondTheBorder)
{
    // Left half red, right half blue: a column at the far left only ever sees red around it,
    // so it stays pure red; a zero-padded blur would let black and transparency in.
    QImage image(100, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    const QImage blurred = gaussianBlur(image, 4);
    for (int y : {0, 10, 19}) {
        const float* left = pixelAt(blurred, 0, y);
        EXPECT_NEAR(left[0], 1.0, 1e-5);
        EXPECT_NEAR(left[2], 0.0, 1e-5);
        // Column 49 is the last red one: it sees the centre weight and one side in red, just over
        // half, and the other side in blue, about 0.45.
        const float* middle = pixelAt(blurred, 49, y);
        EXPECT_GT(middle[0], 0.5);
        EXPECT_GT(middle[2], 0.3);
        for (int x = 0; x < 100; x += 7) {
            const float* px = pixelAt(blurred, x, y);
            // Each source pixel is pure red or pure blue, so the two channels must share the whole
            // weight everywhere.
            EXPECT_NEAR(px[0] + px[2], 1.0, 1e-5);
            EXPECT_NEAR(px[3], 1.0, 1e-5);
        }
    }
}

TEST(GaussianBlur, WithZeroSigmaCopiesTheImage)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixel(1, 1, qRgb(250, 0, 5));
    // Converting back to 8 bits allows an exact comparison; the one odd pixel would reveal a
    // shifted or swapped copy.
    EXPECT_EQ(gaussianBlur(image, 0).convertToFormat(QImage::Format_RGB32), image);
}
