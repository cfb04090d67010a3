// The overlay as a user of a wlroots compositor meets it: the real program under a headless Sway
// with a private session bus, an ordinary window below it, and a virtual pointer. What the panel
// shows is read from the compositor's own pictures (grim).
#include "SessionBusEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// How long a test waits for what it expects: generous, as every wait ends as soon as the
// condition holds, and a machine with both cores busy can be slow to get there.
constexpr int patience = 20000;

// The output the compositor makes, and the colour of the window below the panel.
constexpr QSize outputSize(1280, 720);
const QColor belowColour(0x3a, 0x6e, 0x3a);

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(20000);
    if (exitCode)
        *exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
}

QString sway(const QStringList& arguments)
{
    return run(QStringLiteral("swaymsg"), arguments);
}

// One headless Sway for the whole program (layer-shell, no screen, no input devices), with a
// virtual pointer of our own, since a headless compositor has none.
class SwayEnvironment : public testing::Environment {
public:
    static inline QProcess* pointer = nullptr;

    void SetUp() override
    {
#if TUNEWISP_LAYER_SHELL
        QFile config(m_folder.filePath(QStringLiteral("config")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        const QString sockets = m_folder.filePath(QStringLiteral("sockets"));
        config.write(QStringLiteral("output HEADLESS-1 resolution %1x%2 bg #203040 solid_color\n"
                                    "default_border none\n"
                                    // The pointer's picture would be part of every screenshot.
                                    "seat seat0 hide_cursor 100\n"
                                    "xwayland disable\n"
                                    "exec sh -c 'echo \"$WAYLAND_DISPLAY $SWAYSOCK\" > %3.part && mv %3.part %3'\n")
                         .arg(outputSize.width())
                         .arg(outputSize.height())
                         .arg(sockets)
                         .toUtf8());
        config.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : {std::pair{"WLR_BACKENDS", "headless"}, {"WLR_RENDERER", "pixman"}, {"WLR_LIBINPUT_NO_DEVICES", "1"},
                                          {"WLR_HEADLESS_OUTPUTS", "1"}})
            environment.insert(QLatin1String(name), QLatin1String(value));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_sway.setProcessEnvironment(environment);
        m_sway.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_sway.start(QStringLiteral("sway"), {"-c", config.fileName()});
        ASSERT_TRUE(m_sway.waitForStarted(10000)) << "sway did not start: is it installed (scripts/install-deps test)?";
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(sockets); }, patience)) << "sway never ran its configuration";
        QFile names(sockets);
        ASSERT_TRUE(names.open(QIODevice::ReadOnly));
        const QList<QByteArray> words = names.readAll().trimmed().split(' ');
        ASSERT_EQ(words.size(), 2);
        qputenv("WAYLAND_DISPLAY", words.at(0));
        qputenv("SWAYSOCK", words.at(1));
        qunsetenv("DISPLAY");

        m_pointer.start(QStringLiteral(TUNEWISP_TEST_INPUT), {QString::number(outputSize.width()), QString::number(outputSize.height())});
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pointer.canReadLine(); }, patience)) << "the virtual pointer and keyboard never came";
        ASSERT_EQ(m_pointer.readLine().trimmed(), QByteArray("ready"));
        pointer = &m_pointer;
#endif
    }

    void TearDown() override
    {
        pointer = nullptr;
        for (QProcess* process : {&m_pointer, &m_sway}) {
            process->terminate();
            process->waitForFinished(5000);
        }
    }

private:
    QTemporaryDir m_folder;
    QProcess m_sway;
    QProcess m_pointer;
};

const auto* const bus = testing::AddGlobalTestEnvironment(new SessionBusEnvironment);
const auto* const compositor = testing::AddGlobalTestEnvironment(new SwayEnvironment);

// Tells the virtual pointer one thing ("move X Y", "press left", ...) and waits until the
// compositor has seen it.
bool point(const QString& command)
{
    QProcess& pointer = *SwayEnvironment::pointer;
    pointer.write(command.toUtf8() + '\n');
    return QTest::qWaitFor([&] { return pointer.canReadLine(); }, patience) && pointer.readLine().trimmed() == "ok";
}

