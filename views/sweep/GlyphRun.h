#pragma once

#include "LyricLook.h"

#include <QImage>
#include <QString>

// One lyric line typeset once in the face of its look, centred on its baseline in the height of
// the view that shows it: its glyphs in the colour sung and (when it differs) in the colour still
// to sing, each on a transparent image, and the outline and shadow of the look on a third image
// that is drawn under them. Characters the face lacks come from the system's fallback fonts at
// the same size, on the face's own baseline. A line whose first strong character is right-to-left
// (Arabic, Hebrew) is laid out right to left, as a paragraph of its own, and begins at the
// images' right end. The outline and shadow need room around the glyphs: the line is `reach`
// wider at each end, and the images reach `rise` above and below the view's row.
struct GlyphRun {
    QString text;
    double fontSize = 0;
    double tracking = 0;
    double height = 0;
    double scale = 0;
    LyricLook look;

    // `natural` × (`height` + 2 `rise`) points at `scale` device pixels per point.
    QImage lit;         // the glyphs in the sung colour
    QImage dim;         // in the colour still to sing; null when that is the sung colour
    QImage back;        // the outline and the shadow; null when the look has neither
    double natural = 0; // the typographic width raised to a whole point, plus 2 and `reach` at each end
    double reach = 0;   // room for the outline and shadow beside the glyphs, in whole points
    double rise = 0;    // the same above and below, in whole device pixels
    bool rightToLeft = false;

    // Whether this run already holds the line for these settings.
    bool holds(const QString& text, double fontSize, double tracking, double height, double scale, const LyricLook& look) const;

    static GlyphRun typeset(const QString& text, double fontSize, double tracking, double height, double scale,
                            const LyricLook& look = {});
};
