/*
 * Starts a separate player program under a chosen name and steers it from a test over D-Bus. The
 * setters and queries go through control(), a blocking call to the player's /control object, so
 * when one returns, the player has answered or the call has failed. waitForBusName() guards both
 * ends of the player's life: the constructor waits for the name to appear, and stop() waits for it
 * to go.
 */
#include "TestPlayerProcess.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QTest>

#include <cmath>

#ifndef TUNEWISP_TEST_PLAYER
#error "TUNEWISP_TEST_PLAYER must name the test player program"
#endif

TestPlayerProcess::TestPlayerProcess(const QString& name, const QStringList& extraArguments)
    : m_name(name)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(TUNEWISP_TEST_PLAYER), QStringList{QStringLiteral("--name"), name} + extraArguments);
    // The name is not waited for when the program fails to start. Either failure leaves m_ready
    // false and is reported in no other way, so a caller has to ask isReady().
    m_ready = m_process.waitForStarted(10000) && waitForBusName(busName(), true);
}

TestPlayerProcess::~TestPlayerProcess()
{
    stop();
}

QString TestPlayerProcess::busName() const
{
    return QStringLiteral("org.mpris.MediaPlayer2.") + m_name;
}

bool TestPlayerProcess::setPlaybackStatus(const QString& status)
{
    return control(QStringLiteral("SetPlaybackStatus"), {status}).type() == QDBusMessage::ReplyMessage;
}

bool TestPlayerProcess::setMetadata(const QVariantMap& metadata)
{
    return control(QStringLiteral("SetMetadata"), {metadata}).type() == QDBusMessage::ReplyMessage;
}

bool TestPlayerProcess::setPosition(const QVariant& microseconds)
{
    // QDBusVariant sends the argument as a D-Bus variant that keeps the value's own type: a
    // qlonglong travels as int64, a double as a double, both to the same method.
    return control(QStringLiteral("SetPosition"), {QVariant::fromValue(QDBusVariant(microseconds))}).type() == QDBusMessage::ReplyMessage;
}

bool TestPlayerProcess::setRate(double rate)
{
    return control(QStringLiteral("SetRate"), {rate}).type() == QDBusMessage::ReplyMessage;
}

bool TestPlayerProcess::setReplyDelay(int milliseconds)
{
    return control(QStringLiteral("SetReplyDelay"), {milliseconds}).type() == QDBusMessage::ReplyMessage;
}

bool TestPlayerProcess::setReplyError(const QString& errorName)
{
    return control(QStringLiteral("SetReplyError"), {errorName}).type() == QDBusMessage::ReplyMessage;
}

double TestPlayerProcess::truePosition()
{
    const QDBusMessage reply = control(QStringLiteral("TruePosition"));
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nan("");
    // The reply counts microseconds, so 2500000 becomes 2.5 seconds.
    return double(reply.arguments().value(0).toLongLong()) / 1e6;
}

QStringList TestPlayerProcess::callLog()
{
    return control(QStringLiteral("CallLog")).arguments().value(0).toStringList();
}

void TestPlayerProcess::stop()
{
    // Lets the destructor call stop() again after a test has already done so.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // If the name was never seen on the bus, there is no departure to wait for.
    if (m_ready)
        (void)waitForBusName(busName(), false);
}

QDBusMessage TestPlayerProcess::control(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(busName(), QStringLiteral("/control"), QStringLiteral("org.tunewisp.TestPlayer"), method);
    // Keeps the bus from launching an activatable service for this name when the player is gone;
    // the call then ends in an error.
    message.setAutoStartService(false);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 10000);
}

bool waitForBusName(const QString& busName, bool owned, int timeoutMs)
{
    return QTest::qWaitFor([&] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(busName).value() == owned; }, timeoutMs);
}

QVariantMap trackMetadata(const QVariant& trackid, const QString& title, const QVariant& artist, const QString& album,
                          const QVariant& lengthMicroseconds, const QString& artUrl)
{
    // The id, artist and length stay QVariants, so the caller picks their types, for example a
    // plain string as artist instead of a list.
    return {{QStringLiteral("mpris:trackid"), trackid},
            {QStringLiteral("xesam:title"), title},
            {QStringLiteral("xesam:artist"), artist},
            {QStringLiteral("xesam:album"), album},
            {QStringLiteral("mpris:length"), lengthMicroseconds},
            {QStringLiteral("mpris:artUrl"), artUrl}};
}
