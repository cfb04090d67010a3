#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

// The panel's origin remembered per layout of screens, so a laptop that is docked and undocked
// finds the panel where it was left on each. The setting holds the most recent layouts first,
// one entry each, "LAYOUT => {X, Y}"; the plain "origin" setting stays the fallback for a layout
// not seen before.
namespace ScreenLayouts {

inline constexpr int keptLayouts = 5;

struct Screen {
    QString name;
    QRect geometry;
};

// The layout's name: every screen's name and geometry, in name order, as in
// "DP-1 1920,0 2560x1440; eDP-1 0,0 1920x1080".
QString layoutKey(QList<Screen> screens);

// The origin remembered for the layout, if any; entries that do not read are skipped.
std::optional<QPoint> originFor(const QStringList& entries, const QString& layout);

// The entries with the layout's origin first (an older entry of the same layout dropped) and
// no more than keptLayouts.
QStringList remembered(const QStringList& entries, const QString& layout, QPoint origin);

} // namespace ScreenLayouts
