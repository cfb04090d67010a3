#pragma once

#include "WakeNotifier.h"

#include <QDBusConnection>

// Emits woke() when logind announces the end of a sleep (PrepareForSleep(false)) on the given
// system bus. Without a connected bus it observes nothing and reports no error.
class LogindWakeObserver final : public WakeNotifier {
    Q_OBJECT

public:
    explicit LogindWakeObserver(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    bool isObserving() const { return m_observing; }

private slots:
    void prepareForSleep(bool sleeping);

private:
    bool m_observing = false;
};
