#pragma once

#include <QProcess>
#include <QString>

// A private dbus-daemon for one test program, started in its own folder, with a service
// folder that the test can fill with activatable services. It sets DBUS_SESSION_BUS_ADDRESS
// for this process (and the processes it starts): start it before anything connects to the
// session bus, which Qt does lazily at first use.
class PrivateSessionBus {
public:
    explicit PrivateSessionBus(const QString& folder);
    ~PrivateSessionBus();

    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    // Where .service files for bus activation go.
    QString serviceFolder() const { return m_folder + QStringLiteral("/services"); }

private:
    QString m_folder;
    QString m_address;
    QProcess m_daemon;
};
