#pragma once

#include "PlayerModel.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>

// The album style's background in one rounded picture: black, the cover's colour, the blurred
// cover slowly drifting, a dimming that darkens bright covers more, a shade to the right and a
// glow in the top-left corner. The drift moves a few times a second while `drifting`; a new cover
// cross-fades in over 0.8 s.
class AlbumBackdropItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(PlayerModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool drifting READ drifting WRITE setDrifting NOTIFY driftingChanged)

public:
    static constexpr int driftIntervalMs = 66; // the drift is slow: 15 steps a second hide it
    static constexpr int fadeIntervalMs = 33;
    static constexpr double fadeSeconds = 0.8;
    // Everything here is blurred or a smooth gradient, so it is painted at half the resolution
    // and drawn scaled up: a quarter of the pixels for each step of the drift.
    static constexpr double resolution = 0.5;

    explicit AlbumBackdropItem(QQuickItem* parent = nullptr);

    PlayerModel* model() const { return m_model; }
    void setModel(PlayerModel* model);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    bool drifting() const { return m_drifting; }
    void setDrifting(bool drifting);

    void paint(QPainter* painter) override;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

signals:
    void modelChanged();
    void radiusChanged();
    void driftingChanged();

private:
    void artChanged();
    void tick();
    void refreshTimer();
    double fadeProgress() const;
    void drawArt(QPainter* painter, const QImage& image, double opacity) const;

    QPointer<PlayerModel> m_model;
    double m_radius = 28;
    bool m_drifting = false;
    QImage m_art;
    QImage m_previousArt;
    QElapsedTimer m_fade;
    QElapsedTimer m_drift;
    double m_driftSeconds = 0; // drift time gathered before the last pause
    QTimer m_timer;
};
