/*
 * Reads the saved size and origin by reducing the stored variant to text and passing it to
 * GeometryText. Unreadable text becomes zeros there, which the size's minimum check then rejects.
 */
#include "PanelSettings.h"

#include "GeometryText.h"

#include <QStringList>

namespace PanelSettings {
namespace {

QString textOf(const QVariant& stored)
{
    // QSettings reads a hand-written, unquoted {600, 92} as the list ("{600", "92}").
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QStringLiteral(", "));
    if (stored.typeId() == QMetaType::QString)
        return stored.toString();
    return {};
}

} // namespace

std::optional<QSize> savedSize(const std::optional<QVariant>& stored)
{
    if (!stored)
        return std::nullopt;
    const QSizeF size = GeometryText::toSize(textOf(*stored));
    // The comparison comes before rounding, so a width of 259.6 is refused although it would round
    // to 260.
    if (size.width() < minimumSize.width() || size.height() < minimumSize.height())
        return std::nullopt;
    return size.toSize();
}

std::optional<QPoint> savedOrigin(const std::optional<QVariant>& stored)
{
    if (!stored)
        return std::nullopt;
    return GeometryText::toPoint(textOf(*stored)).toPoint();
}

} // namespace PanelSettings
