// A small MPRIS player for tests. It owns org.mpris.MediaPlayer2.NAME on the session bus and
// answers exactly what the test set through its control object (/control, interface
// org.tunewisp.TestPlayer), with the D-Bus types the test chose, so it can act like Spotify
// (string or path trackids, int32 positions, dead-host art URLs, no Seeked) or like a
// well-behaved player.
//
//   tunewisp-test-mpris-player [--name NAME] [--no-seeked]
//
// Control methods: SetPlaybackStatus(s), SetMetadata(a{sv}), SetPosition(v), SetReplyDelay(i ms),
// SetReplyError(s name) ("" for none), CallLog() -> as (every Player method and property read
// received, in order), Quit().
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTimer>

#include <cstdio>

namespace {

const QString mprisPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString rootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString controlInterface = QStringLiteral("org.tunewisp.TestPlayer");

QVariant plain(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        QVariantMap map = qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
        for (QVariant& item : map)
            item = plain(item);
        return map;
    }
    return value;
}

class TestPlayer : public QDBusVirtualObject {
public:
    TestPlayer(QString identity, bool emitsSeeked) : m_identity(std::move(identity)), m_emitsSeeked(emitsSeeked) {}

    QString introspect(const QString& path) const override
    {
        Q_UNUSED(path);
        return {};
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.path() == u"/control")
            return control(message, connection);
        const QString member = message.member();
        if (message.interface() == propertiesInterface)
            return properties(message, connection);
        if (message.interface() == playerInterface || message.interface() == rootInterface) {
            m_log << member;
            if (member == u"PlayPause")
                setStatus(m_status == u"Playing" ? QStringLiteral("Paused") : QStringLiteral("Playing"), connection);
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

private:
    bool properties(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QString member = message.member();
        const QString interface = message.arguments().value(0).toString();
        m_log << member;
        QDBusMessage reply;
        if (!m_replyError.isEmpty() && member != u"Set") {
            reply = message.createErrorReply(m_replyError, QStringLiteral("refused by the test"));
        } else if (member == u"GetAll") {
            reply = message.createReply(QVariant::fromValue(all(interface)));
        } else if (member == u"Get") {
            const QVariantMap values = all(interface);
            const QString name = message.arguments().value(1).toString();
            if (!values.contains(name))
                reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"), name);
            else
                reply = message.createReply(QVariant::fromValue(QDBusVariant(values.value(name))));
        } else {
            reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"), member);
        }
        if (m_replyDelayMs > 0)
            QTimer::singleShot(m_replyDelayMs, [connection, reply] { QDBusConnection(connection).send(reply); });
        else
            connection.send(reply);
        return true;
    }

    QVariantMap all(const QString& interface) const
    {
        if (interface == rootInterface)
            return {{QStringLiteral("Identity"), m_identity},
                    {QStringLiteral("CanQuit"), false},
                    {QStringLiteral("CanRaise"), false},
                    {QStringLiteral("HasTrackList"), false},
                    {QStringLiteral("SupportedUriSchemes"), QStringList()},
                    {QStringLiteral("SupportedMimeTypes"), QStringList()}};
        if (interface != playerInterface)
            return {};
        QVariantMap values{{QStringLiteral("PlaybackStatus"), m_status},
                           {QStringLiteral("Metadata"), m_metadata},
                           {QStringLiteral("Rate"), 1.0},
                           {QStringLiteral("Volume"), 1.0},
                           {QStringLiteral("CanGoNext"), true},
                           {QStringLiteral("CanGoPrevious"), true},
                           {QStringLiteral("CanPlay"), true},
                           {QStringLiteral("CanPause"), true},
                           {QStringLiteral("CanSeek"), true},
                           {QStringLiteral("CanControl"), true}};
        if (m_position.isValid())
            values.insert(QStringLiteral("Position"), m_position);
        return values;
    }

    bool control(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QString member = message.member();
        const QVariant argument = plain(message.arguments().value(0));
        QDBusMessage reply = message.createReply();
        if (member == u"SetPlaybackStatus") {
            setStatus(argument.toString(), connection);
        } else if (member == u"SetMetadata") {
            m_metadata = argument.toMap();
            changed(QStringLiteral("Metadata"), m_metadata, connection);
        } else if (member == u"SetPosition") {
            m_position = argument;
            if (m_emitsSeeked) {
                QDBusMessage seeked = QDBusMessage::createSignal(mprisPath, playerInterface, QStringLiteral("Seeked"));
                seeked << m_position.toLongLong();
                connection.send(seeked);
            }
        } else if (member == u"SetReplyDelay") {
            m_replyDelayMs = argument.toInt();
        } else if (member == u"SetReplyError") {
            m_replyError = argument.toString();
        } else if (member == u"CallLog") {
            reply = message.createReply(m_log);
        } else if (member == u"Quit") {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        } else {
            reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), member);
        }
        connection.send(reply);
        return true;
    }

    void setStatus(const QString& status, const QDBusConnection& connection)
    {
        m_status = status;
        changed(QStringLiteral("PlaybackStatus"), m_status, connection);
    }

    void changed(const QString& property, const QVariant& value, const QDBusConnection& connection)
    {
        QDBusMessage signal = QDBusMessage::createSignal(mprisPath, propertiesInterface, QStringLiteral("PropertiesChanged"));
        signal << playerInterface << QVariantMap{{property, value}} << QStringList();
        connection.send(signal);
    }

    QString m_identity;
    bool m_emitsSeeked;
    QString m_status = QStringLiteral("Stopped");
    QVariantMap m_metadata;
    QVariant m_position = QVariant::fromValue(qlonglong(0));
    int m_replyDelayMs = 0;
    QString m_replyError;
    QStringList m_log;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("Bus name suffix."), QStringLiteral("NAME"), QStringLiteral("spotify"));
    const QCommandLineOption noSeekedOption(QStringLiteral("no-seeked"), QStringLiteral("Never emit Seeked (as Spotify)."));
    parser.addOptions({nameOption, noSeekedOption});
    parser.addHelpOption();
    parser.process(app);

    QDBusConnection bus = QDBusConnection::sessionBus();
    TestPlayer player(parser.value(nameOption), !parser.isSet(noSeekedOption));
    if (!bus.registerVirtualObject(mprisPath, &player) || !bus.registerVirtualObject(QStringLiteral("/control"), &player)) {
        std::fprintf(stderr, "test player: cannot register objects: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    // The name comes last, so whoever sees it can talk to the player at once.
    const QString busName = QStringLiteral("org.mpris.MediaPlayer2.") + parser.value(nameOption);
    if (!bus.registerService(busName)) {
        std::fprintf(stderr, "test player: cannot own %s: %s\n", qPrintable(busName), qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
