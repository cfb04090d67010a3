#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

// An X server of the test's own. It picks a free display itself and says which (-displayfd):
// test programs run side by side, and a number chosen here could meet another program's server
// starting or still tearing down. Without -noreset the server resets whenever its last client
// leaves, and refuses the next program that connects meanwhile.
class XServer {
public:
    // Empty on success, else what went wrong.
    QString start(const QString& program, QStringList arguments)
    {
        constexpr int patience = 20000;
        arguments << QStringLiteral("-displayfd") << QStringLiteral("1") << QStringLiteral("-noreset");
        m_server.start(program, arguments);
        if (!m_server.waitForStarted(10000))
            return program + QStringLiteral(" did not start");
        if (!QTest::qWaitFor([this] { return m_server.canReadLine() || m_server.state() != QProcess::Running; }, patience))
            return program + QStringLiteral(" said nothing");
        const QByteArray number = m_server.readLine().trimmed();
        if (number.isEmpty())
            return program + QStringLiteral(" named no display");
        m_display = QStringLiteral(":") + QString::fromLatin1(number);
        const bool ready = QTest::qWaitFor([this] {
            QProcess info;
            info.start(QStringLiteral("xdpyinfo"), {QStringLiteral("-display"), m_display});
            return info.waitForFinished(20000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
        }, patience);
        return ready ? QString() : QStringLiteral("no answer from %1 on %2").arg(program, m_display);
    }

    QString display() const { return m_display; }

    ~XServer()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

private:
    QProcess m_server;
    QString m_display;
};
