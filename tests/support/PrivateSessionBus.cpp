/*
 * Writes a bus configuration into the given folder, runs dbus-daemon on it and reads the address
 * the daemon prints. That address is exported for later connections, and it stays empty if any
 * step fails, which is how isRunning() knows. The destructor ends the daemon.
 */
#include "PrivateSessionBus.h"

#include <QDir>
#include <QFile>

PrivateSessionBus::PrivateSessionBus(const QString& folder)
    : m_folder(folder)
{
    // Creates the main folder too, since the service folder lies inside it.
    QDir().mkpath(serviceFolder());
    const QString config = m_folder + QStringLiteral("/bus.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1/bus.sock</listen>
  <servicedir>%2</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)").arg(m_folder, serviceFolder()).toUtf8());
    // Flushes the configuration to disk before the daemon reads it.
    file.close();

    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(10000))
        return;
    // Output can arrive in parts, so this waits for a whole line; a timeout or the daemon's exit
    // ends the loop.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (!m_address.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

PrivateSessionBus::~PrivateSessionBus()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}
