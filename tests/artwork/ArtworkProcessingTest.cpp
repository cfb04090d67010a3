/*
 * Checks the steps that turn cover bytes into artwork: decoding, choosing the backdrop's size,
 * scaling, blurring and adjusting colours, and measuring brightness and accent. The covers are
 * made in memory, and the functions are called directly, with no server or event loop. Expected
 * values come from simple arithmetic on plain covers, or from referenceBackdrop, a slow and direct
 * calculation that the real blur has to match. Sizes at the extremes get the most cases, since a
 * very tall or very flat cover would otherwise give a huge or an empty backdrop.
 */
#include "Artwork.h"
#include "ColorControls.h"
#include "GaussianBlur.h"
#include "TestCovers.h"

#include <QColorSpace>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SizeCase {
    QSize cover;
    QSize backdrop;
};

class BackdropSize : public ::testing::TestWithParam<SizeCase> {};

} // namespace

TEST_P(BackdropSize, Is180WideWithTheCoversAspect)
{
    EXPECT_EQ(Artwork::backdropSize(GetParam().cover), GetParam().backdrop);
}

// The height is 180 × cover height / cover width, kept between 1 and 1800. So 400 × 100 gives 45,
// and 1000 × 1 gives 0.18, raised to 1. A 1 × 10 cover reaches 1800 exactly, while 1 × 100000
// would need 18,000,000 and is cut to 1800. An empty cover gets height 1 instead of a division by
// zero.
INSTANTIATE_TEST_SUITE_P(Covers, BackdropSize,
                         ::testing::Values(SizeCase{{640, 640}, {180, 180}}, SizeCase{{1, 1}, {180, 180}}, SizeCase{{1, 3}, {180, 540}},
                                           SizeCase{{400, 100}, {180, 45}}, SizeCase{{3000, 2000}, {180, 120}},
                                           SizeCase{{1000, 1}, {180, 1}}, SizeCase{{0, 0}, {180, 1}},
                                           SizeCase{{1, 10}, {180, 1800}}, SizeCase{{1, 100000}, {180, 1800}}));

namespace {

// One bit per pixel keeps the bodies small: 100000 × 1000 pixels take 12,500 bytes a row, 12.5 MB
// in all, where 32-bit pixels would take 400 MB.
QByteArray pbm(int width, int height)
{
    return "P4\n" + QByteArray::number(width) + ' ' + QByteArray::number(height) + '\n' + QByteArray((width + 7) / 8 * qsizetype(height), '\x55');
}

struct DecodeCase {
    const char* name;
    QByteArray (*body)();
    QSize size; // empty when absent is expected
};

class Decode : public ::testing::TestWithParam<DecodeCase> {};

} // namespace

TEST_P(Decode, GivesTheImageOrAbsent)
{
    const std::optional<QImage> image = Artwork::decode(GetParam().body());
    // A default QSize counts as empty, so cases written with {} expect no image.
    if (GetParam().size.isEmpty()) {
        EXPECT_FALSE(image);
    } else {
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), GetParam().size);
    }
}

