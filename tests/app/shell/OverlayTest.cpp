// The overlay as a user meets it: the real program under Xvfb with a private session bus.
#include "../../views/panel/Pixels.h"
#include "ChallengeService.h"
#include "OverlayHarness.h"
#include "PulseServer.h"
#include "SessionBusEnvironment.h"
#include "TestPlayerProcess.h"
#include "TestTrayWatcher.h"
#include "XServer.h"

#include <QDBusConnection>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace OverlayHarness;

const auto* const bus = testing::AddGlobalTestEnvironment(new SessionBusEnvironment);
const auto* const x11 = testing::AddGlobalTestEnvironment(new XvfbEnvironment);

bool isMapped(const QString& window)
{
    return run(QStringLiteral("xwininfo"), {"-id", window}).contains(QStringLiteral("Map State: IsViewable"));
}

// The window's opacity as Qt last set it for the window system, 1 when it never did.
double opacity(const QString& window)
{
    const QString property = run(QStringLiteral("xprop"), {"-id", window, "_NET_WM_WINDOW_OPACITY"});
    const qint64 value = property.section(u'=', 1).trimmed().toLongLong();
    return property.contains(u'=') ? double(value) / 0xFFFFFFFFu : 1.0;
}

// Our windows on screen: the panel, and the tray icon and a menu while they show.
QStringList visibleWindows()
{
    return run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", "^tunewisp$"}).split(u'\n', Qt::SkipEmptyParts);
}

// What is missing of a floating panel's window states: above other windows, on every desktop,
// in no taskbar and no pager. (A window manager may keep "sticky" as the desktop number alone.)
QString missingStates(const QString& window)
{
    const QString properties = run(QStringLiteral("xprop"), {"-id", window, "_NET_WM_STATE", "_NET_WM_DESKTOP"});
    QStringList missing;
    for (const char* expected : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_DESKTOP(CARDINAL) = 4294967295"}) {
        if (!properties.contains(QLatin1String(expected)))
            missing.append(QLatin1String(expected));
    }
    return missing.isEmpty() ? QString() : missing.join(u' ') + QStringLiteral(" in\n") + properties;
}

// Whether a pointer at (x, y) is over one of our windows (or the frame a window manager put
// around it) rather than the empty desktop below.
bool pointerReachesOverlay(int x, int y)
{
    const qlonglong under = run(QStringLiteral("xdotool"), {"mousemove", QString::number(x), QString::number(y), "getmouselocation"})
                                .section(QStringLiteral("window:"), 1)
                                .trimmed()
                                .toLongLong();
    const qlonglong root = run(QStringLiteral("xwininfo"), {"-root"}).section(QStringLiteral("Window id: "), 1).section(u' ', 0, 0).toLongLong(nullptr, 16);
    return under != 0 && under != root;
}

// Waits until the window's position and size are the given ones (the overlay may still be working
// through the pointer events); the last geometry it saw when they do not come.
QString waitForFrame(const QString& window, int x, int width)
{
    QString geometry;
    const bool reached = QTest::qWaitFor([&] {
        geometry = run(QStringLiteral("xwininfo"), {"-id", window});
        return geometry.contains(QStringLiteral("Absolute upper-left X:  %1\n").arg(x)) && geometry.contains(QStringLiteral("Width: %1\n").arg(width));
    }, patience);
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

QByteArray diagnosticsLog()
{
    QFile log(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Tunewisp/Tunewisp.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

QStringList selfTestLines()
{
    QStringList lines;
    for (const QByteArray& line : diagnosticsLog().split('\n')) {
        if (line.startsWith("SELFTEST "))
            lines.append(QString::fromUtf8(line));
    }
    return lines;
}

const QByteArray launchHeader = "--- launch ";

// How many times an overlay has launched with this test program's log.
qsizetype launchesLogged()
{
    return diagnosticsLog().count(launchHeader);
}

// The state records of the overlay's launch number `launch` (counted from 1 in this log): none
// until that launch has written its header, so the records of the launch before are never taken
// for those of a start still on its way.
QList<QByteArray> recordsOfLaunch(qsizetype launch)
{
    const QByteArray log = diagnosticsLog();
    qsizetype at = -1;
    for (qsizetype seen = 0; seen < launch; ++seen) {
        at = log.indexOf(launchHeader, at + 1);
        if (at < 0)
            return {};
    }
    const qsizetype next = log.indexOf(launchHeader, at + 1);
    QList<QByteArray> records;
    for (const QByteArray& line : log.mid(at, next < 0 ? -1 : next - at).split('\n')) {
        if (line.contains(" onscreen="))
            records.append(line);
    }
    return records;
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

// The titles of a dbusmenu layout, depth first: (id, properties, children as variants). A title's
// key hint, after a tab, is left out.
void collectLabels(const QDBusArgument& item, QStringList& labels)
{
    int id = 0;
    QVariantMap properties;
    item.beginStructure();
    item >> id >> properties;
    labels.append(properties.value(QStringLiteral("label")).toString().section(u'\t', 0, 0));
    item.beginArray();
    while (!item.atEnd()) {
        QDBusVariant child;
        item >> child;
        collectLabels(qvariant_cast<QDBusArgument>(child.variant()), labels);
    }
    item.endArray();
    item.endStructure();
}

// The tray menu's titles as a StatusNotifier host reads them: it says the menu is about to show
// (our menu is built then), then asks for the whole layout. Empty until the icon has registered
// with the watcher; `why` then says what was missing.
QStringList trayMenuTitles(const TestTrayWatcher& watcher, QString* why = nullptr)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QStringList names = watcher.senders();
    if (names.isEmpty()) {
        if (why)
            *why = QStringLiteral("no tray icon registered with the watcher");
        return {};
    }
    const QString menu = QStringLiteral("com.canonical.dbusmenu");
    QDBusMessage aboutToShow = QDBusMessage::createMethodCall(names.last(), QStringLiteral("/MenuBar"), menu, QStringLiteral("AboutToShow"));
    aboutToShow << 0;
    bus.call(aboutToShow);
    QDBusMessage layout = QDBusMessage::createMethodCall(names.last(), QStringLiteral("/MenuBar"), menu, QStringLiteral("GetLayout"));
    layout << 0 << -1 << QStringList{QStringLiteral("label")};
    const QDBusMessage reply = bus.call(layout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2) {
        if (why)
            *why = names.last() + QStringLiteral(" answered GetLayout with ") + reply.errorName() + u' ' + reply.errorMessage();
        return {};
    }
    QStringList labels;
    collectLabels(qvariant_cast<QDBusArgument>(reply.arguments().at(1)), labels);
    return labels;
}

// How many of the panel's pixels are bright: the status title's ink, as the subtitle is dimmer.
int brightPixelsNow(const QString& window)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("panel.png"));
    run(QStringLiteral("import"), {"-window", window, file});
    const QImage image(file);
    int bright = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            bright += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
    }
    return bright;
}

// The same once the panel has finished fading in: two grabs in a row agree; 0 when they never do.
int brightPixels(const QString& window)
{
    int last = -1;
    int now = 0;
    const bool settled = QTest::qWaitFor([&] {
        now = brightPixelsNow(window);
        const bool same = now > 0 && now == last;
        last = now;
        return same;
    }, patience);
    return settled ? now : 0;
}

int actionsLogged(const char* action)
{
    return int(diagnosticsLog().count(QByteArray("ACTION ") + action + '\n'));
}

