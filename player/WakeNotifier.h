#pragma once

#include <QObject>

// Tells the model that the system woke from sleep, so it samples the player at once.
// The app gives it a LogindWakeObserver; tests emit woke() themselves.
class WakeNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void woke();
};