// A press at the start, moves in steps to the end, and the release there.
bool drag(QPoint from, QPoint to)
{
    bool done = point(QStringLiteral("move %1 %2").arg(from.x()).arg(from.y())) && point(QStringLiteral("press left"));
    constexpr int steps = 8;
    for (int step = 1; step <= steps && done; ++step) {
        const QPoint at = from + (to - from) * step / steps;
        done = point(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y()));
    }
    return done && point(QStringLiteral("release left"));
}

bool click(QPoint at, const char* button = "left")
{
    return point(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y())) && point(QStringLiteral("press %1").arg(QLatin1String(button))) &&
           point(QStringLiteral("release %1").arg(QLatin1String(button)));
}

// The first output as the compositor shows it (or the one named), in its own pixels.
QImage screenshot(const QString& output = QStringLiteral("HEADLESS-1"))
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    run(QStringLiteral("grim"), {"-o", output, file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// A part of the output, taken quickly (uncompressed), for pictures of something that moves.
QImage screenshotOf(QRect area)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("part.ppm"));
    run(QStringLiteral("grim"), {"-t", "ppm", "-g", QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()), file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// How far two pictures are apart in an area, on average over its pixels and channels.
double difference(const QImage& one, const QImage& other, QRect area)
{
    qint64 sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return double(sum) / (3.0 * area.width() * area.height());
}

// Where the picture differs from the window below, in the picture's pixels: the panel, and a menu
// while one is open; an empty rectangle when nothing covers the window.
QRect coveredArea(const QImage& image)
{
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            const bool differs = std::abs(qRed(pixel) - belowColour.red()) + std::abs(qGreen(pixel) - belowColour.green()) +
                                     std::abs(qBlue(pixel) - belowColour.blue()) >
                                 60;
            if (differs) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where two pictures differ: what opened over the first, such as a menu.
QRect changedArea(const QImage& before, const QImage& after)
{
    int left = after.width();
    int top = after.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where a menu shows its highlight (the style's blue selection), the only blue the tests show.
QRect highlightedItem(const QImage& image)
{
    QRect item;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.blue() > 150 && pixel.blue() > pixel.red() + 60)
                item |= QRect(x, y, 1, 1);
        }
    }
    return item;
}

std::string text(QRect r)
{
    return r.isEmpty() ? std::string("nothing")
                       : std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// Whether two areas agree within a few pixels: the panel's rounded corners are antialiased.
bool near(QRect seen, QRect expected, int slack = 3)
{
    return !seen.isEmpty() && std::abs(seen.left() - expected.left()) <= slack && std::abs(seen.top() - expected.top()) <= slack &&
           std::abs(seen.right() - expected.right()) <= slack && std::abs(seen.bottom() - expected.bottom()) <= slack;
}

// Two pictures in a row that agree: whatever was moving (a fade) has come to rest.
QImage settledScreenshot()
{
    QImage picture;
    const bool settled = QTest::qWaitFor([&] {
        const QImage next = screenshot();
        const bool same = next == picture;
        picture = next;
        return same;
    }, patience);
    EXPECT_TRUE(settled) << "the picture never came to rest";
    return picture;
}

// Waits until the covered area is near the expected one and still; the last one seen. A picture that never
// shows it is kept as failed-wayland-N.png in the test's build folder.
QRect waitForCovered(QRect expected, const QString& output = QStringLiteral("HEADLESS-1"))
{
    QRect seen;
    QImage picture;
    const bool reached = QTest::qWaitFor([&] {
        const QImage previous = std::exchange(picture, screenshot(output));
        seen = coveredArea(picture);
        // Two pictures alike: a fade has ended.
        return (expected.isEmpty() ? seen.isEmpty() : near(seen, expected)) && picture == previous;
    }, patience);
    if (!reached) {
        static int failures = 0;
        picture.save(QStringLiteral(TUNEWISP_TEST_SHOTS "/failed-wayland-%1.png").arg(++failures));
    }
    return seen;
}

// How crisp the text in an area is: of the changes between neighbouring pixels of a row that are
// part of an edge (24 or more in grey), the share that are steep (96 or more in one step). Text a
// compositor scaled up as a bitmap spreads each edge over more pixels, in smaller steps.
double sharpness(const QImage& image, QRect area)
{
    qint64 edges = 0;
    qint64 steep = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            const int step = std::abs(qGray(image.pixel(x + 1, y)) - qGray(image.pixel(x, y)));
            edges += step >= 24 ? 1 : 0;
            steep += step >= 96 ? 1 : 0;
        }
    }
    return edges == 0 ? 0 : double(steep) / double(edges);
}

QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp/Tunewisp.conf");
}

