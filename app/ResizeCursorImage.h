#pragma once

#include "ResizeCursor.h"

#include <QCursor>
#include <QImage>

// Qt's resize cursors all point both ways; at a size limit the panel shows a drawn cursor whose
// single arrow points where the panel can still go.
namespace ResizeCursorImage {

// A 32 × 32 arrow along the cursor's axis with one head: outward (away from the panel) or inward.
// Transparent around a black arrow with a white outline, so it reads on any background.
QImage oneWay(const ResizeCursor& cursor);

// The cursor to show: Qt's own shape when there is one, else the drawn one-way arrow.
QCursor cursor(const ResizeCursor& cursor);

} // namespace ResizeCursorImage
