/*
 * Passes each font request from QML straight to OverlayFont, with size and face unchanged.
 */
#include "OverlayFonts.h"

#include "OverlayFont.h"

QFont OverlayFonts::medium(double size) const
{
    return OverlayFont::medium(size);
}

QFont OverlayFonts::regular(double size) const
{
    return OverlayFont::regular(size);
}

QFont OverlayFonts::of(const FontFace& face, double size) const
{
    return OverlayFont::of(face, size);
}