QByteArray settings()
{
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeSettings(const QByteArray& text)
{
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray diagnosticsLog()
{
    QFile log(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Tunewisp/Tunewisp.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// A second output right of the first, as long as it lives, in the colour of the window below.
class SecondOutput {
public:
    SecondOutput()
    {
        const QStringList before = names();
        sway({"create_output"});
        for (const QString& output : names()) {
            if (!before.contains(output))
                name = output;
        }
        if (name.isEmpty())
            return;
        sway({"output", "HEADLESS-1", "position", "0", "0"});
        sway({"output", name, "resolution", QStringLiteral("%1x%2").arg(outputSize.width()).arg(outputSize.height()), "position",
              QString::number(outputSize.width()), "0", "bg", belowColour.name(), "solid_color"});
        point(QStringLiteral("layout %1 %2").arg(2 * outputSize.width()).arg(outputSize.height()));
    }

    ~SecondOutput() { unplug(); }

    // Takes the output away, as when a screen is unplugged.
    void unplug()
    {
        if (std::exchange(m_plugged, false) && !name.isEmpty()) {
            sway({"output", name, "unplug"});
            point(QStringLiteral("layout %1 %2").arg(outputSize.width()).arg(outputSize.height()));
        }
    }

    SecondOutput(const SecondOutput&) = delete;
    SecondOutput& operator=(const SecondOutput&) = delete;

    static QStringList names()
    {
        QStringList found;
        for (const QJsonValue output : QJsonDocument::fromJson(sway({"-t", "get_outputs", "--raw"}).toUtf8()).array())
            found.append(output.toObject().value(QStringLiteral("name")).toString());
        return found;
    }

    QString name;

private:
    bool m_plugged = true;
};

// The default place on the 1280 × 720 output: 600 × 92, centred, 70 px above the bottom.
const QRect bottomCentre(340, 558, 600, 92);

class WaylandOverlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TUNEWISP_LAYER_SHELL)
            GTEST_SKIP() << "this build has no LayerShellQt for Qt 6 (Debian 12 has it for Qt 5 only): on Wayland the panel runs through XWayland";
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp")).removeRecursively();
        QDir(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Tunewisp")).removeRecursively();
        // An ordinary window: the compositor gives it the whole output.
        m_below.setProcessEnvironment(waylandEnvironment());
        m_below.setProcessChannelMode(QProcess::SeparateChannels);
        m_below.start(QStringLiteral(TUNEWISP_TEST_WINDOW), {});
        ASSERT_TRUE(m_below.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([] { return screenshot().pixelColor(10, 10) == belowColour; }, patience)) << "the window below never showed";
    }

    void TearDown() override
    {
        for (QProcess* process : {&m_overlay, &m_below}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    static QProcessEnvironment waylandEnvironment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return environment;
    }

    void start(const QProcessEnvironment& environment = waylandEnvironment())
    {
        m_overlay.setProcessEnvironment(environment);
        m_overlay.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_overlay.start(QStringLiteral(TUNEWISP_APP), {});
        ASSERT_TRUE(m_overlay.waitForStarted(10000));
    }

    void quit()
    {
        int code = -1;
        run(QStringLiteral(TUNEWISP_APP), {"--quit"}, &code);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(m_overlay.waitForFinished(patience)) << "the overlay did not end";
        EXPECT_EQ(m_overlay.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_overlay.exitCode(), 0);
        EXPECT_TRUE(QTest::qWaitFor([] { return !QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("io.github.tunewisp.Overlay")); },
                                    patience))
            << "the overlay's name outlived it";
    }

    // The presses and keys the window below has had, as "press X Y" and "key K" lines.
    QStringList eventsBelow()
    {
        m_eventsBelow += QString::fromUtf8(m_below.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        return m_eventsBelow;
    }

    QProcess m_below;
    QProcess m_overlay;
    QStringList m_eventsBelow;
};

} // namespace

TEST_F(WaylandOverlay, IsALayerSurfaceAboveTheWindowsAtTheBottomCentre)
{
    start();
    EXPECT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre)) << "no panel at the bottom centre, above the window";
    EXPECT_TRUE(diagnosticsLog().contains("display the panel is a layer-shell surface on Wayland: the compositor offers zwlr_layer_shell_v1\n"))
        << diagnosticsLog().toStdString();
    // An ordinary window that comes later stays below the panel.
    QProcess later;
    later.setProcessEnvironment(waylandEnvironment());
    later.start(QStringLiteral(TUNEWISP_TEST_WINDOW), {});
    ASSERT_TRUE(later.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([] { return sway({"-t", "get_tree"}).count(QStringLiteral("\"Below\"")) == 2; }, patience));
    EXPECT_TRUE(near(coveredArea(screenshot()), bottomCentre)) << "the new window covers the panel";
    later.kill();
    later.waitForFinished(5000);
    quit();
}

