#pragma once

#include <QRectF>

#include <functional>

class QPainter;

// Qt's raster engine hands a fill of a hundred spans or more (rows, and the pieces of antialiased
// edges) to its thread pool and waits for it: for the panel's small pictures, redrawn many times
// a second, the threads' wake-ups cost more than they save. Painting in bands a few device rows
// high keeps every fill on the painting thread; the bands meet on whole device rows, so the
// picture is the same. `paint` runs once per band, with the band as the painter's clip.
void paintInBands(QPainter& painter, const QRectF& area, const std::function<void()>& paint);
