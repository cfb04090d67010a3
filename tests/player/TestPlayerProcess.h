#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QVariantMap>

// Runs tunewisp-test-mpris-player on the session bus and drives it through its control object.
class TestPlayerProcess {
public:
    // Starts the player as org.mpris.MediaPlayer2.NAME and waits until it owns that name.
    explicit TestPlayerProcess(const QString& name, const QStringList& extraArguments = {});
    ~TestPlayerProcess();

    bool isReady() const { return m_ready; }
    QString busName() const;
    qint64 pid() const { return m_process.processId(); }

    bool setPlaybackStatus(const QString& status);
    bool setMetadata(const QVariantMap& metadata);
    bool setPosition(const QVariant& microseconds); // the D-Bus type of the value is what the player sends
    bool setRate(double rate);
    // Where a player with a running clock (--clock) really is, in seconds; NaN when it cannot say.
    double truePosition();
    bool setReplyDelay(int milliseconds);
    bool setReplyError(const QString& errorName);
    QStringList callLog();
    // Ends the player and waits until its name is gone from the bus.
    void stop();

private:
    QDBusMessage control(const QString& method, const QVariantList& arguments = {});

    QString m_name;
    QProcess m_process;
    bool m_ready = false;
};

// Waits (running the event loop) until the bus name has an owner, or no longer has one.
bool waitForBusName(const QString& busName, bool owned, int timeoutMs = 10000);

// Metadata the way a player sends it.
QVariantMap trackMetadata(const QVariant& trackid, const QString& title, const QVariant& artist, const QString& album,
                          const QVariant& lengthMicroseconds, const QString& artUrl);