TEST_F(WaylandOverlay, DragsMoveAndResizeItAndItComesBackThereAfterARestart)
{
    start();
    ASSERT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre));
    // Its middle moves it; its left edge band (7 px) resizes it.
    ASSERT_TRUE(drag({640, 604}, {440, 404}));
    const QRect moved(140, 358, 600, 92);
    EXPECT_EQ(text(waitForCovered(moved)), text(moved)) << "the drag did not move the panel";
    ASSERT_TRUE(drag({143, 404}, {103, 404}));
    const QRect widened(100, 358, 640, 92);
    EXPECT_EQ(text(waitForCovered(widened)), text(widened)) << "the left edge did not follow the pointer";
    quit();
    const QByteArray stored = settings();
    EXPECT_TRUE(stored.contains("origin=\"{100, 358}\"") && stored.contains("size=\"{640, 92}\"")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("HEADLESS-1 0,0 1280x720 => {100, 358}")) << "kept for this layout of outputs\n" << stored.toStdString();

    start();
    EXPECT_EQ(text(waitForCovered(widened)), text(widened)) << "after a restart";
    quit();
}

// A place beyond the output's edge (a larger output's, say) is brought inside it.
TEST_F(WaylandOverlay, APlaceBeyondTheOutputComesInside)
{
    writeSettings("[General]\norigin=\"{1000, 700}\"\n");
    start();
    const QRect inside(680, 628, 600, 92);
    EXPECT_EQ(text(waitForCovered(inside)), text(inside));
    quit();
}

TEST_F(WaylandOverlay, ClickThroughLetsAClickReachTheWindowBelow)
{
    start();
    ASSERT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre));
    ASSERT_TRUE(click({100, 100}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventsBelow().contains(QStringLiteral("press 100 100")); }, patience)) << "the window below takes no clicks";
    ASSERT_TRUE(click({640, 604}));
    ASSERT_TRUE(click({110, 110}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventsBelow().contains(QStringLiteral("press 110 110")); }, patience));
    EXPECT_FALSE(eventsBelow().contains(QStringLiteral("press 640 604"))) << "a click on the panel went through it";

    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--click-through", "on"}, &code);
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        click({640, 606});
        return eventsBelow().contains(QStringLiteral("press 640 606"));
    }, patience)) << "with click-through on, the click reaches the window below";
    run(QStringLiteral(TUNEWISP_APP), {"--click-through", "off"}, &code);
    ASSERT_EQ(code, 0);
    // Once the surface has its input region again, a click on it stops there: each round a click on
    // the panel, then one on the window that shows the first has been handled.
    int round = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        ++round;
        if (!click({600 + round, 610}) || !click({200 + round, 200}))
            return false;
        const QString sentinel = QStringLiteral("press %1 200").arg(200 + round);
        if (!QTest::qWaitFor([&] { return eventsBelow().contains(sentinel); }, patience))
            return false;
        return !eventsBelow().contains(QStringLiteral("press %1 610").arg(600 + round));
    }, patience)) << "click-through off takes the clicks again";
    quit();
}

