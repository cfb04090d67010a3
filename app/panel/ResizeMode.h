#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// Which panel edges the user lets a drag resize. The enumeration lives in a meta-object namespace
// so that its case names, which are also the stored values, come from one place. The case order is
// the order of the Resize submenu.
namespace ResizeModes {
Q_NAMESPACE
enum class ResizeMode {
    both,   // all four edges and the four corners
    width,  // left and right; a corner acts as its left or right edge
    height, // top and bottom; a corner acts as its top or bottom edge
    locked, // none
};
Q_ENUM_NS(ResizeMode)

// A string naming a case exactly; anything else, a missing value included, is `both`.
ResizeMode readResizeMode(const std::optional<QVariant>& stored);

// The case with exactly this name, or absent.
std::optional<ResizeMode> resizeModeNamed(const QString& text);

// The stored form of each case: its name.
QString name(ResizeMode mode);

} // namespace ResizeModes

using ResizeMode = ResizeModes::ResizeMode;
