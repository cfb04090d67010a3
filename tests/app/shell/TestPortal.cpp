// A desktop portal with global shortcuts only, for tests. It owns org.freedesktop.portal.Desktop
// on the session bus, answers CreateSession and BindShortcuts through request objects as the real
// portal does, prints "bound ID TRIGGER" for each shortcut bound and answers that it bound it as
// "Press TRIGGER (test portal)", and fires the Activated signal when the test calls Activate(s id)
// on /control (interface org.tunewisp.TestPortal).
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>

#include <cstdio>

namespace {

// One entry of BindShortcuts' a(sa{sv}), asked for and answered.
struct Shortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Shortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Shortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Shortcut)

namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

class TestPortal : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        const QString member = message.member();
        if (message.path() == QLatin1String("/control") && member == QLatin1String("Activate")) {
            QDBusMessage signal = QDBusMessage::createSignal(portalPath, shortcutsInterface, QStringLiteral("Activated"));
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
            QList<Shortcut> bound;
            for (Shortcut shortcut : qdbus_cast<QList<Shortcut>>(message.arguments().value(1))) {
                const QString trigger = shortcut.properties.value(QStringLiteral("preferred_trigger")).toString();
                std::printf("bound %s %s\n", qPrintable(shortcut.id), qPrintable(trigger));
                shortcut.properties = {{QStringLiteral("trigger_description"), QStringLiteral("Press %1 (test portal)").arg(trigger)}};
                bound.append(shortcut);
            }
            std::fflush(stdout);
            answer(message, bus, message.arguments().value(3), {{QStringLiteral("shortcuts"), QVariant::fromValue(bound)}});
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
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<QList<Shortcut>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    TestPortal portal;
    if (!bus.registerVirtualObject(portalPath, &portal) || !bus.registerVirtualObject(QStringLiteral("/control"), &portal)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
