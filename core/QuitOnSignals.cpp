/*
 * Gives each listed signal its own notifier, owned by the application object, whose raised() calls
 * quit() on it.
 */
#include "QuitOnSignals.h"

#include "SignalNotifier.h"

#include <QCoreApplication>

void quitOnSignals(std::initializer_list<int> signalNumbers)
{
    for (const int number : signalNumbers) {
        auto* notifier = new SignalNotifier(number, QCoreApplication::instance());
        QObject::connect(notifier, &SignalNotifier::raised, QCoreApplication::instance(), &QCoreApplication::quit);
    }
}
