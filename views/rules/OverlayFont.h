#pragma once

#include <QFont>
#include <QObject>
#include <QString>

// A family and a weight to draw text in, and whether it is tracked: the lyrics' face is, as the
// overlay's medium face always was; the quieter face of secondary lines is not. A gadget, so QML
// hands it back to OverlayFonts to get a font of a size.
struct FontFace {
    Q_GADGET
    Q_PROPERTY(QString family MEMBER family)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(bool tracked MEMBER tracked)

public:
    QString family;
    int weight = QFont::Medium;
    bool tracked = true;

    bool operator==(const FontFace&) const = default;
};

// The overlay's faces, one place for measuring and drawing alike: Inter where it is installed,
// else the system's sans, at medium weight for titles and lyrics and at regular weight for
// secondary lines, unless the user chose a family and weight for the lyrics. Characters a family
// lacks come from the system's fallback fonts at the same size. Sizes are logical pixels. No
// hinting, kerning on, so a width measured here is the width drawn.
namespace OverlayFont {

// "Inter" when installed, else the family of the system's general font. Looked up once.
QString family();

// The overlay's own faces: medium and tracked, regular and untracked.
FontFace mediumFace();
FontFace regularFace();

// The face at a size: whole pixels (Qt has no fractional ones), tracked by tracking(size) to the
// nearest 1/64 pixel when the face is tracked.
QFont of(const FontFace& face, double pixelSize);

// of(mediumFace()) and of(regularFace()).
QFont medium(double pixelSize);
QFont regular(double pixelSize);

// Letter spacing of a tracked face: slightly tight, growing with the size.
double tracking(double size);

} // namespace OverlayFont
