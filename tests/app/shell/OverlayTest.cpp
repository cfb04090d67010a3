// The overlay as a user meets it: the real program under Xvfb with a private session bus.
#include "SessionBusEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One X server for the whole program.
class XvfbEnvironment : public testing::Environment {
public:
    static inline QString display;

    void SetUp() override
    {
        // Xvfb picks a free display itself and says which (-displayfd): test programs run side
        // by side, and a number chosen here could meet another program's server starting or
        // still tearing down. Without -noreset the server resets whenever its last client
        // leaves, and refuses the next program that connects meanwhile.
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                                                QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(m_server.waitForStarted(10000)) << "Xvfb did not start";
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_server.canReadLine() || m_server.state() != QProcess::Running; }, 15000));
        const QByteArray number = m_server.readLine().trimmed();
        ASSERT_FALSE(number.isEmpty()) << "Xvfb named no display";
        display = QStringLiteral(":") + QString::fromLatin1(number);
        qputenv("DISPLAY", display.toLatin1());
        const bool ready = QTest::qWaitFor([] {
            QProcess probe;
            probe.start(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")});
            return probe.waitForFinished(5000) && probe.exitCode() == 0;
        }, 10000);
        ASSERT_TRUE(ready) << "no answer from Xvfb on " << display.toStdString();
    }

    void TearDown() override
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

private:
    QProcess m_server;
};

const auto* const bus = testing::AddGlobalTestEnvironment(new SessionBusEnvironment);
const auto* const x11 = testing::AddGlobalTestEnvironment(new XvfbEnvironment);

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(20000);
    if (exitCode)
        *exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The X window of the panel, once it is mapped; empty when it does not come.
QString panelWindow()
{
    QString id;
    const bool found = QTest::qWaitFor([&] {
        id = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Tunewisp$"}).split(u'\n', Qt::SkipEmptyParts).value(0);
        return !id.isEmpty();
    }, 15000);
    return found ? id : QString();
}

bool isMapped(const QString& window)
{
    return run(QStringLiteral("xwininfo"), {"-id", window}).contains(QStringLiteral("Map State: IsViewable"));
}

// Waits until the window's position and size are the given ones (the overlay may still be working
// through the pointer events); the last geometry it saw when they do not come.
QString waitForFrame(const QString& window, int x, int width)
{
    QString geometry;
    const bool reached = QTest::qWaitFor([&] {
        geometry = run(QStringLiteral("xwininfo"), {"-id", window});
        return geometry.contains(QStringLiteral("Absolute upper-left X:  %1\n").arg(x)) && geometry.contains(QStringLiteral("Width: %1\n").arg(width));
    }, 5000);
    return reached ? QString() : geometry;
}

QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp/Tunewisp.conf");
}

// Writes the settings file by hand, as a user would.
void writeSettings(const QByteArray& text, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile settings(settingsFile());
    ASSERT_TRUE(settings.open(mode));
    settings.write(text);
}

QStringList selfTestLines()
{
    QFile log(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Tunewisp/Tunewisp.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (line.startsWith("SELFTEST "))
            lines.append(QString::fromUtf8(line));
    }
    return lines;
}

// The overlay on our own demo song, silently (no sound server), with the given switches.
QProcessEnvironment demoEnvironment(std::initializer_list<std::pair<const char*, const char*>> switches)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString song = QStringLiteral(TUNEWISP_DEMO_SONG_DIR);
    environment.insert(QStringLiteral("TUNEWISP_DEMO_AUDIO"), song + QStringLiteral("/song.ogg"));
    environment.insert(QStringLiteral("TUNEWISP_DEMO_SONG"), song + QStringLiteral("/song.lyricsfile"));
    environment.insert(QStringLiteral("TUNEWISP_DEMO_START"), QStringLiteral("5"));
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/tunewisp-test"));
    for (const auto& [name, value] : switches)
        environment.insert(QLatin1String(name), QLatin1String(value));
    return environment;
}

