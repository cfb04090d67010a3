#pragma once

#include <QFont>
#include <QString>

// The overlay's two faces, one place for measuring and drawing alike: Inter where it is installed,
// else the system's sans, at medium weight for titles and lyrics and at regular weight for
// secondary lines. Sizes are logical pixels. No hinting, kerning on, so a width measured here is
// the width drawn.
namespace OverlayFont {

// "Inter" when installed, else the family of the system's general font. Looked up once.
QString family();

// The lyric and title face, tracked by tracking(size) to the nearest 1/64 pixel.
QFont medium(double pixelSize);

// The face of secondary lines, untracked.
QFont regular(double pixelSize);

// Letter spacing of the medium face: slightly tight, growing with the size.
double tracking(double size);

} // namespace OverlayFont
