#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariant>

#include <optional>

// The panel's user settings: their keys, its size limits, and the rules that read the saved size
// and origin back. Both are saved in the text forms of GeometryText.h; the resize mode's rule is in
// ResizeMode.h.
namespace PanelSettings {

inline const QString sizeKey = QStringLiteral("size");
inline const QString originKey = QStringLiteral("origin"); // top-left corner, global coordinates
inline const QString resizeModeKey = QStringLiteral("resizeMode");
inline const QString clickThroughKey = QStringLiteral("clickThrough");

inline constexpr QSize defaultSize(600, 92);
inline constexpr QSize minimumSize(260, 36);
inline constexpr QSize maximumSize(2000, 1400);

// The saved size, when it is at least the minimum size. A smaller or unreadable one is ignored,
// so the caller falls back on the default size.
std::optional<QSize> savedSize(const std::optional<QVariant>& stored);

// The saved origin, or nothing when none was saved. A saved value that does not read as a point
// reads as (0, 0), as the text form says.
std::optional<QPoint> savedOrigin(const std::optional<QVariant>& stored);

} // namespace PanelSettings
