#pragma once

#include "PlayerModel.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A painted item that shows one of the model's cover images inside a rounded shape, and knows how
// far a new cover has faded in. Subclasses pick the image and paint; they hear of a new cover
// through coverChanged() to keep repainting while it fades.
class CoverItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(PlayerModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    PlayerModel* model() const { return m_model; }
    void setModel(PlayerModel* model);
    double radius() const { return m_radius; }
    void setRadius(double radius);

signals:
    void modelChanged();
    void radiusChanged();

protected:
    using Pick = QImage (*)(const ArtworkBundle&);

    CoverItem(Pick pick, double fadeSeconds, double radius, QQuickItem* parent);

    const QImage& cover() const { return m_cover; }
    const QImage& previousCover() const { return m_previous; }
    // How far the last cover change has faded in, 0 to 1 (1 when there never was one).
    double fadeProgress() const;
    virtual void coverChanged() {}

private:
    void artChanged();

    Pick m_pick;
    double m_fadeSeconds;
    QPointer<PlayerModel> m_model;
    double m_radius;
    QImage m_cover;
    QImage m_previous;
    QElapsedTimer m_fade;
};
