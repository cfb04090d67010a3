/*
 * Subscribes to logind's PrepareForSleep signal and passes it on as woke(). The signal also comes
 * with true before a sleep, which is ignored. isObserving() tells whether the subscription
 * succeeded.
 */
#include "LogindWakeObserver.h"

LogindWakeObserver::LogindWakeObserver(QDBusConnection bus, QObject* parent)
    : WakeNotifier(parent)
{
    if (!bus.isConnected())
        return;
    m_observing = bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                              QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                              this, SLOT(prepareForSleep(bool)));
}

void LogindWakeObserver::prepareForSleep(bool sleeping)
{
    if (!sleeping)
        emit woke();
}
