#pragma once

// What the tests of the real overlay share: an X server of their own (with a window manager
// when asked), tools run to completion, and the panel's window found on screen.
#include "XServer.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace OverlayHarness {

// How long a test waits for what it expects: generous, as every wait ends as soon as the
// condition holds, and a machine with both cores busy can be slow to get there.
inline constexpr int patience = 20000;

inline QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(20000);
    if (exitCode)
        *exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// One X server for the whole program; with TUNEWISP_TEST_WINDOW_MANAGER=openbox a window manager
// runs on it too, as on a desktop.
class XvfbEnvironment : public testing::Environment {
public:
    static bool withWindowManager() { return qEnvironmentVariable("TUNEWISP_TEST_WINDOW_MANAGER") == u"openbox"; }

    void SetUp() override
    {
        m_server = std::make_unique<XServer>();
        const QString failure = m_server->start(QStringLiteral("Xvfb"), {"-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        qputenv("DISPLAY", m_server->display().toLatin1());
        if (withWindowManager()) {
            m_windowManager.start(QStringLiteral("openbox"), {});
            ASSERT_TRUE(m_windowManager.waitForStarted(10000)) << "openbox did not start";
            // A window manager announces itself on the root window once it manages the screen.
            ASSERT_TRUE(QTest::qWaitFor([] {
                return run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains(QStringLiteral("window id"));
            }, patience)) << "openbox never took the screen";
        }
    }

    void TearDown() override
    {
        m_windowManager.terminate();
        m_windowManager.waitForFinished(5000);
        m_server.reset();
    }

private:
    std::unique_ptr<XServer> m_server;
    QProcess m_windowManager;
};

// The X window of the panel, once it is mapped; empty when it does not come.
inline QString panelWindow()
{
    QString id;
    const bool found = QTest::qWaitFor([&] {
        id = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Tunewisp$"}).split(u'\n', Qt::SkipEmptyParts).value(0);
        return !id.isEmpty();
    }, patience);
    return found ? id : QString();
}


} // namespace OverlayHarness