class Overlay : public ::testing::Test {
protected:
    // Every test starts without settings and with a log of its own.
    void SetUp() override
    {
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp")).removeRecursively();
        QDir(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Tunewisp")).removeRecursively();
    }

    // The overlay's standard error goes to the test's, or to errorFile when one is named.
    void start(const QStringList& arguments = {}, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
               const QString& errorFile = {})
    {
        m_launch = launchesLogged() + 1;
        m_overlay.setProcessEnvironment(environment);
        if (errorFile.isEmpty())
            m_overlay.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        else
            m_overlay.setStandardErrorFile(errorFile);
        m_overlay.start(QStringLiteral(TUNEWISP_APP), arguments);
        ASSERT_TRUE(m_overlay.waitForStarted(10000));
    }

    void quit()
    {
        int code = -1;
        run(QStringLiteral(TUNEWISP_APP), {"--quit"}, &code);
        EXPECT_EQ(code, 0);
        // An overlay that does not end is stuck somewhere: its threads' stacks say where.
        EXPECT_TRUE(m_overlay.waitForFinished(patience))
            << run(QStringLiteral("gdb"), {"-p", QString::number(m_overlay.processId()), "-batch", "-ex", "thread apply all bt"}).toStdString();
        EXPECT_EQ(m_overlay.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_overlay.exitCode(), 0);
        expectNameLetGo();
    }

    // The bus lets the name go once it has seen the process end; the next start needs it free.
    static void expectNameLetGo()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("io.github.tunewisp.Overlay")); },
                                    patience))
            << "the overlay's name outlived it";
    }

    void TearDown() override
    {
        if (m_overlay.state() != QProcess::NotRunning) {
            m_overlay.kill();
            m_overlay.waitForFinished(5000);
        }
    }

    // The state records written by the overlay started last.
    QList<QByteArray> recordsOfThisLaunch() const { return recordsOfLaunch(m_launch); }

    QProcess m_overlay;
    qsizetype m_launch = 0;
};

} // namespace

TEST_F(Overlay, ShowsAFloatingPanelOnEveryDesktopAndTakesRequestsFromASecondStart)
{
    start();
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty()) << "no panel on screen";
    EXPECT_EQ(missingStates(window).toStdString(), "");
    const QString geometry = run(QStringLiteral("xwininfo"), {"-id", window});
    EXPECT_TRUE(geometry.contains(QStringLiteral("Width: 600")) && geometry.contains(QStringLiteral("Height: 92"))) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains(QStringLiteral("Absolute upper-left X:  340"))) << "centred on the 1280 wide screen\n" << geometry.toStdString();

    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--hide"}, &code);
    EXPECT_EQ(code, 0) << "the second start hands over and exits";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isMapped(window); }, patience)) << "--hide takes the panel away";
    run(QStringLiteral(TUNEWISP_APP), {}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return isMapped(window); }, patience)) << "a plain second start shows the running overlay";
    EXPECT_EQ(m_overlay.state(), QProcess::Running);
    // A window manager forgets a window's states when it is withdrawn: they are set again.
    EXPECT_EQ(missingStates(window).toStdString(), "") << "after a hide and a show";
    quit();

    start();
    const QString restarted = panelWindow();
    ASSERT_FALSE(restarted.isEmpty());
    EXPECT_EQ(missingStates(restarted).toStdString(), "") << "after a restart";
    quit();
}

TEST_F(Overlay, RunsAndTakesRequestsOnAPlatformWithoutX11)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    start({}, environment);
    // A second start hands over once the overlay has claimed its name, and is answered once the
    // overlay's event loop runs, past building the panel.
    ASSERT_TRUE(QTest::qWaitFor([] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("io.github.tunewisp.Overlay")); },
                                patience));
    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(TUNEWISP_APP), {"--hide"});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(m_overlay.state(), QProcess::Running);
    quit();
}

TEST_F(Overlay, TheHotKeyTogglesAndTwoQuickPressesLeaveThePanelShown)
{
    start();
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    run(QStringLiteral("xdotool"), {"key", "alt+super+l"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isMapped(window); }, patience)) << "the first press hides";
    run(QStringLiteral("xdotool"), {"key", "alt+super+l"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return isMapped(window); }, patience)) << "the second shows";
    run(QStringLiteral("xdotool"), {"key", "--delay", "50", "alt+super+l", "alt+super+l"});
    ASSERT_TRUE(QTest::qWaitFor([] { return actionsLogged("toggleVisible") == 4; }, patience)) << "every press is logged";
    // Once the show has faded in fully, the hide it overtook has had its time to finish.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opacity(window) == 1.0; }, patience)) << "the panel never faded in again";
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isMapped(window); }, patience));
    quit();

    start();
    // The first state record comes after the launch has shown the panel or not.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !recordsOfThisLaunch().isEmpty(); }, patience)) << "the restarted overlay wrote no state record";
    EXPECT_TRUE(recordsOfThisLaunch().first().contains(" onscreen=0 ")) << recordsOfThisLaunch().first().toStdString();
    EXPECT_TRUE(visibleWindows().isEmpty()) << "hidden when it quit, hidden after the restart";
    quit();
}

// Hiding writes the setting before the overlay answers, so it is on disk however the overlay
// ends: killed here, with no chance to write anything more. The end of a session (SIGTERM) quits
// as the menu does.
TEST_F(Overlay, AHiddenPanelStaysHiddenHoweverTheOverlayEnds)
{
    start();
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--hide"}, &code);
    ASSERT_EQ(code, 0);
    QFile settings(settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("visible=false")) << "not on disk when the overlay answered";
    m_overlay.kill();
    ASSERT_TRUE(m_overlay.waitForFinished(patience));
    expectNameLetGo();

    start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !recordsOfThisLaunch().isEmpty(); }, patience)) << "the restarted overlay wrote no state record";
    EXPECT_TRUE(recordsOfThisLaunch().first().contains(" onscreen=0 ")) << recordsOfThisLaunch().first().toStdString();
    m_overlay.terminate();
    ASSERT_TRUE(m_overlay.waitForFinished(patience));
    EXPECT_EQ(m_overlay.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_overlay.exitCode(), 0);
    expectNameLetGo();
}

// tunewisp-cli now asks the running overlay which player it follows.
TEST_F(Overlay, SaysOnTheBusWhichPlayerItFollows)
{
    TestPlayerProcess player("vlc", {"--identity", "VLC media player"});
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata("/track/1", "Song", QStringList{"A"}, "", qlonglong(100'000'000), "")));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    start();
    ASSERT_FALSE(panelWindow().isEmpty());
    QString followed;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QDBusMessage reply = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(QStringLiteral("io.github.tunewisp.Overlay"), QStringLiteral("/io/github/tunewisp/Overlay"),
                                           QStringLiteral("io.github.tunewisp.Overlay"), QStringLiteral("FollowedPlayer")));
        followed = reply.arguments().value(0).toString();
        return followed == u"vlc";
    }, patience)) << followed.toStdString();
    quit();
}

namespace {

// The sink whose monitor the overlay records from, as the sound server lists its one recording;
// empty while there is none (or more than one).
QString capturedSink(PulseServer& server)
{
    const QStringList recordings = server.pactl({"list", "short", "source-outputs"}).value_or(QString()).split(u'\n', Qt::SkipEmptyParts);
    if (recordings.size() != 1)
        return {};
    const QString source = recordings.constFirst().section(u'\t', 1, 1);
    for (const QString& line : server.pactl({"list", "short", "sources"}).value_or(QString()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.section(u'\t', 0, 0) == source)
            return line.section(u'\t', 1, 1).section(QStringLiteral(".monitor"), 0, 0);
    }
    return {};
}

} // namespace