int actionsLogged(const char* action)
{
    QFile log(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Tunewisp/Tunewisp.log"));
    return log.open(QIODevice::ReadOnly) ? int(log.readAll().count(QByteArray("ACTION ") + action + '\n')) : 0;
}

class Overlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp")).removeRecursively();
    }

    void start(const QStringList& arguments = {}, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        m_overlay.setProcessEnvironment(environment);
        m_overlay.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_overlay.start(QStringLiteral(TUNEWISP_APP), arguments);
        ASSERT_TRUE(m_overlay.waitForStarted(10000));
    }

    void quit()
    {
        int code = -1;
        run(QStringLiteral(TUNEWISP_APP), {"--quit"}, &code);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(m_overlay.waitForFinished(10000));
        EXPECT_EQ(m_overlay.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_overlay.exitCode(), 0);
    }

    void TearDown() override
    {
        if (m_overlay.state() != QProcess::NotRunning) {
            m_overlay.kill();
            m_overlay.waitForFinished(5000);
        }
    }

    QProcess m_overlay;
};

} // namespace

TEST_F(Overlay, ShowsAFloatingPanelOnEveryDesktopAndTakesRequestsFromASecondStart)
{
    start();
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty()) << "no panel on screen";
    const QString properties = run(QStringLiteral("xprop"), {"-id", window, "_NET_WM_STATE", "_NET_WM_DESKTOP", "_NET_WM_WINDOW_TYPE"});
    for (const char* expected : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                                 "_NET_WM_DESKTOP(CARDINAL) = 4294967295"})
        EXPECT_TRUE(properties.contains(QLatin1String(expected))) << expected << "\n" << properties.toStdString();
    const QString geometry = run(QStringLiteral("xwininfo"), {"-id", window});
    EXPECT_TRUE(geometry.contains(QStringLiteral("Width: 600")) && geometry.contains(QStringLiteral("Height: 92"))) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains(QStringLiteral("Absolute upper-left X:  340"))) << "centred on the 1280 wide screen\n" << geometry.toStdString();

    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--hide"}, &code);
    EXPECT_EQ(code, 0) << "the second start hands over and exits";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isMapped(window); }, 5000)) << "--hide takes the panel away";
    run(QStringLiteral(TUNEWISP_APP), {}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return isMapped(window); }, 5000)) << "a plain second start shows the running overlay";
    EXPECT_EQ(m_overlay.state(), QProcess::Running);
    quit();
}

TEST_F(Overlay, TheHotKeyTogglesAndTwoQuickPressesLeaveThePanelShown)
{
    start();
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    run(QStringLiteral("xdotool"), {"key", "alt+super+l"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isMapped(window); }, 5000)) << "the first press hides";
    run(QStringLiteral("xdotool"), {"key", "alt+super+l"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return isMapped(window); }, 5000)) << "the second shows";
    run(QStringLiteral("xdotool"), {"key", "--delay", "50", "alt+super+l", "alt+super+l"});
    ASSERT_TRUE(QTest::qWaitFor([] { return actionsLogged("toggleVisible") == 4; }, 5000)) << "every press is logged";
    QTest::qWait(600);
    EXPECT_TRUE(isMapped(window)) << "a hide overtaken by a show within its fade keeps the panel";
    quit();
}

TEST_F(Overlay, ComesBackWhereAndHowTheUserLeftIt)
{
    writeSettings("[General]\nsize=\"{700, 120}\"\norigin=\"{100, 200}\"\n");

    start();
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    const QString geometry = run(QStringLiteral("xwininfo"), {"-id", window});
    EXPECT_TRUE(geometry.contains(QStringLiteral("Width: 700")) && geometry.contains(QStringLiteral("Height: 120"))) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains(QStringLiteral("Absolute upper-left X:  100")) && geometry.contains(QStringLiteral("Absolute upper-left Y:  200")))
        << geometry.toStdString();

    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--hide"}, &code);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isMapped(window); }, 5000));
    quit();

    start();
    QTest::qWait(1500);
    EXPECT_TRUE(run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Tunewisp$"}).trimmed().isEmpty())
        << "hidden when it quit, hidden after the restart";
    quit();
}

