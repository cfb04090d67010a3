#include "AudioBeat.h"
#include "PulseBeatCapture.h"
#include "PulseServer.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Capture against a real PulseAudio daemon with null sinks, fed by paplay streams that look like
// the player ("spotify") or like another program.
class PulseBeatCaptureTest : public testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        qputenv("PULSE_SERVER", server.address().toUtf8());
        capture = std::make_unique<PulseBeatCapture>(beat, "spotify");
    }

    // What the player model does every 2 s, then waiting for it to be done.
    bool check()
    {
        capture->ensureRunning();
        beat.queue().sync([] {});
        return capture->isRunning();
    }

    // Polls condition, with a capture check before each poll, for up to 15 s.
    template <typename Condition>
    bool eventually(Condition condition)
    {
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            check();
            if (condition())
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    // Levels published after since, from loud audio.
    bool loudSince(Instant since)
    {
        const AudioBeat::Levels levels = beat.levels();
        return levels.updated > since && levels.level > 0.2f && *std::max_element(levels.bands.begin(), levels.bands.end()) > 0.5f;
    }

    // Declared first, so the capture and the analyser are gone before the daemon stops.
    PulseServer server;
    AudioBeat beat;
    std::unique_ptr<PulseBeatCapture> capture;
};

TEST_F(PulseBeatCaptureTest, LevelsFollowOnlyThePlayersStream)
{
    EXPECT_FALSE(check()) << "no stream at all";

    ASSERT_GE(server.play(server.toneFile(440, 0.5), "firefox"), 0);
    EXPECT_FALSE(check()) << "another program's stream alone";
    QThread::msleep(500);
    EXPECT_EQ(beat.levels().updated, distantPast);

    // The player plays silence while the other program keeps playing its tone.
    const int silent = server.play(server.toneFile(440, 0), "spotify");
    ASSERT_GE(silent, 0);
    ASSERT_TRUE(eventually([&] { return capture->isRunning(); }));
    const Instant started = wallClockNow();
    ASSERT_TRUE(eventually([&] { return beat.levels().updated > started + Seconds{1}; })) << "capture delivers no audio";
    EXPECT_LT(beat.levels().level, 0.01f);
    EXPECT_LT(beat.levels().lastLoud, started) << "silence counted as audible";

    // The player's stream ends and a new one starts: the next check moves capture over to it.
    server.stopPlaying(silent);
    const Instant switched = wallClockNow();
    ASSERT_GE(server.play(server.toneFile(3000, 0.5), "Spotify"), 0);
    EXPECT_TRUE(eventually([&] { return loudSince(switched); }));
    EXPECT_TRUE(capture->isRunning());
}

TEST_F(PulseBeatCaptureTest, StopNowReleasesTheStreamBeforeReturning)
{
    ASSERT_GE(server.play(server.toneFile(440, 0.5), "spotify"), 0);
    const Instant started = wallClockNow();
    ASSERT_TRUE(eventually([&] { return loudSince(started); }));
    EXPECT_EQ(server.pactl({"list", "short", "source-outputs"}).value_or("?").count(u'\n'), 1);

    capture->stopNow();
    EXPECT_FALSE(capture->isRunning());
    EXPECT_EQ(server.pactl({"list", "short", "source-outputs"}), QString());
    // Nothing more is published: once the records delayed by the output latency (at most 0.5 s)
    // are due, the last one only ages.
    QThread::msleep(600);
    const Instant last = beat.levels().updated;
    QThread::msleep(300);
    EXPECT_EQ(beat.levels().updated, last);
}

TEST_F(PulseBeatCaptureTest, FollowsAStreamMovedToAnotherSink)
{
    const int stream = server.play(server.toneFile(440, 0.5), "spotify");
    ASSERT_GE(stream, 0);
    const Instant started = wallClockNow();
    ASSERT_TRUE(eventually([&] { return loudSince(started); }));

    ASSERT_TRUE(server.pactl({"move-sink-input", QString::number(stream), "othersink"}));
    const Instant moved = wallClockNow();
    EXPECT_TRUE(eventually([&] { return loudSince(moved + Seconds{0.6}); }));
    EXPECT_TRUE(capture->isRunning());
}

TEST_F(PulseBeatCaptureTest, RecoversWhenTheSoundServerRestarts)
{
    ASSERT_GE(server.play(server.toneFile(440, 0.5), "spotify"), 0);
    const Instant started = wallClockNow();
    ASSERT_TRUE(eventually([&] { return loudSince(started); }));

    server.stop();
    EXPECT_TRUE(eventually([&] { return !capture->isRunning(); }));
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    ASSERT_GE(server.play(server.toneFile(440, 0.5), "spotify"), 0);
    const Instant restarted = wallClockNow();
    EXPECT_TRUE(eventually([&] { return loudSince(restarted); }));
}

} // namespace
