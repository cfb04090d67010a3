#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The panel's springs for QML: every spring here is critically damped, so an animation is the one
// easing curve of such a spring run for the time the spring of that response takes to settle.
class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QEasingCurve spring READ spring CONSTANT)

public:
    using QObject::QObject;

    QEasingCurve spring() const;
    // Milliseconds a critically damped spring of this response (seconds) takes to settle.
    Q_INVOKABLE int springDuration(double response) const;
};
