#pragma once

#include "Hsb.h"

#include <QColor>
#include <QImage>

namespace Artwork {

// How strongly a pixel's colour asks to be the accent: vivid and bright wins, and dark pixels
// (brightness below 0.2) lose to every pixel that is not dark.
double accentScore(const Hsb& color);

// The winning colour lifted to a light, clearly coloured tone: saturation 0.385 when it is at
// most 0.35, else 1.1 times it (at most 1); brightness at least 0.85.
Hsb liftedAccent(const Hsb& color);

// The accent of a cover, from an 8 × 8 sample of its small copy: the best-scoring pixel (the
// first on equal scores), lifted. When no pixel scores above −1 (an all-black cover), the light
// violet sRGB (0.55, 0.45, 0.95) is lifted instead.
QColor accentColor(const QImage& small);

// The perceived luminance of the image's average colour, 0 (black) to 1 (white): Rec. 709 luma
// weights on the sRGB-encoded average, rounded to 8 bits per channel first.
double luminance(const QImage& small);

} // namespace Artwork