// The beat bars' audio comes from the player the overlay follows: the one that started playing
// last, then the one chosen in the menu's Player submenu. Each player plays on a sink of its own,
// so the sink recorded from says whose stream is captured.
TEST_F(Overlay, TheAudioCaptureFollowsThePlayerChosenInTheMenu)
{
    PulseServer server;
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    TestPlayerProcess vlc("vlc", {"--identity", "VLC media player"});
    TestPlayerProcess audacious("audacious", {"--identity", "Audacious"});
    ASSERT_TRUE(vlc.isReady() && audacious.isReady());
    ASSERT_TRUE(vlc.setMetadata(trackMetadata("/track/1", "Song", QStringList{"A"}, "", qlonglong(100'000'000), "")));
    ASSERT_TRUE(audacious.setMetadata(trackMetadata("/track/2", "Other Song", QStringList{"B"}, "", qlonglong(100'000'000), "")));
    ASSERT_TRUE(vlc.setPlaybackStatus("Playing"));
    ASSERT_GE(server.play(server.toneFile(440, 0.5), "vlc", "othersink"), 0);
    ASSERT_GE(server.play(server.toneFile(440, 0.5), "audacious", "nullsink"), 0);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), server.address());
    environment.insert(QStringLiteral("TUNEWISP_LYRICS_URL"), QStringLiteral("http://127.0.0.1:9"));
    start({}, environment);
    ASSERT_FALSE(panelWindow().isEmpty());
    const auto captures = [&](const char* sink) {
        QString now;
        const bool reached = QTest::qWaitFor([&] {
            now = capturedSink(server);
            return now == QLatin1String(sink);
        }, patience);
        return reached ? QString() : QStringLiteral("recording from \"%1\"").arg(now);
    };
    EXPECT_EQ(captures("othersink").toStdString(), "") << "VLC, the only player playing";

    ASSERT_TRUE(audacious.setPlaybackStatus("Playing"));
    EXPECT_EQ(captures("nullsink").toStdString(), "") << "Audacious, which started playing last";

    // The Player submenu opens with Automatic under the keyboard; Audacious and VLC follow it.
    run(QStringLiteral("xdotool"), {"mousemove", "640", "684", "click", "3"});
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows().size() == 2; }, patience)) << "no menu on a right-click";
    run(QStringLiteral("xdotool"), {"key", "Down", "Right"});
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows().size() == 3; }, patience)) << "no Player submenu";
    run(QStringLiteral("xdotool"), {"key", "Down", "Down", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([] { return actionsLogged("pickPlayer vlc") == 1; }, patience)) << diagnosticsLog().toStdString();
    EXPECT_EQ(captures("othersink").toStdString(), "") << "VLC, chosen in the menu";
    EXPECT_TRUE(QTest::qWaitFor([this] {
        const QList<QByteArray> records = recordsOfThisLaunch();
        return !records.isEmpty() && records.constLast().contains(" tap=1 ");
    }, patience)) << "the record says the tap runs";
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
    EXPECT_EQ(waitForFrame(window, 287, 653).toStdString(), "") << "the left edge moves as far as the pointer did";
    run(QStringLiteral("xdotool"), {"mousemove", "290", "680", "mousedown", "1", "mousemove", "800", "680", "sleep", "0.1", "mousemove", "1100", "680",
                                    "sleep", "0.1", "mouseup", "1"});
    EXPECT_EQ(waitForFrame(window, 680, 260).toStdString(), "") << "the right edge stays at 940 and the width stops at 260";
    quit();
    QFile settings(settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    EXPECT_TRUE(text.contains("size=\"{260, 92}\"") && text.contains("origin=\"{680, 638}\"")) << text.toStdString();
}

TEST_F(Overlay, ClickThroughLetsThePointerReachWhatIsBelow)
{
    start();
    ASSERT_FALSE(panelWindow().isEmpty());
    EXPECT_TRUE(pointerReachesOverlay(640, 684));
    quit();

    writeSettings("clickThrough=true\n", QIODevice::Append);
    start();
    ASSERT_FALSE(panelWindow().isEmpty());
    EXPECT_FALSE(pointerReachesOverlay(640, 684));
    quit();
}

// A drag whose release never reaches the panel (here it is hidden mid-drag, which ends the
// pointer grab) must still end: the pointer passing over the panel later does not resize it.
TEST_F(Overlay, ADragWhoseReleaseIsLostEnds)
{
    start();
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    // The panel starts at 340..940 × 638..730; its left edge band is x < 347.
    run(QStringLiteral("xdotool"), {"mousemove", "343", "680", "mousedown", "1", "mousemove", "300", "680"});
    ASSERT_EQ(waitForFrame(window, 297, 643).toStdString(), "") << "the drag did not start";
    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--hide"}, &code);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isMapped(window); }, patience));
    run(QStringLiteral("xdotool"), {"mousemove", "100", "100", "mouseup", "1"});
    run(QStringLiteral(TUNEWISP_APP), {"--show"}, &code);
    ASSERT_TRUE(QTest::qWaitFor([&] { return isMapped(window); }, patience));

    // Over the panel, then a right-click: once its menu is open, every move before it was handled.
    run(QStringLiteral("xdotool"), {"mousemove", "700", "680", "mousemove", "720", "681", "click", "3"});
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows().size() == 2; }, patience)) << "no menu on a right-click";
    run(QStringLiteral("xdotool"), {"key", "Escape"});
    EXPECT_EQ(waitForFrame(window, 297, 643).toStdString(), "") << "the pointer still drags the edge";
    quit();
}

// The same when the pointer never comes back over the panel: only the panel's own look at the
// pointer's buttons can tell that the drag is over, and the new frame is kept then.
TEST_F(Overlay, ADragWhoseReleaseIsLostEndsWithoutThePointerComingBack)
{
    start();
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    const auto sizeKept = [](const char* size) {
        return QTest::qWaitFor([size] {
            QFile settings(settingsFile());
            return settings.open(QIODevice::ReadOnly) && settings.readAll().contains(QByteArray("size=\"") + size + "\"");
        }, patience);
    };
    // A drag released over the panel first: once its frame is kept, no earlier store is due
    // that could keep the frame of the drag below while it runs.
    run(QStringLiteral("xdotool"), {"mousemove", "343", "680", "mousedown", "1", "mousemove", "300", "680", "sleep", "0.1", "mouseup", "1"});
    ASSERT_EQ(waitForFrame(window, 297, 643).toStdString(), "");
    ASSERT_TRUE(sizeKept("{643, 92}"));

    // The panel starts at 297..940 now; its left edge band is x < 304.
    run(QStringLiteral("xdotool"), {"mousemove", "300", "680", "mousedown", "1", "mousemove", "250", "680"});
    ASSERT_EQ(waitForFrame(window, 247, 693).toStdString(), "") << "the drag did not start";
    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--hide"}, &code);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isMapped(window); }, patience));
    run(QStringLiteral("xdotool"), {"mousemove", "100", "100", "mouseup", "1"});
    EXPECT_TRUE(sizeKept("{693, 92}")) << "the drag never ended, so its frame was never kept";
    quit();
}

// A screen that shrinks while the overlay runs (Xvnc can change its size; Xvfb cannot): a panel
// it leaves in the dark comes to the bottom centre at once, one it cuts in half moves inside, and
// the larger screen coming back brings the panel back where it was on it.
TEST_F(Overlay, ScreensThatChangeKeepThePanelInView)
{
    if (XvfbEnvironment::withWindowManager())
        GTEST_SKIP() << "the screen's own server runs without a window manager; once is enough";
    struct Case {
        const char* name;
        QPoint saved;
        QPoint shrunk;
    };
    for (const Case& c : {Case{"off the shrunken screen", {1900, 600}, {340, 638}}, Case{"half on it", {1000, 600}, {680, 600}}}) {
        SCOPED_TRACE(c.name);
        XServer vnc;
        const QString failure = vnc.start(QStringLiteral("Xvnc"), {"-geometry", "2560x800", "-SecurityTypes", "None", "-localhost", "yes"});
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        const auto onVnc = [&](const QString& program, const QStringList& arguments) {
            return run(QStringLiteral("env"), QStringList{QStringLiteral("DISPLAY=") + vnc.display(), program} + arguments);
        };
        const auto frameOn = [&](const QString& window, QPoint origin) {
            QString geometry;
            const bool reached = QTest::qWaitFor([&] {
                geometry = onVnc(QStringLiteral("xwininfo"), {"-id", window});
                return geometry.contains(QStringLiteral("Absolute upper-left X:  %1\n").arg(origin.x())) &&
                       geometry.contains(QStringLiteral("Absolute upper-left Y:  %1\n").arg(origin.y()));
            }, patience);
            return reached ? QString() : geometry;
        };

        QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp")).removeRecursively();
        writeSettings(QStringLiteral("[General]\norigin=\"{%1, %2}\"\n").arg(c.saved.x()).arg(c.saved.y()).toLatin1());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), vnc.display());
        start({}, environment);
        QString window;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            window = onVnc(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Tunewisp$"}).split(u'\n', Qt::SkipEmptyParts).value(0);
            return !window.isEmpty();
        }, patience)) << "no panel on the VNC screen";
        ASSERT_EQ(frameOn(window, c.saved).toStdString(), "");

        int code = -1;
        run(QStringLiteral("env"), {QStringLiteral("DISPLAY=") + vnc.display(), "xrandr", "--output", "VNC-0", "--mode", "1280x800"}, &code);
        ASSERT_EQ(code, 0) << "xrandr could not shrink the screen";
        EXPECT_EQ(frameOn(window, c.shrunk).toStdString(), "") << "after the screen shrank";
        onVnc(QStringLiteral("xrandr"), {"--output", "VNC-0", "--mode", "2560x800"});
        EXPECT_EQ(frameOn(window, c.saved).toStdString(), "") << "back on the wide screen";
        quit();
    }
}

