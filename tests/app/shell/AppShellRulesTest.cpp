/*
 * Checks small shell rules by calling them with fixed inputs and comparing the results exactly, or
 * within a small tolerance for painted alpha. Environment rules get a hand-built
 * QProcessEnvironment, so their results don't hang on how the test run was started. Drawing rules
 * are judged by sampling single pixels of the rendered image, at points picked from the shape's
 * geometry. The autostart switch is the exception that touches real state: it creates and removes
 * a file under XDG_CONFIG_HOME, and its steps depend on their order.
 */
#include "Autostart.h"
#include "CloseHint.h"
#include "LaunchSwitches.h"
#include "MicMark.h"
#include "ResizeCursorImage.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Starts from an empty environment rather than the system one, so the given pair is the only
// variable a rule can see.
QProcessEnvironment environmentWith(const QString& name, const QString& value)
{
    QProcessEnvironment environment;
    environment.insert(name, value);
    return environment;
}

} // namespace

// Each row sets one variable and checks all five switches, so a value that also turned on a
// neighbouring switch would fail too. Matching is exact: "01", "1 " and "Menu" turn nothing on.
TEST(LaunchSwitches, CompareAsWholeStrings)
{
    struct Case {
        const char* name;
        const char* value;
        // TUNEWISP_SELFTEST feeds two of these: "1" gives selfTest alone and "menu" gives
        // menuProbe alone, never both.
        bool demo, forceHover, selfTest, menuProbe, frameProbe;
    };
    for (const Case& c : {Case{"TUNEWISP_DEMO", "1", true, false, false, false, false},
                          Case{"TUNEWISP_DEMO", "01", false, false, false, false, false},
                          Case{"TUNEWISP_DEMO", "1 ", false, false, false, false, false},
                          Case{"TUNEWISP_FORCE_HOVER", "1", false, true, false, false, false},
                          Case{"TUNEWISP_FORCE_HOVER", "true", false, false, false, false, false},
                          Case{"TUNEWISP_SELFTEST", "1", false, false, true, false, false},
                          Case{"TUNEWISP_SELFTEST", "menu", false, false, false, true, false},
                          Case{"TUNEWISP_SELFTEST", "Menu", false, false, false, false, false},
                          Case{"TUNEWISP_PROBE", "1", false, false, false, false, true},
                          Case{"TUNEWISP_PROBE", "yes", false, false, false, false, false}}) {
        const QProcessEnvironment environment = environmentWith(QString::fromLatin1(c.name), QString::fromLatin1(c.value));
        // The five checks below look alike in a failure report; the trace adds the row, for
        // example TUNEWISP_SELFTEST=menu, to whichever one fails.
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        EXPECT_EQ(LaunchSwitches::demo(environment), c.demo);
        EXPECT_EQ(LaunchSwitches::forceHover(environment), c.forceHover);
        EXPECT_EQ(LaunchSwitches::selfTest(environment), c.selfTest);
        EXPECT_EQ(LaunchSwitches::menuProbe(environment), c.menuProbe);
        EXPECT_EQ(LaunchSwitches::frameProbe(environment), c.frameProbe);
    }
}

TEST(LaunchSwitches, DrawingDefaultsOnlyForTheSoftwareRendererAndNeverOverTheUsers)
{
    using Defaults = QList<std::pair<QString, QString>>;
    // List equality also compares order, so the idle time has to come before the shared memory
    // entry.
    const Defaults both{{"QT_QPA_UPDATE_IDLE_TIME", "0"}, {"QT_XCB_NO_MITSHM", "1"}};
    const struct {
        const char* name;
        QProcessEnvironment environment;
        Defaults defaults;
    } cases[] = {
        {"nothing set", QProcessEnvironment(), both},
        {"software chosen", environmentWith("QT_QUICK_BACKEND", "software"), both},
        {"another renderer", environmentWith("QT_QUICK_BACKEND", "rhi"), {}},
        {"the user's idle time", environmentWith("QT_QPA_UPDATE_IDLE_TIME", "5"), {{"QT_XCB_NO_MITSHM", "1"}}},
        {"the user's shared memory", environmentWith("QT_XCB_NO_MITSHM", "0"), {{"QT_QPA_UPDATE_IDLE_TIME", "0"}}},
    };
    // A variable the environment already holds is left out of the result, whatever its value:
    // QT_XCB_NO_MITSHM set to "0" still drops that pair and leaves only the idle time. Choosing
    // "rhi" empties the list, while an unset backend counts the same as "software".
    for (const auto& c : cases)
        EXPECT_EQ(LaunchSwitches::drawingDefaults(c.environment), c.defaults) << c.name;
}

