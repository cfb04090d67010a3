#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the panel's views ask of the window they are in: to be moved by the window system, to know
// whether the pointer is over them, to show the close button's hint at the pointer (the window's
// owner words it: it knows the hot key). The window's owner connects the signals; the views only
// call.
class PanelRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel's window provides it")

public:
    using QObject::QObject;

    Q_INVOKABLE void startMove() { emit moveRequested(); }
    Q_INVOKABLE void reportHover(bool inside) { emit hoverReported(inside); }
    Q_INVOKABLE void showCloseHint(bool shown) { emit closeHintRequested(shown); }

signals:
    void moveRequested();
    void hoverReported(bool inside);
    void closeHintRequested(bool shown);
};
