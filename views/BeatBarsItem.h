#pragma once

#include "AudioBeat.h"
#include "BeatBarsGeometry.h"
#include "PlayerModel.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

// A row of rounded bars drawn from the band levels the model reads from the analyser. While
// `running` it reads them at most 75 times a second, on the panel's frame clock; levels that are not live draw as silence, so
// the bars fall flat instead of freezing when the audio stops.
class BeatBarsItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(double barWidth MEMBER m_barWidth NOTIFY shapeChanged)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY shapeChanged)
    Q_PROPERTY(bool kick MEMBER m_kick NOTIFY shapeChanged)
    // Bars right of this share of the width fade out towards the right end.
    Q_PROPERTY(double fadeStart MEMBER m_fadeStart NOTIFY shapeChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    static constexpr int frameIntervalMs = 14;

    explicit BeatBarsItem(QQuickItem* parent = nullptr);

    PlayerModel* model() const { return m_model; }
    void setModel(PlayerModel* model);
    bool running() const { return m_running; }
    void setRunning(bool running);

    void paint(QPainter* painter) override;

signals:
    void modelChanged();
    void shapeChanged();
    void runningChanged();

private:
    void readLevels();
    void refreshMotion();

    QPointer<PlayerModel> m_model;
    double m_barWidth = 2.5;
    double m_spacing = 3.5;
    bool m_kick = true;
    double m_fadeStart = 1;
    bool m_running = false;
    AudioBeat::Levels m_levels;
    std::vector<BeatBar> m_bars;
};