// Without a tray the right-click menu is the only menu, and click-through takes it away: the
// command line brings it back.
TEST_F(Overlay, WithoutATrayClickThroughIsLeftFromTheCommandLine)
{
    QTemporaryDir dir;
    start({}, QProcessEnvironment::systemEnvironment(), dir.filePath(QStringLiteral("stderr")));
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    const auto rightClickOpensTheMenu = [] {
        run(QStringLiteral("xdotool"), {"mousemove", "640", "684", "click", "3"});
        return QTest::qWaitFor([] { return visibleWindows().size() == 2; }, patience);
    };
    const auto clickThroughStored = [](const char* value) {
        return QTest::qWaitFor([value] {
            QFile settings(settingsFile());
            return settings.open(QIODevice::ReadOnly) && settings.readAll().contains(QByteArray("clickThrough=") + value);
        }, patience);
    };

    // The middle of the panel's bottom edge, where it shows a notice, as a picture in a file.
    const auto bottomMiddle = [&dir, &window](const char* name) {
        const QString file = dir.filePath(QLatin1String(name) + QStringLiteral(".png"));
        run(QStringLiteral("import"), {"-window", window, "-crop", "300x40+150+52", "+repage", file});
        return file;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return opacity(window) == 1.0; }, patience));
    const QString before = bottomMiddle("before");

    // The menu's third item is Click-Through (after Player and Hide Lyrics).
    ASSERT_TRUE(rightClickOpensTheMenu()) << "no menu on a right-click";
    run(QStringLiteral("xdotool"), {"key", "Down", "Down", "Down", "Return"});
    ASSERT_TRUE(clickThroughStored("true"));
    EXPECT_FALSE(pointerReachesOverlay(640, 684)) << "clicks go through";
    // With neither a tray nor a notification service the panel itself says how to leave it.
    QString differing;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        differing = run(QStringLiteral("sh"), {"-c", QStringLiteral("compare -metric AE -fuzz 30% '%1' '%2' null: 2>&1").arg(before, bottomMiddle("after"))});
        return differing.toInt() > 300;
    }, patience)) << "pixels changed at the bottom of the panel: " << differing.toStdString();

    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--click-through", "off"}, &code);
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(clickThroughStored("false"));
    EXPECT_TRUE(rightClickOpensTheMenu()) << "the panel takes a right-click again";
    run(QStringLiteral("xdotool"), {"key", "Escape"});

    run(QStringLiteral(TUNEWISP_APP), {"--click-through", "sometimes"}, &code);
    EXPECT_EQ(code, 64) << "a word it does not know is a usage error";
    quit();
    QFile errors(dir.filePath(QStringLiteral("stderr")));
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    EXPECT_EQ(errors.readAll().count("To click the panel again, run: tunewisp --click-through off"), 1)
        << "turning it on said once how to turn it off";
}

// A German desktop: the tray menu (read over D-Bus, as a StatusNotifier tray reads it) and the
// panel's status speak German; the same desktop in English draws the shorter English status.
TEST_F(Overlay, SpeaksTheLanguageOfTheUsersLocale)
{
    TestTrayWatcher watcher;
    ASSERT_TRUE(watcher.registerOn(QDBusConnection::sessionBus()));
    const auto inLanguage = [](const char* lang) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), QLatin1String(lang));
        return environment;
    };

    start({}, inLanguage("de_DE.UTF-8"));
    const QString panel = panelWindow();
    ASSERT_FALSE(panel.isEmpty());
    QStringList titles;
    QString why;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        titles = trayMenuTitles(watcher, &why);
        return titles.contains(QStringLiteral("Tunewisp beenden"));
    }, patience)) << titles.join(u'|').toStdString() << why.toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Liedtext ausblenden"))) << titles.join(u'|').toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Zeitversatz"))) << titles.join(u'|').toStdString();
    const int german = brightPixels(panel);
    quit();

    start({}, inLanguage("C.UTF-8"));
    const QString englishPanel = panelWindow();
    ASSERT_FALSE(englishPanel.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return trayMenuTitles(watcher).contains(QStringLiteral("Quit Tunewisp")); }, patience));
    const int english = brightPixels(englishPanel);
    quit();
    // "Es wird nichts abgespielt" against "Nothing playing".
    ASSERT_GT(english, 0) << "the English panel never settled";
    EXPECT_GT(german, english * 13 / 10) << "German " << german << ", English " << english;
}

namespace {

// The demo plays a song; its lyrics service is a port where nothing listens.
QProcessEnvironment chooserEnvironment()
{
    QProcessEnvironment environment = demoEnvironment({});
    environment.insert(QStringLiteral("TUNEWISP_LYRICS_URL"), QStringLiteral("http://127.0.0.1:9"));
    return environment;
}

QStringList chooserWindows()
{
    return run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Choose Lyrics$"}).split(u'\n', Qt::SkipEmptyParts);
}

// Opens the lyrics chooser from the panel's menu: its window, or empty (with a failure) when none came.
QString chooserFromTheMenu()
{
    run(QStringLiteral("xdotool"), {"mousemove", "640", "684", "click", "3"});
    if (!QTest::qWaitFor([] { return visibleWindows().size() == 2; }, patience)) {
        ADD_FAILURE() << "no menu on a right-click";
        return {};
    }
    // The twelfth item is Choose Lyrics… (Player, Hide Lyrics, Click-Through, Karaoke Sweep, Beat
    // Visualizer, Text Size, Resize, Style, Romanization, Second Line, Sync Offset before it; the
    // song's title takes no keys).
    run(QStringLiteral("xdotool"), {"key", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
    if (!QTest::qWaitFor([] { return chooserWindows().size() == 1; }, patience)) {
        ADD_FAILURE() << "no chooser window";
        return {};
    }
    return chooserWindows().constFirst();
}

} // namespace

// Choose Lyrics… in the panel's menu opens the chooser, an ordinary window that takes the keys:
// Escape closes it, and it keeps its size.
TEST_F(Overlay, TheMenuOpensTheLyricsChooserWhichEscapeCloses)
{
    start({}, chooserEnvironment());
    ASSERT_FALSE(panelWindow().isEmpty());
    const QString chooser = chooserFromTheMenu();
    ASSERT_FALSE(chooser.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return run(QStringLiteral("xdotool"), {"getwindowfocus"}).trimmed() == chooser; }, patience))
        << "the chooser has the focus";
    run(QStringLiteral("xdotool"), {"windowsize", chooser, "700", "450"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return run(QStringLiteral("xdotool"), {"getwindowgeometry", chooser}).contains("700x450"); }, patience));
    run(QStringLiteral("xdotool"), {"key", "Escape"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooserWindows().isEmpty(); }, patience)) << "Escape closes the chooser";
    EXPECT_TRUE(QTest::qWaitFor([] {
        QFile settings(settingsFile());
        return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("chooserSize=\"{700, 450}\"");
    }, patience)) << "its size is kept";
    EXPECT_EQ(actionsLogged("chooseLyrics"), 1);
    quit();
}

// The chooser opens at the size the user gave it, after a restart too.
TEST_F(Overlay, TheLyricsChooserOpensAtTheSizeItWasLeftAt)
{
    const QProcessEnvironment environment = chooserEnvironment();
    start({}, environment);
    ASSERT_FALSE(panelWindow().isEmpty());
    const QString chooser = chooserFromTheMenu();
    ASSERT_FALSE(chooser.isEmpty());
    const auto sizeOf = [](const QString& window) {
        const QString info = run(QStringLiteral("xwininfo"), {"-id", window});
        return info.section(QStringLiteral("Width: "), 1).section(u'\n', 0, 0) + u'x' + info.section(QStringLiteral("Height: "), 1).section(u'\n', 0, 0);
    };
    EXPECT_EQ(sizeOf(chooser), QStringLiteral("640x420")) << "the first time it comes at its own size";
    run(QStringLiteral("xdotool"), {"windowsize", chooser, "800", "500"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return sizeOf(chooser) == u"800x500"; }, patience)) << sizeOf(chooser).toStdString();
    run(QStringLiteral("xdotool"), {"windowfocus", "--sync", chooser});
    run(QStringLiteral("xdotool"), {"key", "Escape"});
    ASSERT_TRUE(QTest::qWaitFor([] { return chooserWindows().isEmpty(); }, patience)) << "Escape closes the chooser";
    quit();

    start({}, environment);
    ASSERT_FALSE(panelWindow().isEmpty());
    const QString reopened = chooserFromTheMenu();
    ASSERT_FALSE(reopened.isEmpty());
    QString size;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        size = sizeOf(reopened);
        return size == u"800x500";
    }, patience)) << size.toStdString();
    quit();
}

