// The wake observer against a real, private dbus-daemon that plays the system bus, with a stand-in
// for logind that owns its well-known name.
#include "LogindWakeObserver.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString loginPath = QStringLiteral("/org/freedesktop/login1");
const QString loginInterface = QStringLiteral("org.freedesktop.login1.Manager");

class PrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                      QStringLiteral("--address=unix:path=%1/bus.sock").arg(folder.path()), QStringLiteral("--print-address=1")});
        // The daemon prints its address once it listens, so the line read below both proves that
        // it is ready and tells where to connect.
        ASSERT_TRUE(daemon.waitForStarted(10000)) << "dbus-daemon is missing";
        ASSERT_TRUE(daemon.waitForReadyRead(10000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
    }

    void TearDown() override
    {
        // Qt keeps named connections for the whole process. One left open would be handed to the
        // next test that asks for the same name, though its daemon is gone.
        for (const QString& name : connections)
            QDBusConnection::disconnectFromBus(name);
        daemon.terminate();
        daemon.waitForFinished(5000);
    }

    QDBusConnection connect(const QString& name)
    {
        connections << name;
        return QDBusConnection::connectToBus(address, name);
    }

    // Sends PrepareForSleep from `sender`, then makes sure the bus has routed it.
    static void announce(QDBusConnection& sender, bool sleeping)
    {
        QDBusMessage signal = QDBusMessage::createSignal(loginPath, loginInterface, QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        ASSERT_TRUE(sender.send(signal));
        // The bus handles the messages of one connection in order, so this reply comes after the
        // signal was routed. Signals sent one after another from different connections therefore
        // reach the observer in that order.
        sender.interface()->serviceOwner(QStringLiteral("org.freedesktop.DBus")); // a round trip after it
    }

    QTemporaryDir folder;
    QProcess daemon;
    QString address;
    QStringList connections;
};

} // namespace

TEST_F(PrivateBus, WakingFromSleepIsReportedOnlyWhenLogindSaysSo)
{
    QDBusConnection logind = connect(QStringLiteral("logind"));
    ASSERT_TRUE(logind.isConnected());
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    QDBusConnection impostor = connect(QStringLiteral("impostor"));

    QDBusConnection bus = connect(QStringLiteral("observer"));
    LogindWakeObserver observer(bus);
    ASSERT_TRUE(observer.isObserving());
    bus.interface()->serviceOwner(QStringLiteral("org.freedesktop.DBus")); // the match rule is in place
    QSignalSpy woke(&observer, &WakeNotifier::woke);

    announce(logind, true); // going to sleep
    // Were this signal taken for logind's, it would count as a waking before the real one, and the
    // count at the end would be 2.
    announce(impostor, false); // any other peer is not logind
    announce(logind, false);
    ASSERT_TRUE(woke.wait(10000));
    // The wait ends at the first report, so this handles what is still queued before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(woke.count(), 1);
}

TEST(LogindWakeObserver, WithoutABusItObservesNothing)
{
    QTemporaryDir folder;
    // Nothing listens in the fresh folder, so connecting fails and the observer gets a connection
    // that is not connected.
    const QDBusConnection absent = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=%1/none.sock").arg(folder.path()), QStringLiteral("absent"));
    const LogindWakeObserver observer(absent);
    EXPECT_FALSE(observer.isObserving());
    QDBusConnection::disconnectFromBus(QStringLiteral("absent"));
}