TEST(Autostart, TheEntryStartsTheProgramUnlessHidden)
{
    const QString entry = Autostart::desktopEntry(QStringLiteral("/opt/my apps/tunewisp"));
    // The path contains a space, so it must be quoted to remain one argument in the Exec line.
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"/opt/my apps/tunewisp\"\n")));
    EXPECT_TRUE(Autostart::enablesLogin(entry));
    // Appending works only because the entry ends with a newline; otherwise Hidden would run into
    // the last line instead of being a key of its own.
    EXPECT_FALSE(Autostart::enablesLogin(entry + QStringLiteral("Hidden=true\n")));
    // Spaces around the equals sign and a capital T are accepted here, unlike the exact matching
    // of the launch switches.
    EXPECT_FALSE(Autostart::enablesLogin(entry + QStringLiteral("Hidden = True\n")));
    EXPECT_TRUE(Autostart::enablesLogin(entry + QStringLiteral("Hidden=false\n")));
}

// Needs XDG_CONFIG_HOME set to a writable folder that holds no entry yet, since the first
// isEnabled must be false. The steps build on each other: enabling creates what disabling then
// removes, which leaves the folder ready for another run.
TEST(Autostart, SwitchesTheFileInTheUsersAutostartFolder)
{
    EXPECT_EQ(Autostart::filePath(), qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/tunewisp.desktop"));
    EXPECT_FALSE(Autostart::isEnabled());
    // A false result goes with success here: the next line finds the entry enabled.
    EXPECT_FALSE(Autostart::setEnabled(true, QStringLiteral("/usr/local/bin/tunewisp")));
    EXPECT_TRUE(Autostart::isEnabled());
    EXPECT_FALSE(Autostart::setEnabled(false, QStringLiteral("/usr/local/bin/tunewisp")));
    EXPECT_FALSE(QFile::exists(Autostart::filePath()));
    EXPECT_FALSE(Autostart::isEnabled());
}

TEST(MicMark, DrawsHeadHandleAndCableWithTheGapCutOut)
{
    // At 240 × 240 one design unit is ten pixels.
    QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(10, 10);
    // The colour's alpha of 128 is the base for the expected values below; 0.75 scales the cable
    // only, giving 128 × 0.75 = 96.
    MicMark::draw(painter, QColor(0, 0, 0, 128), 0.75, 1.4);
    // Painting is finished before the pixels are read back.
    painter.end();

    // Takes design units and converts them to pixels, so (8, 15.5) reads pixel (80, 155).
    const auto alphaAt = [&](double x, double y) { return qAlpha(image.pixel(int(x * 10), int(y * 10))); };
    EXPECT_NEAR(alphaAt(17, 6), 128, 2) << "the head, at the colour's own alpha";
    EXPECT_NEAR(alphaAt(8, 15.5), 128, 2) << "the handle";
    EXPECT_EQ(alphaAt(11, 8.8), 0) << "the gap between head and handle";
    EXPECT_NEAR(alphaAt(11.2, 21.8), 96, 3) << "the cable at alpha × 0.75";
    EXPECT_EQ(alphaAt(22, 2), 0);
}

TEST(MicMark, IsDrawnAtTheDevicePixelRatio)
{
    const QImage sharp = MicMark::image(18, 2.0, Qt::black);
    EXPECT_EQ(sharp.size(), QSize(36, 36));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    // 36 pixels across 24 design units make 1.5 pixels per unit, so the head point (17, 6) from
    // the test above lands on pixel (25, 9). A mark drawn at 18 pixels and merely labelled with
    // ratio 2 would fail the size check first.
    EXPECT_GT(qAlpha(sharp.pixel(int(17 * 1.5), int(6 * 1.5))), 200);
}

TEST(ResizeCursorImage, TheOneArrowPointsWhereThePanelCanStillGo)
{
    using Position = ResizeCursor::Position;
    using Directions = ResizeCursor::Directions;
    // Half alpha is the threshold, so faint antialiased edges don't count as part of the arrow.
    const auto opaque = [](const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 128; };
    struct Case {
        ResizeCursor cursor;
        // The points lie 7 pixels either side of the centre (16, 16) along the arrow and 3 pixels
        // off its axis, where the wide head reaches but the shaft doesn't. A left edge going
        // outward has its head at x = 9; going inward, at x = 23.
        QPoint head;   // a point of the arrowhead's wide end
        QPoint noHead; // the same point at the other end
    };
    for (const Case& c : {Case{{Position::left, Directions::outward}, {9, 19}, {23, 19}},
                          Case{{Position::left, Directions::inward}, {23, 19}, {9, 19}},
                          Case{{Position::bottom, Directions::outward}, {19, 23}, {19, 9}},
                          Case{{Position::top, Directions::inward}, {19, 23}, {19, 9}}}) {
        const QImage image = ResizeCursorImage::oneWay(c.cursor);
        EXPECT_TRUE(opaque(image, c.head.x(), c.head.y())) << int(c.cursor.position) << ' ' << int(c.cursor.directions);
        EXPECT_FALSE(opaque(image, c.noHead.x(), c.noHead.y())) << int(c.cursor.position) << ' ' << int(c.cursor.directions);
        EXPECT_TRUE(opaque(image, 16, 16)) << "the shaft crosses the hot spot";
    }
}

TEST(LaunchSwitches, ClickThroughWordsSetOrSwitchIt)
{
    struct Case {
        const char* word;
        bool current;
        // Empty means the word was not recognised, which differs from a recognised word that
        // changes nothing: "on" while already on still yields true.
        std::optional<bool> after;
    };
    // The current state matters only to "toggle", which inverts it. Words are case-sensitive, so
    // "On" is rejected, as is the empty word.
    for (const Case& c : {Case{"on", false, true}, Case{"on", true, true}, Case{"off", true, false}, Case{"off", false, false},
                          Case{"toggle", false, true}, Case{"toggle", true, false}, Case{"On", false, std::nullopt},
                          Case{"", true, std::nullopt}, Case{"yes", false, std::nullopt}})
        EXPECT_EQ(LaunchSwitches::clickThroughAfter(QString::fromLatin1(c.word), c.current), c.after) << c.word << " from " << c.current;
}

// The close button's hint names the key that brings the lyrics back as the user knows it, the
// Super key included, and only where Tunewisp holds it; the command line works everywhere.
TEST(CloseHint, NamesTheKeyWhereTunewispHoldsItAndTheCommandLineAlways)
{
    using enum HotKeyBinding::Kind;
    struct Case {
        HotKeyBinding::Kind kind;
        QString keys;
        QString hint;
    };
    // The desktop and none rows pass a key combination as well, to show that it stays out of the
    // hint for those kinds.
    for (const Case& c : {
             // Only the name Meta is replaced; the order of the keys is kept, so Alt+Meta+L reads
             // Alt+Super+L.
             Case{recordable, QStringLiteral("Alt+Meta+L"), QStringLiteral("Hide lyrics. Press Alt+Super+L, or run “tunewisp --show”, to bring them back.")},
             Case{recordable, QStringLiteral("Ctrl+Alt+J"), QStringLiteral("Hide lyrics. Press Ctrl+Alt+J, or run “tunewisp --show”, to bring them back.")},
             Case{recordable, QStringLiteral("Meta+F12"), QStringLiteral("Hide lyrics. Press Super+F12, or run “tunewisp --show”, to bring them back.")},
             Case{desktop, QStringLiteral("Alt+Meta+L"),
                  QStringLiteral("Hide lyrics. Use your desktop’s shortcut, or run “tunewisp --show”, to bring them back.")},
             Case{none, QStringLiteral("Alt+Meta+L"), QStringLiteral("Hide lyrics. Run “tunewisp --show” to bring them back.")},
         })
        EXPECT_EQ(closeHint(c.kind, c.keys), c.hint) << c.keys.toStdString();
}
