#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The panel's hairline edge: a rounded rectangle stroked 1 point wide just inside its bounds,
// brighter at the top, as light catches glass.
class PanelBorderItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PanelBorder)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit PanelBorderItem(QQuickItem* parent = nullptr);

    double radius() const { return m_radius; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

signals:
    void radiusChanged();

private:
    double m_radius = 28;
};
