#include "OverlayFont.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace {

QFont overlayFont(double pixelSize, QFont::Weight weight)
{
    QFont font(OverlayFont::family());
    font.setWeight(weight);
    // Qt takes whole pixel sizes only.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

} // namespace

namespace OverlayFont {

QString family()
{
    static const QString name = QFontDatabase::families().contains(QStringLiteral("Inter"))
        ? QStringLiteral("Inter")
        : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return name;
}

QFont medium(double pixelSize)
{
    QFont font = overlayFont(pixelSize, QFont::Medium);
    // Qt keeps the spacing in 1/64 pixels and truncates towards zero; rounding first keeps it the
    // nearest to the intended tracking (-13/64 rather than -12/64 at 24).
    font.setLetterSpacing(QFont::AbsoluteSpacing, std::round(tracking(pixelSize) * 64) / 64);
    return font;
}

QFont regular(double pixelSize) { return overlayFont(pixelSize, QFont::Normal); }

double tracking(double size) { return -size / 120; }

} // namespace OverlayFont
