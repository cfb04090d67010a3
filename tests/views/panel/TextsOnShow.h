#pragma once

// The texts a view shows, as a person reads them: whether one is on show, and those that do not
// fit (cut short with an ellipsis, or drawn past what the window and the clipping items around
// them show).
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace TextsOnShow {

inline double shownOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem()) {
        if (!item->isVisible())
            return 0;
        opacity *= item->opacity();
    }
    return opacity;
}

// What of the scene an item can show: the window, cut by every ancestor that clips.
inline QRectF visibleArea(const QQuickItem* item, QSizeF window)
{
    QRectF area(QPointF(0, 0), window);
    for (const QQuickItem* clipper = item->parentItem(); clipper; clipper = clipper->parentItem()) {
        if (clipper->clip())
            area &= clipper->mapRectToScene(QRectF(0, 0, clipper->width(), clipper->height()));
    }
    return area;
}

// A line of text as a person reads it: a Text or a Label.
inline bool isText(const QQuickItem* item)
{
    return item->inherits("QQuickText");
}

// The texts on show that do not fit, each with its reason.
inline void collectUnfit(const QQuickItem* item, QSizeF window, QStringList& unfit)
{
    if (isText(item) && shownOpacity(item) > 0.05) {
        const QString text = item->property("text").toString();
        const QRectF ink = item->mapRectToScene(QRectF(0, 0, std::min(item->property("contentWidth").toReal(), item->width()), item->height()));
        const QRectF area = visibleArea(item, window);
        if (!text.trimmed().isEmpty()) {
            if (item->property("truncated").toBool())
                unfit.append(QStringLiteral("cut short: ") + text);
            else if (ink.left() < area.left() - 0.5 || ink.right() > area.right() + 0.5)
                unfit.append(QStringLiteral("cut off (drawn %1 to %2, shown %3 to %4): ").arg(ink.left()).arg(ink.right()).arg(area.left()).arg(area.right())
                             + text);
        }
    }
    for (const QQuickItem* child : item->childItems())
        collectUnfit(child, window, unfit);
}

// Whether a text containing `expected` is on show.
inline bool shows(const QQuickItem* item, const QString& expected)
{
    if (isText(item) && item->property("text").toString().contains(expected) && shownOpacity(item) > 0.05)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](const QQuickItem* child) { return shows(child, expected); });
}

} // namespace TextsOnShow