TEST_F(Overlay, AnEdgeDragKeepsTheOppositeEdgeAndStopsAtTheMinimum)
{
    start();
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    // The panel starts at 340..940 × 638..730; its left edge band is x < 347.
    run(QStringLiteral("xdotool"), {"mousemove", "343", "680", "mousedown", "1", "mousemove", "300", "680", "sleep", "0.1", "mousemove", "290", "680",
                                    "sleep", "0.1", "mouseup", "1"});
    EXPECT_EQ(waitForFrame(window, 287, 653), QString()) << "the left edge moves as far as the pointer did";
    run(QStringLiteral("xdotool"), {"mousemove", "290", "680", "mousedown", "1", "mousemove", "800", "680", "sleep", "0.1", "mousemove", "1100", "680",
                                    "sleep", "0.1", "mouseup", "1"});
    EXPECT_EQ(waitForFrame(window, 680, 260), QString()) << "the right edge stays at 940 and the width stops at 260";
    quit();
    QFile settings(settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    EXPECT_TRUE(text.contains("size=\"{260, 92}\"") && text.contains("origin=\"{680, 638}\"")) << text.toStdString();
}

TEST_F(Overlay, ClickThroughLetsThePointerReachWhatIsBelow)
{
    start();
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    const auto windowUnderPointer = [] {
        return run(QStringLiteral("xdotool"), {"mousemove", "640", "684", "sleep", "0.2", "getmouselocation"}).section(QStringLiteral("window:"), 1).trimmed();
    };
    EXPECT_EQ(windowUnderPointer(), window);
    quit();

    writeSettings("clickThrough=true\n", QIODevice::Append);
    start();
    const QString clickThrough = panelWindow();
    ASSERT_FALSE(clickThrough.isEmpty());
    EXPECT_NE(windowUnderPointer(), clickThrough);
    quit();
}

TEST_F(Overlay, TheTrayMenuChangesTheSettings)
{
    QProcess tray;
    tray.start(QStringLiteral("trayer"), {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "200", "--height", "24",
                                          "--transparent", "false"});
    ASSERT_TRUE(tray.waitForStarted(10000));
    QTest::qWait(500);
    start();
    ASSERT_FALSE(panelWindow().isEmpty());
    // The icon sits at the right end of the tray; the menu opens with the first item under the
    // keyboard, and the fourth item is Karaoke Sweep (after Player, Hide Lyrics and Click-Through).
    QTest::qWait(500);
    run(QStringLiteral("xdotool"), {"mousemove", "1268", "12", "click", "3", "sleep", "0.5", "key", "Down", "Down", "Down", "Down", "Return"});
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QFile settings(settingsFile());
        return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("karaoke=false");
    }, 5000)) << "Karaoke Sweep was switched off";
    quit();
    tray.terminate();
    tray.waitForFinished(5000);
    QFile log(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Tunewisp/Tunewisp.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("ACTION toggleKaraoke\n"));
}

TEST_F(Overlay, AsksTheCompositorToBlurBehindTheGlassStyleOnly)
{
    struct Case {
        const char* style;
        bool blurred;
    };
    for (const Case& c : {Case{"glass", true}, Case{"album", false}}) {
        writeSettings(QByteArray("[General]\nstyle=") + c.style + "\n");
        start();
        const QString window = panelWindow();
        ASSERT_FALSE(window.isEmpty()) << "no panel on screen";
        const QString property = run(QStringLiteral("xprop"), {"-id", window, "_KDE_NET_WM_BLUR_BEHIND_REGION"});
        EXPECT_EQ(!property.contains(QStringLiteral("not found")), c.blurred) << c.style << ": " << property.toStdString();
        quit();
    }
}