// The first 40 bytes of a PNG hold its 8-byte signature and 25-byte header chunk, so the truncated
// case announces a size but has no complete pixel data.
INSTANTIATE_TEST_SUITE_P(
    Bodies, Decode,
    ::testing::Values(DecodeCase{"png", [] { return TestCovers::encoded(TestCovers::solid(Qt::red, 30, 20), "PNG"); }, {30, 20}},
                      DecodeCase{"jpeg", [] { return TestCovers::encoded(TestCovers::photographLike(64), "JPG", 90); }, {64, 64}},
                      DecodeCase{"html", [] { return QByteArray("<!DOCTYPE html><html><body>Not Found</body></html>"); }, {}},
                      DecodeCase{"empty", [] { return QByteArray(); }, {}},
                      DecodeCase{"truncatedPng", [] { return TestCovers::encoded(TestCovers::solid(Qt::red), "PNG").left(40); }, {}},
                      // 7071 × 7071 is just under 50 megapixels, 7072 × 7072 just over.
                      DecodeCase{"justUnderThePixelLimit", [] { return pbm(7071, 7071); }, {7071, 7071}},
                      DecodeCase{"overThePixelLimit", [] { return pbm(7072, 7072); }, {}},
                      DecodeCase{"farOverThePixelLimit", [] { return pbm(100000, 1000); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Process, KeepsTheCoverAndMakesA180WideOpaqueBackdrop)
{
    // scaled() ignores the aspect ratio by default, so the cover really is 400 × 300 and its
    // backdrop 180 × 300 / 400 = 135 high.
    const QImage cover = TestCovers::photographLike(400).scaled(400, 300);
    const std::optional<ArtworkBundle> bundle = Artwork::process(cover);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->image, cover);
    EXPECT_EQ(bundle->blurred.size(), QSize(180, 135));
    EXPECT_EQ(bundle->blurred.devicePixelRatio(), 1.0);
    for (int y = 0; y < bundle->blurred.height(); ++y)
        for (int x = 0; x < bundle->blurred.width(); ++x)
            ASSERT_EQ(qAlpha(bundle->blurred.pixel(x, y)), 255) << x << ',' << y;
}

TEST(Process, ScalesACoverOnePixelWideUpBy180)
{
    QImage cover(1, 3, QImage::Format_RGB32);
    cover.fill(QColor(100, 150, 200));
    const std::optional<ArtworkBundle> bundle = Artwork::process(cover);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->blurred.size(), QSize(180, 540));
    // Scaling and blurring leave a cover of one colour unchanged, so each backdrop pixel should
    // equal that colour after the colour controls. The tolerance is one 8-bit step.
    const std::array<float, 3> expected = Artwork::adjusted({100 / 255.0f, 150 / 255.0f, 200 / 255.0f}, Artwork::backdropColorControls);
    // The last pixel of the 180 × 540 backdrop, where an edge handled wrongly by the scaling or
    // the blur would show.
    const QColor corner = bundle->blurred.pixelColor(179, 539);
    EXPECT_NEAR(corner.redF(), expected[0], 1 / 255.0);
    EXPECT_NEAR(corner.greenF(), expected[1], 1 / 255.0);
    EXPECT_NEAR(corner.blueF(), expected[2], 1 / 255.0);
}

namespace {

struct ShapeCase {
    QSize cover;
    QSize backdrop;
};

class CoverShape : public ::testing::TestWithParam<ShapeCase> {};

// The first three quarters of the pixels, in reading order, are white and the rest black: the
// whole cover averages to brightness 0.75, while any middle slice of a tall one is white only.
QImage threeQuartersWhite(QSize size)
{
    QImage cover(size, QImage::Format_RGB32);
    const qint64 pixels = qint64(size.width()) * size.height();
    // Pixel number n is white while 4n < 3 × pixels. In a 1 × 40 cover that makes rows 0 to 29
    // white and rows 30 to 39 black. The 64-bit arithmetic keeps the products from overflowing on
    // large covers.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            cover.setPixel(x, y, (qint64(y) * size.width() + x) * 4 < pixels * 3 ? 0xffffffff : 0xff000000);
    return cover;
}

} // namespace

TEST_P(CoverShape, EveryCoverGivesArtworkWithABoundedBackdrop)
{
    const std::optional<ArtworkBundle> bundle = Artwork::process(threeQuartersWhite(GetParam().cover));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->blurred.size(), GetParam().backdrop);
    // Brightness has to come from the whole cover, not from the part shown. The backdrop of the 1
    // × 100000 cover spans only ten source rows in its middle, all white, which would give 1.0
    // instead of 0.75.
    EXPECT_NEAR(bundle->brightness, 0.75, 0.02) << "the brightness of the whole cover";
    EXPECT_NEAR(bundle->accent.hsvSaturationF(), 0.385, 0.01) << "white is the most vivid colour";
    EXPECT_NEAR(bundle->accent.valueF(), 1.0, 0.01);
}

// For 40 × 1 the exact height is 4.5, expected as 5. For 100 × 1006 it is 1810.8, just over the
// limit of 1800.
INSTANTIATE_TEST_SUITE_P(Covers, CoverShape,
                         ::testing::Values(ShapeCase{{1, 40}, {180, 1800}}, ShapeCase{{40, 1}, {180, 5}},
                                           ShapeCase{{1, 100000}, {180, 1800}}, ShapeCase{{640, 640}, {180, 180}},
                                           ShapeCase{{100, 1006}, {180, 1800}}));

// A 2 × 400 cover is enlarged 90 times, so the 1800 rows of backdrop show 20 source rows, 190 to
// 209. The red band, rows 195 to 204, then covers backdrop rows 450 to 1349, and row 900 lies in
// its centre.
TEST(Process, TheBackdropOfAVeryTallCoverIsItsMiddle)
{
    // White above, a red band in the middle, black below.
    QImage cover(2, 400, QImage::Format_RGB32);
    cover.fill(Qt::white);
    for (int y = 200; y < 400; ++y)
        cover.setPixel(0, y, 0xff000000), cover.setPixel(1, y, 0xff000000);
    // Drawn last, so the band replaces the lowest five white rows and the topmost five black ones.
    for (int y = 195; y < 205; ++y)
        cover.setPixel(0, y, 0xffff0000), cover.setPixel(1, y, 0xffff0000);
    const std::optional<ArtworkBundle> bundle = Artwork::process(cover);
    ASSERT_TRUE(bundle);
    const QColor middle = bundle->blurred.pixelColor(90, 900);
    // Compares channels instead of expecting pure red, since the blur and the colour controls both
    // alter the pixel.
    EXPECT_GT(middle.red(), 2 * middle.blue()) << "the red band sits in the middle of the backdrop";
    EXPECT_GT(bundle->blurred.pixelColor(90, 10).lightness(), 200) << "white above it";
    EXPECT_LT(bundle->blurred.pixelColor(90, 1790).lightness(), 40) << "black below it";
}

