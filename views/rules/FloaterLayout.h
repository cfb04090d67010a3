#pragma once

#include <QObject>
#include <QSizeF>

// The enumeration lives in a meta-object namespace so that QML sees its case names.
namespace FloaterLayouts {
Q_NAMESPACE
// `compact` is a one-row bar, `card` a tall panel with the lyrics stacked under a header.
enum class FloaterLayout { compact, bar, card };
Q_ENUM_NS(FloaterLayout)
} // namespace FloaterLayouts

using FloaterLayout = FloaterLayouts::FloaterLayout;

// The layout for a panel size: compact below 78 high, card when at least 190 high and less than
// 3.4 times as wide as high, bar otherwise.
FloaterLayout floaterLayoutFor(QSizeF panel);
