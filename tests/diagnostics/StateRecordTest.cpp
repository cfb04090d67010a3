/*
 * Checks the text of the diagnostics log: the one-line state record, the rule for when sound
 * counts as heard, and the launch, action and error lines. Most tests fill a StateFields, let
 * stateRecord format it and compare the whole line or one fragment. Times hang on one fixed
 * instant, launch, and ages are made by stepping back from it, so the expected text does not
 * depend on when the tests run.
 */
#include "DiagnosticsLines.h"
#include "StateRecord.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Diagnostics;

namespace {

// 2024-05-01 18:03:22.750 UTC.
const Instant launch{Seconds{1'714'586'602.75}};

Instant before(Instant at, double seconds) { return at - Seconds{seconds}; }

StateFields playingState()
{
    StateFields f;
    f.now = launch;
    f.front = QStringLiteral("org.kde.dolphin");
    f.visible = true;
    f.activeSpace = true;
    f.onscreen = true;
    f.state = PlaybackState::playing;
    f.pos = 83.46;
    f.lastFrame = before(launch, 0.016);
    f.lastPollDone = before(launch, 0.41);
    f.pollMs = 12.4;
    f.hover = false;
    f.tap = true;
    f.audio = 0.4217f; // the analyser's levels are floats
    // 0.875 is exact in binary and so a true tie at two decimals; it goes to the even digit, 0.88.
    f.beat = 0.875f;
    f.signal = true;
    f.lyrics = QStringLiteral("synced(42,words)");
    f.style = FloaterStyle::glass;
    f.text = TextSize::medium;
    f.resize = QStringLiteral("width");
    f.beats = true;
    f.clickThrough = false;
    f.size = {600, 92};
    f.line = 17;
    f.drawn = 17;
    f.clockJump = 0.0421;
    f.events = 3;
    f.sweepErr = 2.34;
    f.clock = 58;
    return f;
}

} // namespace

TEST(StateRecord, WritesEveryFieldInOrder)
{
    // The zone is passed in so that the time does not depend on the machine. The instant ends in
    // 22.75 s and prints as 22: seconds are cut, not rounded.
    EXPECT_EQ(stateRecord(playingState(), QTimeZone::utc()).toStdString(),
              "18:03:22 front=org.kde.dolphin visible=1 activeSpace=1 onscreen=1 state=playing pos=83.5 "
              "frameAge=0.02s pollAge=0.41s pollMs=12 hover=0 tap=1 audio=0.42 beat=0.88 signal=1 "
              "lyrics=synced(42,words) style=glass text=medium resize=width beats=1 clickThrough=0 size=600x92 "
              "line=17 drawn=17 clockJump=0.042 events=3 sweepErr=2.3 clock=58\n");
}

TEST(StateRecord, AbsentValuesHaveTheirOwnReadings)
{
    // Only now is set. The ages print as 999.00 because a frame or poll that never happened lies
    // in the distant past and ages are capped there; -9 and -1.0 mark a missing line and sweep
    // error.
    StateFields f;
    f.now = launch;
    EXPECT_EQ(stateRecord(f, QTimeZone::utc()).toStdString(),
              "18:03:22 front=? visible=0 activeSpace=0 onscreen=0 state=notRunning pos=0.0 "
              "frameAge=999.00s pollAge=999.00s pollMs=0 hover=0 tap=0 audio=0.00 beat=0.00 signal=0 "
              "lyrics=idle style=album text=window resize=both beats=1 clickThrough=0 size=0x0 "
              "line=-9 drawn=-9 clockJump=0.000 events=0 sweepErr=-1.0 clock=0\n");
}

TEST(StateRecord, FieldFormatting)
{
    struct Case {
        // Changes a default state in which only now is set, so a case can place its times relative
        // to f.now.
        std::function<void(StateFields&)> change;
        const char* expected;
    };
    // Whole numbers round ties to even as well: a width of 600.5 gives 600, a height of 91.5 gives
    // 92 and a poll of 2.5 ms gives 2. An age of 998.5 s is printed as it is while 1000 s is cut
    // to 999.00, and a poll stamped half a second ahead gives a negative age. A small negative
    // such as -0.04 keeps its sign as -0.0.
    const Case cases[] = {
        {[](StateFields& f) { f.sweepErr = -1.0; }, " sweepErr=-1.0 "},
        {[](StateFields& f) { f.sweepErr = -0.04; }, " sweepErr=-0.0 "},
        {[](StateFields& f) { f.pos = -0.25; }, " pos=-0.2 "}, // an exact tie rounds to even
        {[](StateFields& f) { f.pos = 1234.56; }, " pos=1234.6 "},
        {[](StateFields& f) { f.size = {600.5, 91.5}; }, " size=600x92 "},
        {[](StateFields& f) { f.size = {1919.6, 1079.4}; }, " size=1920x1079 "},
        {[](StateFields& f) { f.lastFrame = before(f.now, 998.5); }, " frameAge=998.50s "},
        {[](StateFields& f) { f.lastPollDone = before(f.now, 1000); }, " pollAge=999.00s "},
        {[](StateFields& f) { f.lastPollDone = f.now + Seconds{0.5}; }, " pollAge=-0.50s "},
        {[](StateFields& f) { f.pollMs = 2.5; }, " pollMs=2 "},
        {[](StateFields& f) { f.clockJump = 1.5; }, " clockJump=1.500 "},
        {[](StateFields& f) { f.state = PlaybackState::paused; }, " state=paused "},
        {[](StateFields& f) { f.front = QStringLiteral("Überall"); }, " front=Überall "},
        {[](StateFields& f) { f.line = 100003; }, " line=100003 "},
    };
    for (const Case& c : cases) {
        StateFields f;
        f.now = launch;
        c.change(f);
        // The spaces around the expected text make it match a whole field: " pollMs=2 " is not
        // found in "pollMs=25".
        EXPECT_TRUE(stateRecord(f, QTimeZone::utc()).contains(QString::fromUtf8(c.expected)))
            << c.expected << " in " << stateRecord(f, QTimeZone::utc()).toStdString();
    }
}

TEST(StateRecord, TimeOfDayIsLocalOrInTheGivenZone)
{
    StateFields f;
    f.now = launch;
    EXPECT_TRUE(stateRecord(f, QTimeZone(2 * 3600)).startsWith(u"20:03:22 front="));
    // The offset is -19800 s, five and a half hours behind UTC, so 18:03:22 becomes 12:33:22.
    EXPECT_TRUE(stateRecord(f, QTimeZone(-5 * 3600 - 1800)).startsWith(u"12:33:22 front="));
    EXPECT_EQ(stateRecord(f), stateRecord(f, QTimeZone::systemTimeZone()));
}

TEST(StateRecord, SignalNeedsFreshLevelsAndRecentSound)
{
    struct Case {
        double updatedAgo;
        double loudAgo;
        bool heard;
    };
    // Levels must be less than 0.5 s old and the last loud moment less than 1.5 s ago, both at
    // once. The limits themselves are already too old, and as 0.5 and 1.5 are exact in binary,
    // those cases hit the edge precisely.
    for (const Case& c : {Case{0, 0, true}, Case{0.49, 1.49, true}, Case{0.5, 0, false}, Case{0, 1.5, false},
                          Case{0.1, 3, false}, Case{2, 0.1, false}}) {
        EXPECT_EQ(signalHeard(launch, before(launch, c.updatedAgo), before(launch, c.loudAgo)), c.heard)
            << c.updatedAgo << " " << c.loudAgo;
    }
    // Before any sound has been analysed both times are distantPast, which must read as silence.
    EXPECT_FALSE(signalHeard(launch, distantPast, distantPast));
}

TEST(DiagnosticsLines, HeaderAndEventLines)
{
    // The launch line is written in UTC with its offset and takes no zone, unlike the state
    // record.
    EXPECT_EQ(launchHeader(launch), QStringLiteral("--- launch 2024-05-01 18:03:22 +0000\n"));
    EXPECT_EQ(launchHeader(Instant{Seconds{0}}), QStringLiteral("--- launch 1970-01-01 00:00:00 +0000\n"));

    struct Case {
        QString action;
        std::optional<QString> value;
        QString line;
    };
    // No value and an empty value differ: nullopt ends the line after the action, while an empty
    // string still writes the separating space, as in "ACTION pickStyle ".
    const Case cases[] = {
        {QStringLiteral("toggleVisible"), std::nullopt, QStringLiteral("ACTION toggleVisible\n")},
        {QStringLiteral("close (floater button)"), std::nullopt, QStringLiteral("ACTION close (floater button)\n")},
        {QStringLiteral("pickTextSize"), QStringLiteral("small"), QStringLiteral("ACTION pickTextSize small\n")},
        {QStringLiteral("pickResizeMode"), QStringLiteral("locked"), QStringLiteral("ACTION pickResizeMode locked\n")},
        {QStringLiteral("pickStyle"), QString(), QStringLiteral("ACTION pickStyle \n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actionLine(c.action, c.value), c.line) << c.line.toStdString();

    EXPECT_EQ(loginItemErrorLine(QStringLiteral("cannot write ~/.config/autostart")),
              QStringLiteral("loginItem error cannot write ~/.config/autostart\n"));
    // A line break inside the message becomes a space, so one event stays one line in the log.
    EXPECT_EQ(viewsErrorLine(QStringLiteral("qrc:/Tunewisp/Views/FloaterView.qml:3:1: module \"QtQuick\" is not installed\nsecond line")),
              QStringLiteral("views error qrc:/Tunewisp/Views/FloaterView.qml:3:1: module \"QtQuick\" is not installed second line\n"));
    EXPECT_EQ(displayLine(QStringLiteral("running through XWayland: the compositor offers no layer-shell (zwlr_layer_shell_v1)")),
              QStringLiteral("display running through XWayland: the compositor offers no layer-shell (zwlr_layer_shell_v1)\n"));
}
