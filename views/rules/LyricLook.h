#pragma once

#include "OverlayFont.h"

#include <OverlaySettings.h>

#include <QColor>
#include <QString>

// How a blurred, spread copy of the glyphs lies under them so light text reads on light ground:
// each length in logical pixels, in proportion to the type size.
struct ShadowShape {
    double spread = 0; // the glyphs grown by this before the blur
    double blur = 0;   // the blur's sigma
    double offset = 0; // down, as if lit from above

    bool operator==(const ShadowShape&) const = default;

    static ShadowShape at(double size);
    // How far the shadow reaches beyond the glyphs on its farthest side.
    double reach() const;
};

// How the lyrics are drawn once the user's settings are resolved: the face of the lyrics and of
// the quieter lines under them, the colours of the text sung, still to sing and of the next line
// (the cover's accent where a setting says "album"), and the outline and shadow around the glyphs.
struct LyricLook {
    FontFace face = OverlayFont::mediumFace();
    FontFace quietFace = OverlayFont::regularFace();
    QColor sung = Qt::white;
    QColor unsung = Qt::white;
    QColor next = Qt::white;
    double outline = 0; // logical pixels around each glyph
    QColor outlineColor = Qt::black;
    bool shadow = false;

    bool operator==(const LyricLook&) const = default;

    // How far the outline and the shadow reach beyond the glyphs at a type size, on every side;
    // a line measured or typeset in this look leaves room for it at both ends.
    double reach(double size) const;
    // What a line's width depends on, for keeping measurements apart: the face and the reach's rule.
    QString measureKey() const;

    // The look the settings ask for, with `accent` for the colours taken from the album. With no
    // panel behind the text (the style None) and no outline chosen, the lyrics get their shadow
    // all the same, so they read over any wallpaper.
    static LyricLook of(const OverlaySettings& settings, const QColor& accent);
};

namespace LookRules {

// The family chosen, when it is installed; else the overlay's own.
QString familyFor(const QString& chosen);

// The weight a setting names, from light (300) to bold (700).
int weightOf(FontWeight weight);

// Secondary lines one step lighter than the lyrics, as regular is under today's medium.
int quietWeight(int weight);

// A colour setting: "#rrggbb", or the accent for "album" (and for anything unreadable).
QColor colorOf(const QString& setting, const QColor& accent);

// The solid style's panel: its colour at its opacity (0 to 100 %).
QColor solidFill(const QString& color, int opacityPercent);

} // namespace LookRules
