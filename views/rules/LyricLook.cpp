/*
 * Resolves the user's settings into the fonts, colours, outline and shadow the lyrics are drawn
 * with. LyricLook::of() passes each setting through LookRules, which replaces unusable values with
 * fallbacks. reach() and measureKey() then serve whoever measures text in the look.
 */
#include "LyricLook.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>

ShadowShape ShadowShape::at(double size)
{
    return {size / 24, size / 16, size / 32};
}

double ShadowShape::reach() const
{
    // At size 24 this is 1 + 2.5 * 1.5 + 0.75 = 5.5, which LyricLook::reach() rounds up to 6.
    return spread + 2.5 * blur + offset;
}

double LyricLook::reach(double size) const
{
    const double shadowReach = shadow ? ShadowShape::at(size).reach() : 0;
    // The larger of the two, not their sum: both start at the glyphs' edge.
    return std::ceil(std::max(outline, shadowReach));
}

QString LyricLook::measureKey() const
{
    // Colours are left out since they never change a width; the type size is too, so a caller must
    // key on it separately.
    return QStringLiteral("%1:%2:%3:%4").arg(face.family).arg(face.weight).arg(outline).arg(shadow ? 1 : 0);
}

LyricLook LyricLook::of(const OverlaySettings& settings, const QColor& accent)
{
    const int weight = LookRules::weightOf(settings.fontWeight());
    const QString family = LookRules::familyFor(settings.fontFamily());
    LyricLook look;
    look.face = {family, weight, true};
    look.quietFace = {family, LookRules::quietWeight(weight), false};
    look.sung = LookRules::colorOf(settings.sungColor(), accent);
    look.unsung = LookRules::colorOf(settings.unsungColor(), accent);
    look.next = LookRules::colorOf(settings.nextLineColor(), accent);
    look.outline = settings.outlineWidth();
    look.outlineColor = LookRules::colorOf(settings.outlineColor(), Qt::black);
    look.shadow = settings.shadow() || (settings.style() == FloaterStyle::none && look.outline <= 0);
    return look;
}

namespace LookRules {

QString familyFor(const QString& chosen)
{
    if (!chosen.isEmpty() && QFontDatabase::families().contains(chosen))
        return chosen;
    return OverlayFont::family();
}

int weightOf(FontWeight weight)
{
    // Relies on the enumerators' numeric order, each step adding 100 from 300 at value 0.
    return 300 + 100 * int(weight);
}

int quietWeight(int weight)
{
    // 500 becomes 400, while 300 stays 300.
    return std::max(300, weight - 100);
}

QColor colorOf(const QString& setting, const QColor& accent)
{
    const QColor color(setting);
    return setting != OverlaySettings::fromAlbum && color.isValid() ? color : accent;
}

QColor solidFill(const QString& color, int opacityPercent)
{
    QColor fill(color);
    if (!fill.isValid())
        fill = QColor(0x1c, 0x1c, 0x1e);
    fill.setAlphaF(float(std::clamp(opacityPercent, 0, 100) / 100.0));
    return fill;
}

} // namespace LookRules
