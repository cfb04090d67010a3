#include "FrameClock.h"
#include "FramePacing.h"

#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using FramePacing::Milliseconds;
using FramePacing::Pace;

namespace {

constexpr int deadlineMs = 20000;

TEST(FramePacing, EachIsServedOnTheTickThatSuitsIt)
{
    struct Case {
        const char* name;
        Pace pace;
        double waited, interval, tick;
        bool served;
    };
    const Case cases[] = {
        // Alone, a client is served on every tick of its own interval.
        {"sweep alone", Pace::atMost, 25, 25, 25, true},
        {"drift alone", Pace::about, 66, 66, 66, true},
        // Beside Qt Quick's animations the sweep takes every tick rather than wait too long.
        {"sweep on animation ticks", Pace::atMost, 16, 25, 16, true},
        // The drift beside the sweep: on the tick nearest its time, 75 ms rather than 50.
        {"drift one tick early", Pace::about, 50, 66, 25, false},
        {"drift on time", Pace::about, 75, 66, 25, true},
        {"drift beside animations", Pace::about, 64, 66, 16, true},
        {"drift too soon beside animations", Pace::about, 48, 66, 16, false},
        {"sweep just served", Pace::atMost, 0, 25, 25, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePacing::servedOnTick(c.pace, Milliseconds(c.waited), Milliseconds(c.interval), Milliseconds(c.tick)), c.served) << c.name;
}

// Records on which of the clock's ticks a client is served.
struct Recorder {
    QObject owner;
    std::set<std::uint64_t> ticks;
};

TEST(FrameClock, TicksAtTheShortestIntervalAskedForAndStopsWhenNothingMoves)
{
    FrameClock& clock = FrameClock::shared();
    auto fast = std::make_unique<Recorder>();
    Recorder slow;
    clock.start(&slow.owner, std::chrono::milliseconds(66), Pace::about, [&] { slow.ticks.insert(clock.ticks()); });
    EXPECT_EQ(clock.tickInterval(), std::chrono::milliseconds(66));
    clock.start(&fast->owner, std::chrono::milliseconds(25), Pace::atMost, [&] { fast->ticks.insert(clock.ticks()); });
    EXPECT_EQ(clock.tickInterval(), std::chrono::milliseconds(25));

    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.ticks.size() >= 4; }, deadlineMs));
    // The slow one draws in frames the fast one draws anyway.
    for (const std::uint64_t tick : slow.ticks)
        EXPECT_TRUE(fast->ticks.contains(tick)) << "tick " << tick;
    EXPECT_GT(fast->ticks.size(), slow.ticks.size());

    // A client that goes is forgotten; one that stops is not served again.
    fast.reset();
    EXPECT_EQ(clock.tickInterval(), std::chrono::milliseconds(66));
    clock.stop(&slow.owner);
    EXPECT_FALSE(clock.serves(&slow.owner));
    EXPECT_EQ(clock.tickInterval(), std::chrono::milliseconds(0));
    const std::uint64_t ticks = clock.ticks();
    EXPECT_FALSE(QTest::qWaitFor([&] { return clock.ticks() != ticks; }, 300)) << "the clock went on ticking with nothing to move";
}

TEST(FrameClock, AClientMayStopItselfAndStartAnotherWhileServed)
{
    FrameClock& clock = FrameClock::shared();
    QObject first;
    QObject second;
    int firstServed = 0;
    int secondServed = 0;
    clock.start(&first, std::chrono::milliseconds(20), Pace::atMost, [&] {
        ++firstServed;
        clock.stop(&first);
        clock.start(&second, std::chrono::milliseconds(20), Pace::atMost, [&] { ++secondServed; });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondServed >= 2; }, deadlineMs));
    EXPECT_EQ(firstServed, 1);
    clock.stop(&second);
}

// Once the clock drives them, Qt's animations advance on its ticks, and only while they run.
TEST(FrameClock, DrivesQtAnimationsWhileTheyRun)
{
    FrameClock& clock = FrameClock::shared();
    clock.driveQuickAnimations();
    ASSERT_TRUE(clock.drivesQuickAnimations());
    QVariantAnimation animation;
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    animation.setDuration(150);
    const std::uint64_t before = clock.ticks();
    animation.start();
    // Qt starts its animation timers on the next turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.tickInterval() == FrameClock::quickAnimationInterval; }, deadlineMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return animation.state() == QAbstractAnimation::Stopped; }, deadlineMs));
    EXPECT_DOUBLE_EQ(animation.currentValue().toDouble(), 1.0);
    EXPECT_GT(clock.ticks(), before);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.tickInterval().count() == 0; }, deadlineMs)) << "the clock kept ticking for animations that ended";
}

} // namespace
