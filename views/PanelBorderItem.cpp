/*
 * Strokes a rounded outline with a vertical white gradient, strongest at the top and faintest
 * halfway down.
 */
#include "PanelBorderItem.h"

#include <QPainter>

PanelBorderItem::PanelBorderItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void PanelBorderItem::setRadius(double radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

void PanelBorderItem::paint(QPainter* painter)
{
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.32f));
    gradient.setColorAt(0.5, QColor::fromRgbF(1, 1, 1, 0.06f));
    gradient.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0.12f));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QBrush(gradient), 1));
    painter->setBrush(Qt::NoBrush);
    // The pen is 1 wide and centred on its path, so an inset of 0.5 keeps the stroke within the
    // item; the radius shrinks alike, 28 to 27.5.
    const QRectF inside = QRectF(0, 0, width(), height()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double r = std::max(m_radius - 0.5, 0.0);
    painter->drawRoundedRect(inside, r, r);
}
