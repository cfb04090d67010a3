#pragma once

#include <QImage>

#include <vector>

namespace Artwork {

// One half of a normalised Gaussian kernel of radius ceil(3·sigma): weight i applies at
// offsets +i and −i. A sigma of 0 or less gives the identity {1}.
std::vector<float> gaussianHalfKernel(double sigma);

// image blurred with a Gaussian of sigma pixels, separably. Pixels beyond the edges repeat the
// nearest edge pixel, so the borders keep their colour instead of fading to transparent black.
// The result has image's size, as Format_RGBA32FPx4_Premultiplied.
QImage gaussianBlur(const QImage& image, double sigma);

} // namespace Artwork
