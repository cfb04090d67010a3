#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A thin capsule track with a brighter fill that is never narrower than it is tall.
class ProgressLineItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)

public:
    explicit ProgressLineItem(QQuickItem* parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);

    void paint(QPainter* painter) override;

signals:
    void progressChanged();

private:
    double m_progress = 0;
};
