#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Three dots that fill one after another through an instrumental gap, glowing in the cover's
// colour as they fill, the row gently swelling. Its implicit width is what the row covers, so a
// step of the dots repaints no more than that.
class GapDotsItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY changed)
    Q_PROPERTY(double ui READ ui WRITE setUi NOTIFY changed)

public:
    explicit GapDotsItem(QQuickItem* parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);
    QColor accent() const { return m_accent; }
    void setAccent(const QColor& accent);
    double ui() const { return m_ui; }
    void setUi(double ui);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void refresh();
    void paintRow(QPainter* painter) const;

    double m_progress = 0;
    QColor m_accent;
    double m_ui = 1;
};
