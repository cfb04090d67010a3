#pragma once

#include <QImage>
#include <QString>

// One lyric line typeset once as white glyphs on a transparent image, centred on its baseline in
// the height of the view that shows it. Characters the overlay font lacks come from the system's
// fallback fonts at the same size, on the overlay font's baseline. A line whose first strong
// character is right-to-left (Arabic, Hebrew) is laid out right to left, as a paragraph of its
// own, and begins at the image's right end.
struct GlyphRun {
    QString text;
    double fontSize = 0;
    double tracking = 0;
    double height = 0;
    double scale = 0;

    QImage image;     // `natural` × `height` points at `scale` device pixels per point
    double natural = 0; // the typographic width raised to a whole point, plus 2
    bool rightToLeft = false;

    // Whether this run already holds the line for these settings.
    bool holds(const QString& text, double fontSize, double tracking, double height, double scale) const;

    static GlyphRun typeset(const QString& text, double fontSize, double tracking, double height, double scale);
};