TEST_F(Overlay, OnWaylandTheDesktopPortalsShortcutToggles)
{
    QProcess portal;
    portal.start(QStringLiteral(TUNEWISP_TEST_PORTAL), {});
    ASSERT_TRUE(portal.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.canReadLine(); }, 10000));
    ASSERT_EQ(portal.readLine().trimmed(), QByteArray("ready"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-tunewisp-test"));
    start({}, environment);
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.canReadLine(); }, 10000)) << "no shortcut was bound";
    EXPECT_EQ(portal.readLine().trimmed(), QByteArray("bound toggle-lyrics ALT+LOGO+l"));

    const auto activate = [] {
        run(QStringLiteral("dbus-send"), {"--session", "--print-reply", "--dest=org.freedesktop.portal.Desktop", "/control",
                                          "org.tunewisp.TestPortal.Activate", "string:toggle-lyrics"});
    };
    activate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isMapped(window); }, 5000)) << "the shortcut hides";
    activate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return isMapped(window); }, 5000)) << "and shows again";
    quit();
    portal.terminate();
    portal.waitForFinished(5000);
}

TEST_F(Overlay, TheSelfTestCyclesTheSettingsAndLogsEachChange)
{
    start({}, demoEnvironment({{"TUNEWISP_SELFTEST", "1"}}));
    ASSERT_TRUE(QTest::qWaitFor([] { return selfTestLines().size() >= 4; }, 15000)) << selfTestLines().join(u'\n').toStdString();
    quit();
    EXPECT_EQ(selfTestLines().mid(0, 4), (QStringList{"SELFTEST style=glass", "SELFTEST textSize=small", "SELFTEST karaoke=false",
                                                      "SELFTEST beats=false"}));
    QFile settings(settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("style=")) << "the cycle's values are stored";
}

TEST_F(Overlay, TheMenuProbeHoldsAMenuOpenAndLogsHowRecentlyThePanelDrew)
{
    start({}, demoEnvironment({{"TUNEWISP_SELFTEST", "menu"}, {"TUNEWISP_PROBE", "1"}}));
    ASSERT_TRUE(QTest::qWaitFor([] { return selfTestLines().contains(QStringLiteral("SELFTEST menu-open end")); }, 20000))
        << selfTestLines().join(u'\n').toStdString();
    quit();
    const QStringList lines = selfTestLines();
    ASSERT_GE(lines.size(), 7) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("SELFTEST menu-open start"));
    EXPECT_EQ(lines.last(), QStringLiteral("SELFTEST menu-open end"));
    static const QRegularExpression ageLine(QStringLiteral("^SELFTEST in-menu probeAge=(\\d+\\.\\d\\d)s$"));
    for (const QString& line : lines.mid(1, lines.size() - 2)) {
        const QRegularExpressionMatch match = ageLine.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        // The panel draws on with the menu open: its last frame is never from before the probe.
        EXPECT_LT(match.captured(1).toDouble(), 6.0) << line.toStdString();
    }
}

TEST_F(Overlay, TheDemoSingsOurSongOverItsBackdropAndSaysOnceThatItIsSilent)
{
    QTemporaryDir dir;
    m_overlay.setProcessEnvironment(demoEnvironment({{"TUNEWISP_DEMO", "1"}, {"TUNEWISP_DEMO_BACKDROP", "1280x720"}}));
    m_overlay.setStandardErrorFile(dir.filePath(QStringLiteral("stderr")));
    m_overlay.start(QStringLiteral(TUNEWISP_APP), {});
    ASSERT_TRUE(m_overlay.waitForStarted(10000));

    QFile log(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Tunewisp/Tunewisp.log"));
    const auto recordOfTheSong = [&] {
        if (!log.isOpen() && !log.open(QIODevice::ReadOnly))
            return false;
        log.seek(0);
        for (const QByteArray& line : log.readAll().split('\n')) {
            if (line.contains(" state=playing ") && line.contains(" lyrics=synced(8"))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(recordOfTheSong, 15000)) << "no record of the demo song playing with its eight lines";
    EXPECT_FALSE(run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Backdrop$"}).trimmed().isEmpty()) << "no backdrop";
    quit();

    QFile errors(dir.filePath(QStringLiteral("stderr")));
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    EXPECT_EQ(errors.readAll().count("tunewisp.demo: no sound server"), 1);
}
