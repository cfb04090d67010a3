#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the panel's views ask of the window they are in: to be moved by the window system, to know
// whether the pointer is over them, to show a hint at the pointer. The window's owner connects
// the signals; the views only call.
class PanelRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel's window provides it")

public:
    using QObject::QObject;

    Q_INVOKABLE void startMove() { emit moveRequested(); }
    Q_INVOKABLE void reportHover(bool inside) { emit hoverReported(inside); }
    // An empty text hides the hint.
    Q_INVOKABLE void showHint(const QString& text) { emit hintRequested(text); }

signals:
    void moveRequested();
    void hoverReported(bool inside);
    void hintRequested(const QString& text);
};
