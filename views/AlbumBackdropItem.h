#pragma once

#include "CoverItem.h"

#include <QElapsedTimer>
#include <QtQml/qqmlregistration.h>

// The album style's background in one rounded picture: black, the cover's colour, the blurred
// cover slowly drifting, a dimming that darkens bright covers more, a shade to the right and a
// glow in the top-left corner. The drift moves a few times a second while `drifting`; a new cover
// cross-fades in over 0.8 s. Both step on the panel's frame clock.
class AlbumBackdropItem : public CoverItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool drifting READ drifting WRITE setDrifting NOTIFY driftingChanged)

public:
    static constexpr int driftIntervalMs = 66; // the drift is slow: 15 steps a second hide it
    static constexpr int fadeIntervalMs = 33;
    static constexpr double fadeSeconds = 0.8;
    // Everything here is blurred or a smooth gradient, so it is painted at half the resolution
    // and drawn scaled up: a quarter of the pixels for each step of the drift.
    static constexpr double resolution = 0.5;

    explicit AlbumBackdropItem(QQuickItem* parent = nullptr);

    bool drifting() const { return m_drifting; }
    void setDrifting(bool drifting);

    void paint(QPainter* painter) override;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void coverChanged() override { refreshMotion(); }

signals:
    void driftingChanged();

private:
    void tick();
    void refreshMotion();
    void paintLayers(QPainter* painter) const;
    void drawArt(QPainter* painter, const QImage& image, double opacity) const;

    bool m_drifting = false;
    QElapsedTimer m_drift;
    double m_driftSeconds = 0; // drift time gathered before the last pause
};
