// A desktop portal with global shortcuts only, for tests. It owns org.freedesktop.portal.Desktop
// on the session bus, answers CreateSession and BindShortcuts through request objects as the real
// portal does, prints "bound ID TRIGGER" for each shortcut bound, and fires the Activated signal
// when the test calls Activate(s id) on /control (interface org.tunewisp.TestPortal).
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>

#include <cstdio>

namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// As a virtual object it receives the raw messages sent to its two paths, so handleMessage picks
// the method by name and builds the replies itself.
class TestPortal : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    // Returning true tells Qt the call has been answered; false makes Qt send the caller an error
    // reply.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        const QString member = message.member();
        if (message.path() == QLatin1String("/control") && member == QLatin1String("Activate")) {
            QDBusMessage signal = QDBusMessage::createSignal(portalPath, shortcutsInterface, QStringLiteral("Activated"));
            // m_session is empty until CreateSession has run, so a test creates the session before
            // it calls Activate. The qulonglong cast fixes the timestamp's D-Bus type as an
            // unsigned 64-bit integer.
            signal << QVariant::fromValue(QDBusObjectPath(m_session)) << message.arguments().value(0).toString()
                   << qulonglong(0) << QVariantMap();
            bus.send(signal);
            bus.send(message.createReply());
            return true;
        }
        if (member == QLatin1String("CreateSession")) {
            m_session = QStringLiteral("/org/freedesktop/portal/desktop/session/test/tunewisp");
            answer(message, bus, message.arguments().value(0), {{QStringLiteral("session_handle"), m_session}});
            return true;
        }
        if (member == QLatin1String("BindShortcuts")) {
            // The arguments are session, shortcuts, parent window and options, hence index 1 here
            // and index 3 for the options below. Qt leaves the array of structures undecoded, so
            // it is walked by hand.
            const QDBusArgument shortcuts = message.arguments().value(1).value<QDBusArgument>();
            shortcuts.beginArray();
            while (!shortcuts.atEnd()) {
                QString id;
                QVariantMap properties;
                shortcuts.beginStructure();
                shortcuts >> id >> properties;
                shortcuts.endStructure();
                // Without a preferred_trigger the value is an empty string, and the line ends
                // after the id and a space.
                std::printf("bound %s %s\n", qPrintable(id), qPrintable(properties.value(QStringLiteral("preferred_trigger")).toString()));
            }
            shortcuts.endArray();
            // Output to a pipe is block-buffered, so the lines are pushed out before the caller
            // gets its answer.
            std::fflush(stdout);
            answer(message, bus, message.arguments().value(3), {});
            return true;
        }
        return false;
    }

private:
    // Replies with the request's path, then answers on it, as the portal does.
    static void answer(const QDBusMessage& call, const QDBusConnection& bus, const QVariant& optionsArgument, const QVariantMap& results)
    {
        const QVariantMap options = qdbus_cast<QVariantMap>(optionsArgument.value<QDBusArgument>());
        // The caller's unique name becomes a path element: ":1.42" loses its colon and turns into
        // "1_42".
        const QString sender = call.service().mid(1).replace(u'.', u'_');
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        // The reply goes out before the signal, so the caller knows the request path by the time
        // Response arrives on it.
        bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        QDBusMessage response = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        // Response code 0 means success; uint gives it the unsigned type the signal requires.
        response << uint(0) << results;
        bus.send(response);
    }

    QString m_session;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    TestPortal portal;
    // The service name is claimed last, so a client that waits for the name finds both objects in
    // place.
    if (!bus.registerVirtualObject(portalPath, &portal) || !bus.registerVirtualObject(QStringLiteral("/control"), &portal)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
        return 1;
    // Printed only after registration has succeeded, and flushed so that a process reading the
    // pipe sees it at once.
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