TEST(Process, GivesAbsentForANullCover)
{
    EXPECT_FALSE(Artwork::process(QImage()));
}

TEST(Process, ConvertsTaggedCoversToSrgb)
{
    // Linear-light grey 128 is sRGB-encoded 188.
    QImage cover = TestCovers::solid(QColor(128, 128, 128));
    // This only tags the image and leaves its pixel values at 128. If the tag were ignored, the
    // brightness would come out near 0.50 instead of 0.74.
    cover.setColorSpace(QColorSpace::SRgbLinear);
    const std::optional<ArtworkBundle> bundle = Artwork::process(cover);
    ASSERT_TRUE(bundle);
    EXPECT_NEAR(bundle->brightness, 188 / 255.0, 1.5 / 255);
}

namespace {

// The backdrop pixel at (x, y) computed directly: a 2-D Gaussian over the small copy with
// coordinates clamped to it, then the colour controls.
std::array<float, 3> referenceBackdrop(const QImage& small, int x, int y)
{
    // Element 0 is the centre weight and element d the weight at distance d on either side, so the
    // radius is one less than the size.
    const std::vector<float> half = Artwork::gaussianHalfKernel(Artwork::backdropBlurSigma);
    const int radius = int(half.size()) - 1;
    std::array<double, 3> sum{};
    for (int dy = -radius; dy <= radius; ++dy) {
        // Reading the line as QRgb needs an image with 32 bits per pixel. Clamping repeats the
        // edge row, so no black enters from outside.
        const auto* line = reinterpret_cast<const QRgb*>(small.constScanLine(std::clamp(y + dy, 0, small.height() - 1)));
        for (int dx = -radius; dx <= radius; ++dx) {
            const QRgb p = line[std::clamp(x + dx, 0, small.width() - 1)];
            // A 2-D Gaussian is the product of two 1-D ones. The sums are not normalised
            // afterwards, so the weights must add up to 1 by themselves.
            const double w = double(half[std::abs(dx)]) * half[std::abs(dy)];
            sum[0] += w * qRed(p);
            sum[1] += w * qGreen(p);
            sum[2] += w * qBlue(p);
        }
    }
    return Artwork::adjusted({float(sum[0] / 255), float(sum[1] / 255), float(sum[2] / 255)}, Artwork::backdropColorControls);
}

// Averages the luma, with Rec. 709 weights, over a one-pixel-wide square ring lying `inset` pixels
// inside the border. On a 180 × 180 image, inset 0 covers 716 pixels and inset 6 covers 668. The
// inset must be less than half of each side, or no pixel is counted and the division has no
// meaning.
double ringLuma(const QImage& image, int inset)
{
    double total = 0;
    int count = 0;
    for (int y = inset; y < image.height() - inset; ++y) {
        for (int x = inset; x < image.width() - inset; ++x) {
            if (x != inset && y != inset && x != image.width() - 1 - inset && y != image.height() - 1 - inset)
                continue;
            const QRgb p = image.pixel(x, y);
            total += 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
            ++count;
        }
    }
    return total / count;
}

} // namespace

TEST(Process, BlursAPhotographWithoutADarkBorder)
{
    const QImage cover = TestCovers::photographLike(640);
    const std::optional<ArtworkBundle> bundle = Artwork::process(cover);
    ASSERT_TRUE(bundle);
    const QImage& blurred = bundle->blurred;
    ASSERT_EQ(blurred.size(), QSize(180, 180));

    // The reference starts from the same scaling function, so this comparison is about the blur
    // and the colours, not the scaling.
    const QImage small = Artwork::scaled(cover, {180, 180});
    // The direct calculation visits the whole kernel square for each pixel, so only every third
    // position is compared, along the four edges and the diagonal.
    for (int i = 0; i < 180; i += 3) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 179), QPoint(0, i), QPoint(179, i), QPoint(i, i)}) {
            const std::array<float, 3> expected = referenceBackdrop(small, p.x(), p.y());
            const QColor actual = blurred.pixelColor(p);
            // One and a half 8-bit steps leave room for rounding in the stored pixels.
            ASSERT_NEAR(actual.redF(), expected[0], 1.5 / 255) << p.x() << ',' << p.y();
            ASSERT_NEAR(actual.greenF(), expected[1], 1.5 / 255) << p.x() << ',' << p.y();
            ASSERT_NEAR(actual.blueF(), expected[2], 1.5 / 255) << p.x() << ',' << p.y();
        }
    }
    // A blur that let black in from beyond the edges would make the outermost ring much
    // darker than the one just inside it.
    EXPECT_NEAR(ringLuma(blurred, 0) / ringLuma(blurred, 6), 1.0, 0.03);
}
