#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

// Show or hide lyrics through the desktop portal's global shortcuts (Alt+Super+L proposed), for
// Wayland sessions: there an X11 key grab only sees keys while an X11 window has the focus. The
// portal asks the user to confirm the shortcut (or to pick another) the first time, and tells us
// when it is pressed.
class PortalHotKey final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* shortcutId = "toggle-lyrics";

    explicit PortalHotKey(QDBusConnection bus, QObject* parent = nullptr);

    // Asks for a session and binds the shortcut; `registered` tells how that went.
    void registerKey();
    // How the desktop describes the key it bound ("Press Alt+Super+L"), once bound; empty when
    // it said nothing.
    QString trigger() const { return m_trigger; }

signals:
    void pressed();
    void registered(bool bound, const QString& reason);

private slots:
    void sessionResponse(uint response, const QVariantMap& results);
    void bindResponse(uint response, const QVariantMap& results);
    void activated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp, const QVariantMap& options);

private:
    // Calls a portal method that answers through a request object, listening on the request's
    // path first so the answer cannot come before we listen.
    void request(const QString& method, QList<QVariant> arguments, QVariantMap options, const char* responseSlot);
    void fail(const QString& reason);

    QDBusConnection m_bus;
    QDBusObjectPath m_session;
    QString m_trigger;
    int m_requests = 0;
};