// The menu opens at the pointer, wholly inside the output: below and right of the pointer where it
// fits, else above it or left of it, as a menu does on X11.
TEST_F(WaylandOverlay, ARightClickOpensTheMenuAtThePointerInsideTheOutput)
{
    struct Case {
        const char* name;
        QRect panel;
        QPoint pointer;
        bool above; // the menu's bottom at the pointer, else its top
    };
    // The whole menu, as it opens in the middle of the output.
    QSize whole;
    for (const Case& c : {Case{"at the bottom centre", bottomCentre, {640, 604}, true}, Case{"at the top", {340, 20, 600, 92}, {640, 66}, false},
                          Case{"at the top right", {680, 20, 600, 92}, {1240, 66}, false}}) {
        SCOPED_TRACE(c.name);
        writeSettings(QStringLiteral("[General]\norigin=\"{%1, %2}\"\n").arg(c.panel.x()).arg(c.panel.y()).toUtf8());
        start();
        ASSERT_EQ(text(waitForCovered(c.panel)), text(c.panel));
        const QImage before = settledScreenshot();
        ASSERT_TRUE(click(c.pointer, "right"));
        QRect menu;
        QImage picture;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            picture = screenshot();
            menu = changedArea(before, picture);
            const int edge = c.above ? menu.bottom() : menu.top();
            return menu.height() > 200 && std::abs(edge - c.pointer.y()) <= 3 && menu.left() <= c.pointer.x() && c.pointer.x() <= menu.right() + 3;
        }, patience)) << "no menu at the pointer: " << text(menu);
        picture.save(QStringLiteral(TUNEWISP_TEST_SHOTS "/wayland-menu-%1.png").arg(c.pointer.x()));
        if (whole.isEmpty()) {
            EXPECT_TRUE(QRect(QPoint(1, 1), outputSize - QSize(2, 2)).contains(menu)) << "the menu is cut by the output's edge: " << text(menu);
            whole = menu.size();
        } else {
            // A few pixels more where the pointer's picture was (the compositor hides it when still).
            EXPECT_TRUE(std::abs(menu.width() - whole.width()) <= 4 && std::abs(menu.height() - whole.height()) <= 4)
                << "the menu is cut by the output's edge: " << text(menu) << " of " << whole.width() << "x" << whole.height();
        }
        // A click elsewhere closes it.
        ASSERT_TRUE(click({100, 300}));
        EXPECT_EQ(text(waitForCovered(c.panel)), text(c.panel)) << "the menu stayed";
        quit();
    }
}

