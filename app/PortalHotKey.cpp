/*
 * Binds one global shortcut over D-Bus in a chain of asynchronous steps: registerKey asks for a
 * session, sessionResponse keeps its handle and asks for the binding, and bindResponse reports
 * success. Each step starts only from the answer to the one before, and a failure at any of them
 * ends the chain through fail(). After that, activated turns the portal's signal into pressed.
 */
#include "PortalHotKey.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// One entry of BindShortcuts' a(sa{sv}).
struct Shortcut {
    QString id;
    QVariantMap properties;
};

// The order of the fields makes the D-Bus signature (sa{sv}); the reading operator below must keep
// the same order.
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

// Stands outside the unnamed namespace because the macro specialises a Qt template, which must
// happen at global scope.
Q_DECLARE_METATYPE(Shortcut)

PortalHotKey::PortalHotKey(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    // QtDBus can marshal the entry and its list only once both are registered, so this comes
    // before any BindShortcuts call.
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<QList<Shortcut>>();
}

void PortalHotKey::registerKey()
{
    // This failure is emitted before registerKey returns, so connect to registered before calling
    // it.
    if (!m_bus.isConnected()) {
        fail(QStringLiteral("no session bus"));
        return;
    }
    request(QStringLiteral("CreateSession"), {}, {{QStringLiteral("session_handle_token"), QStringLiteral("tunewisp")}},
            SLOT(sessionResponse(uint, QVariantMap)));
}

void PortalHotKey::request(const QString& method, QList<QVariant> arguments, QVariantMap options, const char* responseSlot)
{
    // The request's path is the sender's unique name without ':' and with '_' for '.', then the token.
    const QString token = QStringLiteral("tunewisp%1").arg(++m_requests);
    // The unique name ":1.42" becomes "1_42", so the first request listens on
    // /org/freedesktop/portal/desktop/request/1_42/tunewisp1.
    const QString sender = m_bus.baseService().mid(1).replace(u'.', u'_');
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    m_bus.connect(portalService, path, requestInterface, QStringLiteral("Response"), this, responseSlot);

    options.insert(QStringLiteral("handle_token"), token);
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
    // Both portal methods used here take the options map as their last argument.
    arguments.append(options);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method] {
        watcher->deleteLater();
        // Only an error matters here: a good reply just says that the request was taken, and its
        // outcome comes later through responseSlot.
        if (watcher->isError())
            fail(QStringLiteral("%1: %2").arg(method, watcher->error().name()));
    });
}

void PortalHotKey::sessionResponse(uint response, const QVariantMap& results)
{
    if (response != 0) {
        fail(QStringLiteral("the portal refused a session (%1)").arg(response));
        return;
    }
    // The handle comes as a string, from some portals as an object path.
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    m_session = QDBusObjectPath(handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path() : handle.toString());
    // Subscribed before the binding is asked for, so no early press is missed. The signal comes
    // from the portal's common object, not from the session, which is why activated() compares the
    // session.
    m_bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
                  SLOT(activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    const QList<Shortcut> shortcuts{{QString::fromLatin1(shortcutId),
                                     {{QStringLiteral("description"), tr("Show or Hide Lyrics")},
                                      {QStringLiteral("preferred_trigger"), QStringLiteral("ALT+LOGO+l")}}}};
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(m_session), QVariant::fromValue(shortcuts), QString()}, {},
            SLOT(bindResponse(uint, QVariantMap)));
}

void PortalHotKey::bindResponse(uint response, const QVariantMap& results)
{
    if (response != 0) {
        fail(QStringLiteral("the shortcut was not bound (%1)").arg(response));
        return;
    }
    for (const Shortcut& shortcut : qdbus_cast<QList<Shortcut>>(results.value(QStringLiteral("shortcuts")))) {
        if (shortcut.id == QLatin1String(shortcutId))
            m_trigger = shortcut.properties.value(QStringLiteral("trigger_description")).toString();
    }
    // Emitted after m_trigger is set, so a receiver can read trigger() at once. The binding counts
    // even if the reply describes no key.
    emit registered(true, {});
}

void PortalHotKey::activated(const QDBusObjectPath& session, const QString& id, qulonglong, const QVariantMap&)
{
    if (session == m_session && id == QLatin1String(shortcutId))
        emit pressed();
}

void PortalHotKey::fail(const QString& reason)
{
    emit registered(false, reason);
}