// Save Lyrics as .lrc… suggests the first lyrics folder (the demo's own), saves there, and never
// replaces a file without asking.
TEST_F(Overlay, TheMenuSavesTheLyricsAndAsksBeforeReplacingAFile)
{
    start({}, demoEnvironment({}));
    const QString panel = panelWindow();
    ASSERT_FALSE(panel.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([this] {
        const QList<QByteArray> records = recordsOfThisLaunch();
        return std::any_of(records.cbegin(), records.cend(), [](const QByteArray& r) { return r.contains(" lyrics=synced("); });
    }, patience)) << "the demo song's lyrics never showed";
    // A window of ours named so, other than the panel, focused for the keys.
    const auto focusedWindowNamed = [&panel](const char* name) {
        QString found;
        const bool shown = QTest::qWaitFor([&] {
            const QStringList windows = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", QLatin1String(name)}).split(u'\n', Qt::SkipEmptyParts);
            found = windows.value(windows.value(0) == panel ? 1 : 0);
            return !found.isEmpty() && found != panel;
        }, patience);
        if (shown)
            run(QStringLiteral("xdotool"), {"windowfocus", "--sync", found});
        return shown;
    };
    const auto saveFromTheMenu = [&] {
        run(QStringLiteral("xdotool"), {"mousemove", "640", "684", "click", "3"});
        if (!QTest::qWaitFor([] { return visibleWindows().size() == 2; }, patience))
            return false;
        // The fourteenth item is Save Lyrics as .lrc… (after Choose Lyrics… and Sync Lyrics…; the
        // song's title takes no keys).
        run(QStringLiteral("xdotool"), {"key", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
        // The dialog comes with the suggested name filled in: Enter takes it.
        if (!focusedWindowNamed("^Save Lyrics as .lrc$"))
            return false;
        run(QStringLiteral("xdotool"), {"key", "Return"});
        return true;
    };
    const QDir folder(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Tunewisp/demo/lyrics"));
    const auto savedFiles = [&folder] { return folder.entryList({QStringLiteral("*.lrc")}, QDir::Files); };

    ASSERT_TRUE(saveFromTheMenu()) << "no save dialog";
    ASSERT_TRUE(QTest::qWaitFor([&] { return savedFiles().size() == 1; }, patience)) << "nothing saved in " << folder.path().toStdString();
    QFile saved(folder.filePath(savedFiles().constFirst()));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        saved.close();
        return saved.open(QIODevice::ReadOnly) && saved.readAll().startsWith("[ti:");
    }, patience));
    saved.close();

    // Made the user's own; saving again asks, and No (the default) keeps it.
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
    saved.write("[00:01.00]Mine\n");
    saved.close();
    ASSERT_TRUE(saveFromTheMenu()) << "no save dialog the second time";
    ASSERT_TRUE(focusedWindowNamed("^Tunewisp$")) << "no question whether to replace the file";
    run(QStringLiteral("xdotool"), {"key", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows().size() == 1; }, patience)) << "the question stayed";
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("[00:01.00]Mine\n"));
    EXPECT_EQ(actionsLogged("saveLyrics"), 2);
    quit();
}

namespace {

// Chooses the item `ups` places above the end of the panel's menu (disabled items take no keys)
// and waits for our window named `title`, focused: its id, or empty (with a failure).
QString windowFromTheMenu(int ups, const char* title)
{
    run(QStringLiteral("xdotool"), {"mousemove", "640", "684", "click", "3"});
    if (!QTest::qWaitFor([] { return visibleWindows().size() == 2; }, patience)) {
        ADD_FAILURE() << "no menu on a right-click";
        return {};
    }
    QStringList keys{QStringLiteral("key")};
    for (int i = 0; i < ups; ++i)
        keys << QStringLiteral("Up");
    run(QStringLiteral("xdotool"), keys << QStringLiteral("Return"));
    QString window;
    const bool focused = QTest::qWaitFor([&] {
        window = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", QLatin1String(title)}).split(u'\n', Qt::SkipEmptyParts).value(0);
        return !window.isEmpty() && run(QStringLiteral("xdotool"), {"getwindowfocus"}).trimmed() == window;
    }, patience);
    if (!focused)
        ADD_FAILURE() << "no focused window " << title;
    return focused ? window : QString();
}

QImage grabbed(const QString& window)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("window.png"));
    run(QStringLiteral("import"), {"-window", window, file});
    return QImage(file);
}

} // namespace