// The panel takes no keyboard focus, but while its menu is open the keys reach the menu, and once
// it closes they go to the window that had them. Its second item is Hide Lyrics.
TEST_F(WaylandOverlay, TheMenusItemsAreChosenWithTheKeysOrThePointer)
{
    start();
    ASSERT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre));
    ASSERT_TRUE(click({100, 100}));
    ASSERT_TRUE(point(QStringLiteral("key up")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventsBelow().contains(QStringLiteral("key %1").arg(Qt::Key_Up)); }, patience))
        << "the window below never had the keyboard";
    const QImage before = settledScreenshot();

    // With the keys: down to the second item, and Return.
    ASSERT_TRUE(click({640, 604}, "right"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changedArea(before, screenshot()).height() > 200; }, patience)) << "no menu";
    ASSERT_TRUE(point(QStringLiteral("key down")) && point(QStringLiteral("key down")));
    QRect highlighted;
    QImage picture;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        picture = screenshot();
        highlighted = highlightedItem(picture);
        return highlighted.width() > 100;
    }, patience)) << "the keys highlight no item: " << text(highlighted);
    picture.save(QStringLiteral(TUNEWISP_TEST_SHOTS "/wayland-menu-keys.png"));
    ASSERT_TRUE(point(QStringLiteral("key return")));
    EXPECT_EQ(text(waitForCovered({})), "nothing") << "Return on Hide Lyrics hides the panel";
    EXPECT_FALSE(eventsBelow().contains(QStringLiteral("key %1").arg(Qt::Key_Down))) << "the menu's keys reached the window below";
    // The keyboard is the window's again.
    ASSERT_TRUE(point(QStringLiteral("key escape")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return eventsBelow().contains(QStringLiteral("key %1").arg(Qt::Key_Escape)); }, patience))
        << "the keyboard stayed with the panel";

    // With the pointer: a click on the item the keys showed.
    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--show"}, &code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre));
    ASSERT_TRUE(click({640, 604}, "right"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changedArea(before, screenshot()).height() > 200; }, patience)) << "no menu";
    ASSERT_TRUE(click(highlighted.center()));
    EXPECT_EQ(text(waitForCovered({})), "nothing") << "a click on Hide Lyrics hides the panel";
    quit();
}

TEST_F(WaylandOverlay, HidesShowsAndQuitsFromTheCommandLine)
{
    start();
    ASSERT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre));
    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--hide"}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(text(waitForCovered({})), "nothing") << "--hide takes the panel away";
    run(QStringLiteral(TUNEWISP_APP), {"--toggle"}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre)) << "--toggle brings it back where it was";
    quit();
    EXPECT_EQ(text(waitForCovered({})), "nothing") << "--quit takes it away";
}

// Showing and hiding fade as on X11 (0.25 s in, 0.2 s out): pictures taken while the panel comes
// and goes show it part way, between the window below and the panel shown whole.
TEST_F(WaylandOverlay, ShowingAndHidingFade)
{
    start();
    ASSERT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre));
    settledScreenshot();
    // The panel's area as the window below shows it without the panel.
    QImage below(bottomCentre.size(), QImage::Format_RGB32);
    below.fill(belowColour);
    const auto distanceFromBelow = [&below](const QImage& picture) { return difference(below, picture, below.rect()); };
    const double shown = distanceFromBelow(screenshotOf(bottomCentre));
    ASSERT_GT(shown, 20) << "the panel hardly differs from the window below";
    struct Case {
        const char* option;
        double end; // the share of the panel shown at the end
    };
    for (const Case& c : {Case{"--hide", 0}, Case{"--show", 1}}) {
        SCOPED_TRACE(c.option);
        QProcess command;
        command.start(QStringLiteral(TUNEWISP_APP), {QLatin1String(c.option)});
        // Pictures in a row from the request on, until one shows the end.
        QList<double> shares;
        QImage partWay;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const QImage picture = screenshotOf(bottomCentre);
            const double share = distanceFromBelow(picture) / shown;
            if (share > 0.1 && share < 0.9 && partWay.isNull())
                partWay = picture;
            shares.append(share);
            return std::abs(share - c.end) < 0.02;
        }, patience)) << "the panel never came to its end";
        ASSERT_TRUE(command.state() == QProcess::NotRunning || command.waitForFinished(patience));
        EXPECT_EQ(command.exitCode(), 0);
        std::string seen;
        for (const double share : shares)
            seen += std::to_string(share).substr(0, 4) + " ";
        std::printf("%s: shares of the panel seen %s\n", c.option, seen.c_str());
        EXPECT_FALSE(partWay.isNull()) << "no picture shows the panel part way: " << seen;
        partWay.save(QStringLiteral(TUNEWISP_TEST_SHOTS "/wayland-fade%1.png").arg(QLatin1String(c.option)));
    }
    EXPECT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre)) << "shown whole at the end";
    quit();
}

