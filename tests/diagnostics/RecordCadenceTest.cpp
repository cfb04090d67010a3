/*
 * Checks when a state record is due, first for single moments and then over a simulated run of
 * ticks. A shown, playing window is due at every tick, and other states wait ten seconds since the
 * last record.
 */
#include "RecordCadence.h"

#include <gtest/gtest.h>

using namespace Diagnostics;
using enum PlaybackState;

namespace {
const Instant start{Seconds{1'700'000'000}};
}

TEST(RecordCadence, DueWhenShownAndPlayingElseEveryTenSeconds)
{
    struct Case {
        bool shown;
        PlaybackState state;
        double sinceLast;
        bool due;
    };
    // Ten seconds exactly is due and 9.99 is not. Hiding the window slows the pace even while
    // playing.
    for (const Case& c : {Case{true, playing, 0, true}, Case{true, playing, 0.5, true}, Case{true, playing, 30, true},
                          Case{false, playing, 9.99, false}, Case{false, playing, 10, true},
                          Case{true, paused, 1, false}, Case{true, paused, 10, true},
                          Case{true, stopped, 9, false}, Case{true, notRunning, 11, true},
                          Case{false, paused, 0, false}, Case{false, notRunning, 25, true}}) {
        EXPECT_EQ(recordDue(start + Seconds{c.sinceLast}, start, c.shown, c.state), c.due)
            << c.shown << " " << playbackStateName(c.state).toStdString() << " " << c.sinceLast;
    }
    // The first tick after launch always writes.
    EXPECT_TRUE(recordDue(start, distantPast, false, paused));
}

TEST(RecordCadence, RecordsOverThirtyTicks)
{
    struct Case {
        bool shown;
        PlaybackState state;
        int records;
    };
    for (const Case& c : {Case{true, playing, 30}, Case{false, playing, 3}, Case{true, paused, 3}, Case{false, stopped, 3}}) {
        Instant last = distantPast;
        int records = 0;
        for (int tick = 0; tick < 30; ++tick) {
            const Instant now = start + recordTick * tick;
            if (recordDue(now, last, c.shown, c.state)) {
                // The time moves only when a record is written. Moving it at every tick would keep
                // the gap below ten seconds, and only the first record would appear.
                last = now;
                ++records;
            }
        }
        EXPECT_EQ(records, c.records) << c.shown << " " << playbackStateName(c.state).toStdString();
    }
}