// Publish These Lyrics… for a song's own .lrc and Report Wrong Lyrics for the service's lyrics,
// from the panel's menu and by the keyboard, against a loopback service that hands out real
// challenges and checks their answers.
TEST_F(Overlay, TheMenuPublishesASongsOwnLyricsAndReportsTheServices)
{
    ChallengeService service;
    service.answerFirst([](const LocalHttpServer::Request& request) -> std::optional<LocalHttpServer::Response> {
        if (request.path == u"/api/get" && request.query.queryItemValue(QStringLiteral("track_name")) == u"Wrong Song")
            return LocalHttpServer::Response{200, R"({"id":4711,"trackName":"Wrong Song","artistName":"Artist","duration":200,)"
                                                  R"("plainLyrics":"Wrong\nWords","syncedLyrics":"[00:01.00]Wrong\n[00:05.00]Words\n"})"};
        return std::nullopt;
    });
    const QString folder = QDir::homePath() + QStringLiteral("/.lyrics");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile own(folder + QStringLiteral("/Artist - Own Song.lrc"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("[00:01.00]First line\n[00:05.00]Second line\n[00:09.00]Third line\n");
    own.close();
    TestPlayerProcess player("vlc", {"--identity", "VLC media player"});
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.setMetadata(trackMetadata("/track/1", "Own Song", QStringList{"Artist"}, "Album", qlonglong(200'000'000), "")));
    ASSERT_TRUE(player.setPlaybackStatus("Playing"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TUNEWISP_LYRICS_URL"), service.baseUrl().toString());
    start({}, environment);
    ASSERT_FALSE(panelWindow().isEmpty());
    const auto showing = [this](const char* lyrics) {
        return QTest::qWaitFor([&] {
            const QList<QByteArray> records = recordsOfThisLaunch();
            return !records.isEmpty() && records.constLast().contains(QByteArray(" lyrics=") + lyrics + ' ');
        }, patience);
    };
    ASSERT_TRUE(showing("synced(3)")) << "the song's own lyrics never showed";

    // Above the end: Quit, Open at Login, Preferences…, Reset Size, Move to Bottom Center, then
    // (Report Wrong Lyrics being off for a song's own lyrics) Publish These Lyrics….
    const QString publish = windowFromTheMenu(6, "^Publish Lyrics$");
    ASSERT_FALSE(publish.isEmpty());
    run(QStringLiteral("xdotool"), {"key", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.published.size() == 1; }, patience)) << "nothing published";
    Pixels::keep(grabbed(publish), QStringLiteral("overlay-published"));
    const QJsonObject sent = service.published[0];
    EXPECT_EQ(sent.value("trackName").toString(), QStringLiteral("Own Song"));
    EXPECT_EQ(sent.value("artistName").toString(), QStringLiteral("Artist"));
    EXPECT_EQ(sent.value("albumName").toString(), QStringLiteral("Album"));
    EXPECT_EQ(sent.value("duration").toDouble(), 200);
    EXPECT_EQ(sent.value("syncedLyrics").toString(), QStringLiteral("[00:01.00]First line\n[00:05.00]Second line\n[00:09.00]Third line\n"));
    EXPECT_EQ(sent.value("plainLyrics").toString(), QStringLiteral("First line\nSecond line\nThird line"));
    // Escape closes the window once the service's answer is in (while the lyrics are on their way
    // it waits for it).
    EXPECT_TRUE(QTest::qWaitFor([] {
        run(QStringLiteral("xdotool"), {"key", "Escape"});
        return visibleWindows().size() == 1;
    }, patience)) << "Escape closes the window";

    // The service's lyrics: Report Wrong Lyrics is on, and Publish These Lyrics… off.
    ASSERT_TRUE(player.setMetadata(trackMetadata("/track/2", "Wrong Song", QStringList{"Artist"}, "", qlonglong(200'000'000), "")));
    ASSERT_TRUE(showing("synced(2)")) << "the service's lyrics never showed";
    const QString report = windowFromTheMenu(6, "^Report Wrong Lyrics$");
    ASSERT_FALSE(report.isEmpty());
    run(QStringLiteral("xdotool"), {"type", "--delay", "20", "the lyrics of another song"});
    run(QStringLiteral("xdotool"), {"key", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.flagged.size() == 1; }, patience)) << "nothing reported";
    EXPECT_EQ(service.flagged[0].value("trackId").toInteger(), 4711);
    EXPECT_EQ(service.flagged[0].value("content").toString(), QStringLiteral("the lyrics of another song"));
    Pixels::keep(grabbed(report), QStringLiteral("overlay-reported"));
    EXPECT_TRUE(QTest::qWaitFor([] {
        run(QStringLiteral("xdotool"), {"key", "Escape"});
        return visibleWindows().size() == 1;
    }, patience)) << "Escape closes the window";
    EXPECT_EQ(actionsLogged("publishLyrics"), 1);
    EXPECT_EQ(actionsLogged("reportLyrics"), 1);
    quit();
}

// The settings file as the overlay left it.
QByteArray settingsText()
{
    QFile settings(settingsFile());
    return settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
}

bool settingsSay(const QByteArray& line)
{
    return QTest::qWaitFor([&line] { return settingsText().contains('\n' + line + '\n'); }, patience);
}

// A window of ours with that title (a regular expression), once it shows and has the focus; empty
// when it does not come.
QString focusedWindowTitled(const char* title)
{
    QString window;
    const bool focused = QTest::qWaitFor([&] {
        window = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", QLatin1String(title)}).split(u'\n', Qt::SkipEmptyParts).value(0);
        return !window.isEmpty() && run(QStringLiteral("xdotool"), {"getwindowfocus"}).trimmed() == window;
    }, patience);
    return focused ? window : QString();
}

bool windowTitledShows(const char* title)
{
    return !run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", QLatin1String(title)}).trimmed().isEmpty();
}

// How many pixels of a window's part (GEOMETRY as ImageMagick writes it) differ from its picture
// `before` beyond noise (the dimmed second row of the panel too).
int pixelsChanged(const QString& window, const QString& geometry, const QString& before, const QString& now)
{
    run(QStringLiteral("import"), {"-window", window, "-crop", geometry, "+repage", now});
    return run(QStringLiteral("sh"), {"-c", QStringLiteral("compare -metric AE -fuzz 10% '%1' '%2' null: 2>&1").arg(before, now)}).toInt();
}

void keys(std::initializer_list<const char*> names)
{
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")};
    for (const char* name : names)
        arguments.append(QLatin1String(name));
    run(QStringLiteral("xdotool"), arguments);
}

void typeText(const QString& text)
{
    run(QStringLiteral("xdotool"), {"type", "--delay", "30", text});
}

// Preferences… in the panel's menu opens the Preferences, an ordinary window that takes the keys:
// the keyboard alone changes the style, a colour, romanization, the offset and the folders, each
// kept at once and, where the panel shows it, shown there; Escape closes it, and it opens again
// at the size it was left at, after a restart too.
TEST_F(Overlay, ThePreferencesTakeTheKeyboardAndThePanelShowsWhatTheyChange)
{
    // The demo song's tune with lines in Japanese, each long enough to stay through the test.
    QTemporaryDir dir;
    QFile song(dir.filePath(QStringLiteral("song-ja.lyricsfile")));
    ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    song.write("metadata:\n  title: \"Paper Lanterns\"\n  artist: \"The Tunewisp Band\"\nlines:\n"
               "  - start_ms: 0\n    end_ms: 26000\n    text: 川に浮かぶ紙の灯り\n"
               "  - start_ms: 26000\n    end_ms: 52000\n    text: 夜をゆっくり流れてく\n");
    song.close();
    const QString folder = dir.filePath(QStringLiteral("my lyrics"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QProcessEnvironment environment = demoEnvironment({{"TUNEWISP_DEMO_START", "1"}});
    environment.insert(QStringLiteral("TUNEWISP_DEMO_SONG"), song.fileName());
    start({}, environment);
    const QString panel = panelWindow();
    ASSERT_FALSE(panel.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return opacity(panel) == 1.0 && isMapped(panel); }, patience));
    const QString whole = QStringLiteral("600x92+0+0");
    const QString secondRow = QStringLiteral("400x24+160+54");
    const QString bottomMiddle = QStringLiteral("300x40+150+52");
    const auto picture = [&](const QString& geometry, const char* name) {
        const QString file = dir.filePath(QLatin1String(name) + QStringLiteral(".png"));
        run(QStringLiteral("import"), {"-window", panel, "-crop", geometry, "+repage", file});
        return file;
    };
    const QString albumPanel = picture(whole, "album");

    // From the bottom of the menu up: Quit Tunewisp, Open at Login, Preferences… (the version
    // line takes no keys).
    run(QStringLiteral("xdotool"), {"mousemove", "640", "684", "click", "3"});
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows().size() == 2; }, patience)) << "no menu on a right-click";
    keys({"Up", "Up", "Up", "Return"});
    // Away from the panel, whose hover controls would hide its second row.
    run(QStringLiteral("xdotool"), {"mousemove", "1270", "10"});
    QString preferences = focusedWindowTitled("^Tunewisp Preferences$");
    ASSERT_FALSE(preferences.isEmpty()) << "the Preferences have the focus";
    EXPECT_EQ(actionsLogged("preferences"), 1);

    // Appearance: the keys start at the sections' bar; Tab goes to Style, Down picks Frosted Glass.
    keys({"Tab", "Down"});
    ASSERT_TRUE(settingsSay("style=glass"));
    int changed = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (changed = pixelsChanged(panel, whole, albumPanel, dir.filePath("glass.png"))) > 3000; }, patience))
        << "the panel is frosted glass: " << changed << " pixels changed";
    // Text Size, the font search, the font list and Weight, then the sung text's colour.
    keys({"Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a"});
    typeText(QStringLiteral("ff8800"));
    keys({"Return"});
    EXPECT_TRUE(settingsSay("sungColor=#ff8800"));
    // The part of the line sung so far turns orange.
    const auto orangePixels = [&] {
        const QImage image = grabbed(panel);
        int orange = 0;
        for (int y = 0; y < std::min(image.height(), 54); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                orange += qRed(p) > 170 && qGreen(p) > qBlue(p) + 50 && qGreen(p) < qRed(p) - 50;
            }
        return orange;
    };
    int orange = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (orange = orangePixels()) > 60; }, patience))
        << "the line sung is drawn in the colour chosen: " << orange << " orange pixels";

    // Lyrics: the folders' list and Add…, then the service, the offset and Romanization.
    const QString latinBelow = picture(secondRow, "next-line");
    keys({"ctrl+Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Down"});
    ASSERT_TRUE(settingsSay("romanization=belowEachLine"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return (changed = pixelsChanged(panel, secondRow, latinBelow, dir.filePath("romanized.png"))) > 150; }, patience))
        << "the second row is the line in Latin letters: " << changed << " pixels changed";
    const QString noNotice = picture(bottomMiddle, "no-notice");
    keys({"shift+Tab", "ctrl+a"});
    typeText(QStringLiteral("0.35"));
    keys({"Return"});
    EXPECT_TRUE(settingsSay("syncOffset=0.35"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return (changed = pixelsChanged(panel, bottomMiddle, noNotice, dir.filePath("notice.png"))) > 300; }, patience))
        << "the panel says the new offset: " << changed << " pixels changed";
    // Back over the service to Add…, whose folder picker takes a path and Enter.
    keys({"shift+Tab", "shift+Tab", "space"});
    ASSERT_FALSE(focusedWindowTitled("^Choose a Lyrics Folder$").isEmpty()) << "no folder picker";
    typeText(folder);
    keys({"Return"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return settingsText().contains((QStringLiteral("lyricsFolders=~/.lyrics, ") + folder).toUtf8()); }, patience))
        << settingsText().toStdString();

    // Escape closes it; its size is kept. (Without a window manager nothing gives the keys back
    // from the picker.)
    EXPECT_TRUE(QTest::qWaitFor([] { return !windowTitledShows("^Choose a Lyrics Folder$"); }, patience));
    run(QStringLiteral("xdotool"), {"windowfocus", "--sync", preferences});
    run(QStringLiteral("xdotool"), {"windowsize", preferences, "720", "700"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return run(QStringLiteral("xdotool"), {"getwindowgeometry", preferences}).contains("720x700"); }, patience));
    keys({"Escape"});
    EXPECT_TRUE(QTest::qWaitFor([] { return !windowTitledShows("^Tunewisp Preferences$"); }, patience)) << "Escape closes the Preferences";
    EXPECT_TRUE(settingsSay("preferencesSize=\"{720, 700}\""));
    quit();

    // After a restart, a second start hands --preferences over, and the window comes at that size.
    start({}, environment);
    ASSERT_FALSE(panelWindow().isEmpty());
    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--preferences"}, &code);
    EXPECT_EQ(code, 0);
    ASSERT_FALSE((preferences = focusedWindowTitled("^Tunewisp Preferences$")).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return run(QStringLiteral("xdotool"), {"getwindowgeometry", preferences}).contains("720x700"); }, patience))
        << run(QStringLiteral("xdotool"), {"getwindowgeometry", preferences}).toStdString();
    keys({"Escape"});
    EXPECT_TRUE(QTest::qWaitFor([] { return !windowTitledShows("^Tunewisp Preferences$"); }, patience));
    quit();
}