// An output that goes away (unplugged) with the panel on it: the panel comes back on the output
// that is left, inside it, where the user left it on that layout of outputs. (Sway 1.10's headless
// outputs cannot be enabled again once disabled: a new output stands in for a screen plugged in.)
TEST_F(WaylandOverlay, APanelWhoseOutputGoesAwayComesBackWhereItWasOnTheOutputsLeft)
{
    start();
    ASSERT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre));
    ASSERT_TRUE(drag({640, 604}, {440, 404}));
    const QRect moved(140, 358, 600, 92);
    ASSERT_EQ(text(waitForCovered(moved)), text(moved));
    ASSERT_TRUE(QTest::qWaitFor([] { return settings().contains("HEADLESS-1 0,0 1280x720 => {140, 358}"); }, patience)) << settings().toStdString();

    SecondOutput second;
    ASSERT_FALSE(second.name.isEmpty()) << "sway made no second output";
    EXPECT_EQ(text(waitForCovered(moved)), text(moved)) << "a new output moved the panel";
    ASSERT_TRUE(drag({440, 404}, {440 + outputSize.width(), 404}));
    EXPECT_EQ(text(waitForCovered(moved, second.name)), text(moved)) << "not on the second output";

    second.unplug();
    EXPECT_EQ(text(waitForCovered(moved)), text(moved)) << "not back where it was on the first output alone";
    screenshot().save(QStringLiteral(TUNEWISP_TEST_SHOTS "/wayland-output-gone.png"));
    quit();
}

// A drag that ends over another output takes the panel there; during the drag it stays inside
// the output it is on.
TEST_F(WaylandOverlay, ADragEndingOverAnotherOutputTakesThePanelThere)
{
    const SecondOutput second;
    ASSERT_FALSE(second.name.isEmpty()) << "sway made no second output";
    start();
    ASSERT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre));
    ASSERT_TRUE(drag({640, 604}, {640 + outputSize.width(), 604}));
    EXPECT_EQ(text(waitForCovered(bottomCentre, second.name)), text(bottomCentre)) << "not on the second output, where the drag ended";
    EXPECT_EQ(text(waitForCovered({})), "nothing") << "still on the first output";
    screenshot(second.name).save(QStringLiteral(TUNEWISP_TEST_SHOTS "/wayland-output-dragged.png"));
    ASSERT_TRUE(QTest::qWaitFor([] { return settings().contains("origin=\"{1620, 558}\""); }, patience)) << settings().toStdString();

    ASSERT_TRUE(drag({640 + outputSize.width(), 604}, {640, 604}));
    EXPECT_EQ(text(waitForCovered(bottomCentre)), text(bottomCentre)) << "not back on the first output";
    EXPECT_EQ(text(waitForCovered({}, second.name)), "nothing") << "still on the second output";
    quit();
}

// The demo (make demo): its song, and a backdrop, an ordinary window, which the compositor gives
// the output in place of the window below; the panel is a layer surface above it, at the bottom
// centre, as without the demo.
TEST_F(WaylandOverlay, TheDemosPanelIsALayerSurfaceAboveItsBackdrop)
{
    m_below.kill();
    m_below.waitForFinished(5000);
    QProcessEnvironment environment = waylandEnvironment();
    const QString song = QStringLiteral(TUNEWISP_DEMO_SONG_DIR);
    for (const auto& [name, value] : {std::pair{"TUNEWISP_DEMO", QStringLiteral("1")}, {"TUNEWISP_DEMO_AUDIO", song + "/song.ogg"},
                                      {"TUNEWISP_DEMO_SONG", song + "/song.lyricsfile"}, {"TUNEWISP_DEMO_ART", song + "/cover.png"},
                                      {"TUNEWISP_DEMO_BACKDROP", QStringLiteral("1280x720")},
                                      {"PULSE_SERVER", QStringLiteral("unix:/nonexistent/tunewisp-test")}})
        environment.insert(QLatin1String(name), value);
    start(environment);
    ASSERT_TRUE(QTest::qWaitFor([] { return sway({"-t", "get_tree"}).contains(QStringLiteral("\"Backdrop\"")); }, patience)) << "no backdrop";
    EXPECT_FALSE(sway({"-t", "get_tree"}).contains(QStringLiteral("\"Tunewisp\""))) << "the panel is a window of the tree";
    // The backdrop alone, then with the panel: the panel is what changes, and nothing else.
    int code = -1;
    run(QStringLiteral(TUNEWISP_APP), {"--hide"}, &code);
    ASSERT_EQ(code, 0);
    const QImage backdrop = settledScreenshot();
    const QColor corner = backdrop.pixelColor(10, 10);
    EXPECT_TRUE(corner.blue() > corner.red() + 20 && corner.lightness() < 80) << "not the backdrop's navy: " << corner.name().toStdString();
    run(QStringLiteral(TUNEWISP_APP), {"--show"}, &code);
    ASSERT_EQ(code, 0);
    QRect panel;
    QImage picture;
    double shown = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        picture = screenshot();
        panel = changedArea(backdrop, picture);
        // How much the panel stands out from the backdrop: the same in two pictures once faded in.
        const double before = std::exchange(shown, difference(backdrop, picture, bottomCentre));
        return near(panel, bottomCentre) && std::abs(shown - before) < 0.02 * shown;
    }, patience)) << "no panel at the bottom centre above the backdrop: " << text(panel);
    picture.save(QStringLiteral(TUNEWISP_TEST_SHOTS "/wayland-demo.png"));
    quit();
}

