/*
 * Draws a faint full-width capsule, then a brighter one over its left part, as wide as
 * progressFillWidth says for the current progress.
 */
#include "ProgressLineItem.h"

#include "ProgressLine.h"

#include <QPainter>

ProgressLineItem::ProgressLineItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ProgressLineItem::setProgress(double progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    update();
    emit progressChanged();
}

void ProgressLineItem::paint(QPainter* painter)
{
    // Half the height as corner radius makes the ends semicircles, for the fill too while it is at
    // least as wide as tall.
    const double r = height() / 2;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgbF(1, 1, 1, 0.15f));
    painter->drawRoundedRect(QRectF(0, 0, width(), height()), r, r);
    painter->setBrush(QColor::fromRgbF(1, 1, 1, 0.85f));
    painter->drawRoundedRect(QRectF(0, 0, progressFillWidth(m_progress, width(), height()), height()), r, r);
}