// The hot key recorded in the Preferences is the one the overlay grabs from then on; a key another
// program holds is refused, said in the window, and the old key stays.
TEST_F(Overlay, ThePreferencesRecordTheHotKeyAndRefuseOneAnotherProgramHolds)
{
    QProcess holder; // holds Ctrl+Alt+K (keysym k, Control and Mod1)
    holder.start(QStringLiteral(TUNEWISP_TEST_KEY_GRAB), {"0x6b", "12"});
    ASSERT_TRUE(holder.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder.canReadLine(); }, patience));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("grabbed"));

    start();
    const QString panel = panelWindow();
    ASSERT_FALSE(panel.isEmpty());
    run(QStringLiteral(TUNEWISP_APP), {"--preferences"});
    const QString preferences = focusedWindowTitled("^Tunewisp Preferences$");
    ASSERT_FALSE(preferences.isEmpty());
    // General is the fourth section: Open at Login, then Record New Keys….
    keys({"Right", "Right", "Right", "Tab", "Tab"});
    QTemporaryDir dir;
    const QString hotKeyRows = QStringLiteral("600x80+0+60");
    const QString before = dir.filePath(QStringLiteral("before.png"));
    run(QStringLiteral("import"), {"-window", preferences, "-crop", hotKeyRows, "+repage", before});
    keys({"space", "ctrl+alt+k"});
    int changed = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (changed = pixelsChanged(preferences, hotKeyRows, before, dir.filePath("refused.png"))) > 200; }, patience))
        << "the window says why: " << changed << " pixels changed";
    EXPECT_FALSE(settingsText().contains("hotKey=")) << "the old key stays";
    keys({"alt+super+l"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isMapped(panel); }, patience)) << "and still hides the panel";
    keys({"alt+super+l"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return isMapped(panel); }, patience));

    run(QStringLiteral("xdotool"), {"windowfocus", "--sync", preferences});
    keys({"space", "ctrl+alt+j"});
    ASSERT_TRUE(settingsSay("hotKey=Ctrl+Alt+J"));
    keys({"ctrl+alt+j"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isMapped(panel); }, patience)) << "the new key hides the panel";
    keys({"ctrl+alt+j"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return isMapped(panel); }, patience));
    // The old key is let go: another program may take it now (keysym l, Mod1 and Mod4).
    QProcess next;
    next.start(QStringLiteral(TUNEWISP_TEST_KEY_GRAB), {"0x6c", "72"});
    ASSERT_TRUE(next.waitForStarted(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return next.canReadLine() || next.state() == QProcess::NotRunning; }, patience));
    EXPECT_EQ(next.readLine().trimmed(), QByteArray("grabbed")) << "Alt+Super+L is free";
    next.terminate();
    next.waitForFinished(5000);
    quit();
    holder.terminate();
    holder.waitForFinished(5000);
}

// Sync Lyrics… in the panel's menu opens the sync window on the demo song's lines, which the
// keys stamp; closing with stamps not saved asks first, Ctrl+S saves them through the save dialog.
TEST_F(Overlay, TheMenuOpensSyncLyricsWhereTheKeysStampAndSave)
{
    // Under openbox every test of the program shares the home folder: another may have saved there.
    const QDir folder(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Tunewisp/demo/lyrics"));
    QDir(folder).removeRecursively();
    start({}, demoEnvironment({}));
    const QString panel = panelWindow();
    ASSERT_FALSE(panel.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([this] {
        const QList<QByteArray> records = recordsOfThisLaunch();
        return std::any_of(records.cbegin(), records.cend(), [](const QByteArray& r) { return r.contains(" lyrics=synced("); });
    }, patience)) << "the demo song's lyrics never showed";
    const auto windowsNamed = [](const char* name) {
        return run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", QLatin1String(name)}).split(u'\n', Qt::SkipEmptyParts);
    };
    // The one window of ours so named, besides the panel, focused for the keys.
    const auto focus = [&](const char* name) {
        QString found;
        const bool shown = QTest::qWaitFor([&] {
            const QStringList windows = windowsNamed(name);
            found = windows.value(windows.value(0) == panel ? 1 : 0);
            return !found.isEmpty() && found != panel;
        }, patience);
        if (shown)
            run(QStringLiteral("xdotool"), {"windowfocus", "--sync", found});
        return shown ? found : QString();
    };

    run(QStringLiteral("xdotool"), {"mousemove", "640", "684", "click", "3"});
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows().size() == 2; }, patience)) << "no menu on a right-click";
    // The thirteenth item is Sync Lyrics… (after Choose Lyrics…; the song's title takes no keys).
    run(QStringLiteral("xdotool"), {"key", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
    const QString sync = focus("^Sync Lyrics$");
    ASSERT_FALSE(sync.isEmpty()) << "no sync window";
    run(QStringLiteral("xdotool"), {"key", "space", "space", "space"});
    if (const QByteArray shots = qgetenv("TUNEWISP_TEST_SHOTS"); !shots.isEmpty())
        run(QStringLiteral("import"), {"-window", "root", QString::fromLocal8Bit(shots) + QStringLiteral("/sync-overlay.png")});

    // Stamps not saved: Escape asks, and Escape again keeps the window.
    run(QStringLiteral("xdotool"), {"key", "Escape"});
    ASSERT_FALSE(focus("^Tunewisp$").isEmpty()) << "no question about the stamps not saved";
    run(QStringLiteral("xdotool"), {"key", "Escape"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowsNamed("^Tunewisp$").size() == 1; }, patience)) << "the question stayed";
    EXPECT_EQ(windowsNamed("^Sync Lyrics$"), QStringList{sync}) << "the sync window stays";

    // Ctrl+S: the save dialog with the suggested name; Enter takes it.
    run(QStringLiteral("xdotool"), {"windowfocus", "--sync", sync});
    run(QStringLiteral("xdotool"), {"key", "ctrl+s"});
    ASSERT_FALSE(focus("^Save Lyrics as .lrc$").isEmpty()) << "no save dialog";
    run(QStringLiteral("xdotool"), {"key", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return folder.entryList({QStringLiteral("*.lrc")}, QDir::Files).size() == 1; }, patience))
        << "nothing saved in " << folder.path().toStdString();
    QFile saved(folder.filePath(folder.entryList({QStringLiteral("*.lrc")}, QDir::Files).constFirst()));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        saved.close();
        return saved.open(QIODevice::ReadOnly) && saved.readAll().startsWith("[ti:");
    }, patience));

    // Saved: Escape closes at once, and the size is kept.
    run(QStringLiteral("xdotool"), {"windowsize", sync, "600", "500"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return run(QStringLiteral("xdotool"), {"getwindowgeometry", sync}).contains("600x500"); }, patience));
    run(QStringLiteral("xdotool"), {"windowfocus", "--sync", sync});
    run(QStringLiteral("xdotool"), {"key", "Escape"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowsNamed("^Sync Lyrics$").isEmpty(); }, patience)) << "Escape closes the sync window";
    EXPECT_TRUE(QTest::qWaitFor([] {
        QFile settings(settingsFile());
        return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("syncSize=\"{600, 500}\"");
    }, patience)) << "its size is kept";
    EXPECT_EQ(actionsLogged("syncLyrics"), 1);
    quit();
}

