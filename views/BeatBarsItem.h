#pragma once

#include "AudioBeat.h"
#include "BeatBarsGeometry.h"

#include <QQuickPaintedItem>
#include <QTimer>

#include <vector>

// A row of rounded bars drawn from the shared analyser's band levels. While `running` it reads
// the analyser at most 75 times a second; levels that are not live draw as silence, so the bars
// fall flat instead of freezing when the audio stops.
class BeatBarsItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(double barWidth MEMBER m_barWidth NOTIFY shapeChanged)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY shapeChanged)
    Q_PROPERTY(bool kick MEMBER m_kick NOTIFY shapeChanged)
    // Bars right of this share of the width fade out towards the right end.
    Q_PROPERTY(double fadeStart MEMBER m_fadeStart NOTIFY shapeChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    static constexpr int frameIntervalMs = 14;

    explicit BeatBarsItem(QQuickItem* parent = nullptr);

    bool running() const { return m_running; }
    void setRunning(bool running);

    void paint(QPainter* painter) override;

signals:
    void shapeChanged();
    void runningChanged();

private:
    void readLevels();
    void refreshTimer();

    double m_barWidth = 2.5;
    double m_spacing = 3.5;
    bool m_kick = true;
    double m_fadeStart = 1;
    bool m_running = false;
    AudioBeat::Levels m_levels;
    std::vector<BeatBar> m_bars;
    QTimer m_timer;
};
