#pragma once

#include <QColor>
#include <QIcon>

class QPainter;

// The drawn microphone mark of the tray icon: a head cut from its handle by a thin diagonal gap,
// and a curled cable. Drawn as vectors, so it is sharp at any size and pixel ratio.
namespace MicMark {

// Draws the mark into painter, whose transform maps the 24 × 24 design space (y down) to the target.
void draw(QPainter& painter, const QColor& color, double cableAlpha, double cableWidth);

// The mark at side × side device-independent pixels and the given device pixel ratio.
QImage image(int side, double devicePixelRatio, const QColor& color);

// The tray icon in color, drawn afresh for each size and pixel ratio the tray asks for.
QIcon icon(const QColor& color);

} // namespace MicMark