TEST_F(Overlay, TheTrayMenuChangesTheSettings)
{
    QProcess tray;
    tray.start(QStringLiteral("trayer"), {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "200", "--height", "24",
                                          "--transparent", "false"});
    ASSERT_TRUE(tray.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", "^trayer$"}).isEmpty(); }, patience));
    start();
    ASSERT_FALSE(panelWindow().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows().size() == 2; }, patience)) << "the icon never reached the tray";
    // The icon sits at the right end of the tray; the menu opens with the first item under the
    // keyboard, and the fourth item is Karaoke Sweep (after Player, Hide Lyrics and Click-Through).
    run(QStringLiteral("xdotool"), {"mousemove", "1268", "12", "click", "3"});
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows().size() == 3; }, patience)) << "no menu opened";
    run(QStringLiteral("xdotool"), {"key", "Down", "Down", "Down", "Down", "Return"});
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QFile settings(settingsFile());
        return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("karaoke=false");
    }, patience)) << "Karaoke Sweep was switched off";
    // The panel's right-click menu is the same menu. Its ninth item is the Romanization submenu
    // (after Beat Visualizer, Text Size, Resize and Style); it opens with Off under the keyboard,
    // and Below Each Line follows its separator.
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows().size() == 2; }, patience)) << "the menu never closed";
    run(QStringLiteral("xdotool"), {"mousemove", "640", "684", "click", "3"});
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows().size() == 3; }, patience)) << "no menu opened";
    run(QStringLiteral("xdotool"), {"key", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Right"});
    ASSERT_TRUE(QTest::qWaitFor([] { return visibleWindows().size() == 4; }, patience)) << "no submenu opened";
    run(QStringLiteral("xdotool"), {"key", "Down", "Return"});
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QFile settings(settingsFile());
        return settings.open(QIODevice::ReadOnly) && settings.readAll().contains("romanization=belowEachLine");
    }, patience)) << "Romanization was set to Below Each Line";
    quit();
    tray.terminate();
    tray.waitForFinished(5000);
    QFile log(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Tunewisp/Tunewisp.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray actions = log.readAll();
    EXPECT_TRUE(actions.contains("ACTION toggleKaraoke\n"));
    EXPECT_TRUE(actions.contains("ACTION pickRomanization belowEachLine\n"));
}

// The state records say which window has the focus and whether the panel is on the desktop shown,
// as far as a window manager tells.
TEST_F(Overlay, TheDiagnosticsNameTheFocusedWindowAndTheDesktop)
{
    if (!XvfbEnvironment::withWindowManager())
        GTEST_SKIP() << "needs a window manager";
    QProcess focused;
    focused.start(QStringLiteral("xmessage"), {"-name", "focused", "Tunewisp test"});
    ASSERT_TRUE(focused.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !run(QStringLiteral("xprop"), {"-root", "_NET_ACTIVE_WINDOW"}).contains(QStringLiteral("0x0")); }, patience))
        << "the message never took the focus";
    start();
    ASSERT_FALSE(panelWindow().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !recordsOfThisLaunch().isEmpty(); }, patience));
    const QByteArray record = recordsOfThisLaunch().first();
    EXPECT_TRUE(record.contains(" front=Xmessage ")) << record.toStdString();
    EXPECT_TRUE(record.contains(" activeSpace=1 ")) << record.toStdString();
    quit();
    focused.terminate();
    focused.waitForFinished(5000);
}

// activeSpace follows the desktops: a panel on every desktop is on the one shown, whichever it
// is, and a panel the user sent to one desktop is on it only while that desktop shows.
TEST_F(Overlay, TheDiagnosticsSayWhetherThePanelIsOnTheDesktopShown)
{
    if (!XvfbEnvironment::withWindowManager())
        GTEST_SKIP() << "needs a window manager that keeps desktops";
    // The demo plays, so a record comes every second.
    start({}, demoEnvironment({}));
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    // A record written after the step, saying `expected`.
    const auto recordSays = [this](const char* expected) {
        const qsizetype before = recordsOfThisLaunch().size();
        QByteArray last;
        const bool said = QTest::qWaitFor([&] {
            const QList<QByteArray> records = recordsOfThisLaunch();
            last = records.value(records.size() - 1);
            return records.size() > before + 1 && last.contains(expected);
        }, patience);
        return said ? QByteArray() : last;
    };
    struct Step {
        const char* name;
        QStringList xdotool;
        const char* record;
    };
    for (const Step& step : {Step{"on every desktop", {"set_desktop", "0"}, " activeSpace=1 "},
                             Step{"on every desktop, the second shown", {"set_desktop", "1"}, " activeSpace=1 "},
                             Step{"sent to the first desktop, the second shown", {"set_desktop_for_window", window, "0"}, " activeSpace=0 "},
                             Step{"on the first desktop, shown again", {"set_desktop", "0"}, " activeSpace=1 "}}) {
        run(QStringLiteral("xdotool"), step.xdotool);
        EXPECT_EQ(recordSays(step.record).toStdString(), "") << step.name;
    }
    quit();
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.canReadLine(); }, patience));
    ASSERT_EQ(portal.readLine().trimmed(), QByteArray("ready"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-tunewisp-test"));
    QTemporaryDir dir;
    const QString errors = dir.filePath(QStringLiteral("stderr"));
    start({}, environment, errors);
    const QString window = panelWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.canReadLine(); }, patience)) << "no shortcut was bound";
    EXPECT_EQ(portal.readLine().trimmed(), QByteArray("bound toggle-lyrics ALT+LOGO+l"));
    // The key is the desktop's: the log says how the desktop put it (the Preferences show it so).
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QFile log(errors);
        return log.open(QIODevice::ReadOnly) && log.readAll().contains("the desktop portal provides the hot key: Press ALT+LOGO+l (test portal)");
    }, patience));

    const auto activate = [] {
        run(QStringLiteral("dbus-send"), {"--session", "--print-reply", "--dest=org.freedesktop.portal.Desktop", "/control",
                                          "org.tunewisp.TestPortal.Activate", "string:toggle-lyrics"});
    };
    activate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isMapped(window); }, patience)) << "the shortcut hides";
    activate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return isMapped(window); }, patience)) << "and shows again";
    quit();
    portal.terminate();
    portal.waitForFinished(5000);
}

TEST_F(Overlay, TheSelfTestCyclesTheSettingsAndLogsEachChange)
{
    start({}, demoEnvironment({{"TUNEWISP_SELFTEST", "1"}}));
    ASSERT_TRUE(QTest::qWaitFor([] { return selfTestLines().size() >= 4; }, patience)) << selfTestLines().join(u'\n').toStdString();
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
    ASSERT_TRUE(QTest::qWaitFor([] { return selfTestLines().contains(QStringLiteral("SELFTEST menu-open end")); }, patience))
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
    start({}, demoEnvironment({{"TUNEWISP_DEMO", "1"}, {"TUNEWISP_DEMO_BACKDROP", "1280x720"}}), dir.filePath(QStringLiteral("stderr")));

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
    EXPECT_TRUE(QTest::qWaitFor([] { return !run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Backdrop$"}).trimmed().isEmpty(); },
                                10000))
        << "no backdrop";
    quit();

    QFile errors(dir.filePath(QStringLiteral("stderr")));
    ASSERT_TRUE(errors.open(QIODevice::ReadOnly));
    EXPECT_EQ(errors.readAll().count("tunewisp.demo: no sound server"), 1);
}
