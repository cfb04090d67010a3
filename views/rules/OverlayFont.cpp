#include "OverlayFont.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace OverlayFont {

QString family()
{
    static const QString name = QFontDatabase::families().contains(QStringLiteral("Inter"))
        ? QStringLiteral("Inter")
        : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return name;
}

FontFace mediumFace() { return {family(), QFont::Medium, true}; }

FontFace regularFace() { return {family(), QFont::Normal, false}; }

QFont of(const FontFace& face, double pixelSize)
{
    QFont font(face.family);
    font.setWeight(QFont::Weight(face.weight));
    // Qt takes whole pixel sizes only.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // Qt keeps the spacing in 1/64 pixels and truncates towards zero; rounding first keeps it the
    // nearest to the intended tracking (-13/64 rather than -12/64 at 24).
    if (face.tracked)
        font.setLetterSpacing(QFont::AbsoluteSpacing, std::round(tracking(pixelSize) * 64) / 64);
    return font;
}

QFont medium(double pixelSize) { return of(mediumFace(), pixelSize); }

QFont regular(double pixelSize) { return of(regularFace(), pixelSize); }

double tracking(double size) { return -size / 120; }

} // namespace OverlayFont
