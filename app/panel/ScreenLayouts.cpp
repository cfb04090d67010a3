/*
 * Builds a text key from a list of screens and uses it to look up or update origins kept as plain
 * strings. Nothing is held between calls: the caller passes the entries in and keeps the list that
 * `remembered` returns.
 */
#include "ScreenLayouts.h"

#include "GeometryText.h"

#include <algorithm>

namespace ScreenLayouts {
namespace {

const QString separator = QStringLiteral(" => ");

} // namespace

QString layoutKey(QList<Screen> screens)
{
    // Sorted so that the order in which the screens are listed does not change the key.
    std::sort(screens.begin(), screens.end(), [](const Screen& a, const Screen& b) { return a.name < b.name; });
    QStringList parts;
    for (const Screen& screen : screens) {
        const QRect& g = screen.geometry;
        parts.append(QStringLiteral("%1 %2,%3 %4x%5").arg(screen.name).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
    }
    return parts.join(QStringLiteral("; "));
}

std::optional<QPoint> originFor(const QStringList& entries, const QString& layout)
{
    for (const QString& entry : entries) {
        // Split at the last separator, so a screen name that contains " => " stays in the layout
        // part.
        const qsizetype split = entry.lastIndexOf(separator);
        if (split > 0 && entry.left(split) == layout && entry.mid(split + separator.size()).startsWith(u'{'))
            return GeometryText::toPoint(entry.mid(split + separator.size())).toPoint();
    }
    return std::nullopt;
}

QStringList remembered(const QStringList& entries, const QString& layout, QPoint origin)
{
    QStringList kept{layout + separator + GeometryText::fromPoint(origin)};
    for (const QString& entry : entries) {
        // The new entry counts too: of five entries for other layouts, the first four stay and the
        // fifth is dropped.
        if (kept.size() == keptLayouts)
            break;
        if (!entry.startsWith(layout + separator))
            kept.append(entry);
    }
    return kept;
}

} // namespace ScreenLayouts
