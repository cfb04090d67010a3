#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The panel's symbols, drawn as vector shapes at any size so the look does not depend on the icon
// theme: "backward.fill", "forward.fill", "play.fill", "pause.fill", "xmark" and "music.note".
// A symbol is drawn at `size` points, like a font size, centred in the item; its implicit size is
// the symbol's own.
class GlyphItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)

public:
    explicit GlyphItem(QQuickItem* parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double size() const { return m_size; }
    void setSize(double size);

    // The symbol's outline at size 1, centred on the origin; empty for an unknown name.
    static QPainterPath shape(const QString& symbol);

    void paint(QPainter* painter) override;

signals:
    void symbolChanged();
    void colorChanged();
    void sizeChanged();

private:
    void reshape();

    QString m_symbol;
    QColor m_color = Qt::white;
    double m_size = 13;
    QPainterPath m_shape;
};
