#pragma once

#include "PlayerModel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>

// The cover as a rounded tile with a soft shadow and a hairline edge, or a note on a faint tile
// while there is none. A cover that arrives fades in.
class ThumbItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(PlayerModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // Room around the tile, inside the item, for the shadow.
    Q_PROPERTY(double shadowRoom MEMBER shadowRoom CONSTANT)

public:
    static constexpr double shadowRoom = 8;
    static constexpr double fadeSeconds = 0.3;

    explicit ThumbItem(QQuickItem* parent = nullptr);

    PlayerModel* model() const { return m_model; }
    void setModel(PlayerModel* model);
    double radius() const { return m_radius; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

signals:
    void modelChanged();
    void radiusChanged();

private:
    void artChanged();
    double fadeProgress() const;

    QPointer<PlayerModel> m_model;
    double m_radius = 15;
    QImage m_cover;
    QImage m_previous;
    QElapsedTimer m_fade;
    QTimer m_fadeTimer;
};