// The panel is drawn at the output's own scale: its text as crisp at 1.5 and 2 as at 1, where a
// bitmap scaled up by the compositor (as an X11 window is) would be blurred.
TEST_F(WaylandOverlay, IsDrawnSharpAtTheOutputsScale)
{
    struct Case {
        const char* scale;
        double factor;
    };
    // The output goes back to its own scale however the test ends.
    const std::unique_ptr<void, void (*)(void*)> restore(this, [](void*) { sway({"output", "HEADLESS-1", "scale", "1"}); });
    double atOne = 0;
    QImage one;
    for (const Case& c : {Case{"1", 1.0}, Case{"1.5", 1.5}, Case{"2", 2.0}}) {
        SCOPED_TRACE(c.scale);
        sway({"output", "HEADLESS-1", "scale", QLatin1String(c.scale)});
        start();
        // The logical output is the pixels over the scale; the panel keeps its logical size.
        const QSizeF logical = QSizeF(outputSize) / c.factor;
        const QRectF place(std::floor((logical.width() - 600) / 2), logical.height() - 70 - 92, 600, 92);
        const QRect expected(QPoint(int(std::lround(place.left() * c.factor)), int(std::lround(place.top() * c.factor))),
                             QSize(int(std::lround(600 * c.factor)), int(std::lround(92 * c.factor))));
        const QRect seen = waitForCovered(expected);
        ASSERT_TRUE(near(seen, expected, 4)) << text(seen) << " instead of " << text(expected);
        // The panel has finished fading in.
        const QImage picture = settledScreenshot();
        const QRect inside = seen.adjusted(8, 8, -8, -8);
        const double crisp = sharpness(picture, inside);
        picture.copy(seen).save(QStringLiteral(TUNEWISP_TEST_SHOTS "/wayland-scale-%1.png").arg(QLatin1String(c.scale)));
        std::printf("scale %s: sharpness %.3f\n", c.scale, crisp);
        if (c.factor == 1.0) {
            atOne = crisp;
            one = picture.copy(inside);
        } else {
            // Glyphs at a fractional scale sit between pixels more often: a little less steep.
            EXPECT_GT(crisp, atOne * 0.6) << "the text is blurred at scale " << c.scale;
            // The measure sees blur: the picture at scale 1 scaled up as a bitmap.
            const QImage blurred = one.scaled(one.size() * c.factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double bitmap = sharpness(blurred, blurred.rect().adjusted(0, 0, -1, -1));
            std::printf("scale %s: the scale-1 picture scaled up: %.3f\n", c.scale, bitmap);
            EXPECT_LT(bitmap, atOne * 0.4) << "the measure cannot tell a bitmap scaled up";
        }
        quit();
    }
}
