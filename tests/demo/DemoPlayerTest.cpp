// The demo player against a real PulseAudio daemon with a null sink, and without any; the model
// following it through the demo's services.
#include "../player/ModelFakes.h"
#include "DemoPlayer.h"
#include "DemoServices.h"
#include "PulseServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <csignal>

namespace {

// A stereo 440 Hz tone of `seconds` at 44.1 kHz, loud enough for the analyser.
QString writeTone(const QTemporaryDir& dir, double seconds)
{
    // The number is written in its shortest form, so 20 gives "Tone 20.wav" and 1.5 gives "Tone
    // 1.5.wav". Tests rely on it: the track id "demo:Tone 20" comes from this name.
    const QString path = dir.filePath(QStringLiteral("Tone %1.wav").arg(seconds));
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    if (!file)
        return {};
    // A frame is one sample for each channel: 1.5 s gives 66150 frames and 132300 floats, stored
    // left, right, left, right.
    const auto frames = std::size_t(seconds * info.samplerate);
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        samples[2 * i] = samples[2 * i + 1] = float(0.5 * std::sin(2 * M_PI * 440 * double(i) / info.samplerate));
    // sf_writef_float counts frames, not floats. Passing samples.size() here would read past the
    // end of the vector.
    sf_writef_float(file, samples.data(), sf_count_t(frames));
    // Closing completes the WAV header and flushes the data, so it must come before a player opens
    // the path.
    sf_close(file);
    return path;
}

// Runs the event loop until condition holds, for at most 15 s.
template <typename Condition>
bool eventually(Condition condition)
{
    // qWaitFor keeps processing events between checks, so timers and queued calls run; a plain
    // sleep would hold the player still.
    return QTest::qWaitFor(condition, 15000);
}

// GoogleTest builds a new fixture for each test, so each one gets its own daemon, folder and
// AudioBeat. Players are locals of the test body and are destroyed before these members.
class DemoPlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the daemon it expects.
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        // The address must be in the environment before a player is created. It stays set after
        // the test, and the next SetUp overwrites it.
        qputenv("PULSE_SERVER", server.address().toUtf8());
    }

    bool ourStreamListed()
    {
        // Looks for the stream's name in pactl's text output; when pactl gives no value, the
        // stream counts as not listed.
        return server.pactl({"list", "sink-inputs"}).value_or(QString()).contains(QStringLiteral("Tunewisp demo song"));
    }

    // Declared first, so the players are gone before the daemon stops.
    PulseServer server;
    QTemporaryDir dir;
    AudioBeat beat;
};

} // namespace

TEST_F(DemoPlayerTest, PlaysThroughTheServerAndSignalOneTogglesIt)
{
    const QString file = writeTone(dir, 20);
    std::unique_ptr<DemoPlayer> player = DemoPlayer::create(file, {.start = 2}, beat);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->track().id, QStringLiteral("demo:Tone 20"));
    EXPECT_DOUBLE_EQ(player->track().duration, 20);
    EXPECT_TRUE(player->audible());
    // No event loop has run since create, so this reads the position before playback can move it.
    EXPECT_DOUBLE_EQ(player->position(), 2) << "the start position before playback starts";

    ASSERT_TRUE(eventually([&] { return player->isPlaying() && player->position() > 2.5; })) << "the position does not advance";
    EXPECT_TRUE(ourStreamListed());
    EXPECT_LT(player->position(), 15.0);

    // raise returns only after the handler has run in this thread, but the pause itself is awaited
    // in the event loop. A player must exist by now: with no handler installed, SIGUSR1 ends the
    // process.
    std::raise(SIGUSR1);
    ASSERT_TRUE(eventually([&] { return !player->isPlaying(); })) << "SIGUSR1 does not pause";
    const double pausedAt = player->position();
    // Time passes between the two readings, so a position still driven by a clock would differ;
    // the comparison is exact on purpose.
    QTest::qWait(300);
    EXPECT_EQ(player->position(), pausedAt) << "a paused song stands still";
    EXPECT_TRUE(eventually([&] { return !ourStreamListed(); })) << "a pause stops the stream";

    std::raise(SIGUSR1);
    ASSERT_TRUE(eventually([&] { return player->isPlaying() && player->position() > pausedAt + 0.3; })) << "SIGUSR1 does not resume";
    EXPECT_GE(player->position(), pausedAt);
}

TEST_F(DemoPlayerTest, LoopsBackToTheStartAndFeedsTheAnalyser)
{
    const QString file = writeTone(dir, 1.5);
    std::unique_ptr<DemoPlayer> player = DemoPlayer::create(file, {.latency = 0}, beat);
    ASSERT_TRUE(player);
    ASSERT_TRUE(eventually([&] { return player->decoded(); })) << "the copy for the analyser is not decoded";

    double furthest = 0;
    // A wrap needs both readings: furthest keeps the highest position seen, so 1.2 followed by 0.1
    // passes, while an early 0.1 does not because furthest is still 0.1.
    const bool looped = eventually([&] {
        const double at = player->position();
        furthest = std::max(furthest, at);
        return furthest > 1.0 && at < 0.5 && player->isPlaying();
    });
    EXPECT_TRUE(looped) << "never back at the start; furthest " << furthest;
    EXPECT_TRUE(eventually([&] { return beat.levels().level > 0.2f; })) << "the tone does not reach the analyser";
}

TEST_F(DemoPlayerTest, StartsPausedAndSeeksWithinTheFile)
{
    const QString file = writeTone(dir, 20);
    // The start of 500 lies far past the 20 s tone and must be cut to 20. Starting paused keeps
    // the song there instead of letting it play on.
    std::unique_ptr<DemoPlayer> player = DemoPlayer::create(file, {.start = 500, .delay = 0, .paused = true}, beat);
    ASSERT_TRUE(player);
    QTest::qWait(300);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->position(), 20) << "a start past the end waits at the end";
    player->seek(-4);
    EXPECT_DOUBLE_EQ(player->position(), 0);
    // As the model seeks it, through the bridge.
    bool sought = false;
    // Going through the base class reaches the seek that takes a completion. The completion must
    // not run inside the call, only once the event loop turns, so callers can finish their own
    // work first.
    static_cast<PlayerBridge&>(*player).seek(7.5, [&] { sought = true; });
    EXPECT_FALSE(sought) << "the completion comes later";
    EXPECT_TRUE(eventually([&] { return sought; }));
    EXPECT_DOUBLE_EQ(player->position(), 7.5);
    player->seek(12);
    EXPECT_DOUBLE_EQ(player->position(), 12);
    player->playPause();
    // Passing 12.3 shows that playback goes on from the last seek, made while paused, and not from
    // the start.
    EXPECT_TRUE(eventually([&] { return player->position() > 12.3; }));
}

TEST_F(DemoPlayerTest, WithoutASoundServerTheClockMovesTheSongOn)
{
    // SetUp has already pointed PULSE_SERVER at this daemon, so stopping it leaves an address that
    // no longer answers. It has to happen before create.
    server.stop();
    const QString file = writeTone(dir, 1.2);
    std::unique_ptr<DemoPlayer> player = DemoPlayer::create(file, {}, beat);
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->audible());
    double furthest = 0;
    // The same wrap check as with sound, with bounds for a 1.2 s tone: past 0.8, then below 0.4.
    EXPECT_TRUE(eventually([&] {
        const double at = player->position();
        furthest = std::max(furthest, at);
        return furthest > 0.8 && at < 0.4;
    })) << "silent playback neither advances nor loops; furthest " << furthest;
}

TEST_F(DemoPlayerTest, TheModelFollowsTheDemoThroughItsServices)
{
    DemoSettings settings;
    settings.audio = writeTone(dir, 40);
    settings.start = 15;
    settings.song = dir.filePath(QStringLiteral("song.lyricsfile"));
    QFile song(*settings.song);
    ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    song.write("metadata:\n  title: \"Paper Lanterns\"\n  artist: \"The Wisps\"\nlines:\n  - start_ms: 1500\n    text: Hello there\n");
    // The song file must be flushed and closed before DemoServices::create is given its path.
    song.close();
    std::unique_ptr<DemoServices> demo = DemoServices::create(settings, beat);
    ASSERT_TRUE(demo);

    MemorySettingsStore defaults;
    OverlaySettings overlaySettings{defaults};
    FakeBridge bridge;
    FakeLyricsLoader lyrics;
    FakeArtworkLoader artwork;
    FakeAudioCapture capture;
    // The fakes go into demo->services and the model runs on what comes back; the counters checked
    // below show which fakes stayed untouched. demo is declared before model, so it is destroyed
    // after it.
    PlayerModel model(demo->services({.settings = overlaySettings, .bridge = bridge, .lyricsLoader = lyrics, .artworkLoader = &artwork,
                                      .audioCapture = &capture}));
    model.start();
    ASSERT_TRUE(eventually([&] { return model.state() == PlaybackState::playing && model.lyrics().isSynced(); }));
    EXPECT_EQ(model.track()->id, QStringLiteral("demo:Tone 40"));
    EXPECT_EQ(model.track()->name, QStringLiteral("Paper Lanterns")) << "the song names the track";
    EXPECT_EQ(model.track()->artist, QStringLiteral("The Wisps"));
    EXPECT_EQ(model.lyrics().lines.size(), 1);
    // Playing from the start: what is heard reaches it once the sound server's latency has passed.
    EXPECT_TRUE(eventually([&] { return model.rawPosition(wallClockNow()) >= 15; })) << model.rawPosition(wallClockNow());
    EXPECT_EQ(bridge.polls, 0) << "the demo player answers in place of the bridge";
    EXPECT_TRUE(lyrics.requests.empty()) << "the song answers in place of the lookups";

    // The buttons: previous 10 s back, next to the start, play/pause.
    model.command(PlayerModel::Command::previous);
    // From about 15 s, 10 s back lands near 5, so a position below 10 can only come from the
    // command.
    EXPECT_TRUE(eventually([&] { return model.rawPosition(wallClockNow()) < 10; })) << model.rawPosition(wallClockNow());
    model.command(PlayerModel::Command::next);
    EXPECT_TRUE(eventually([&] { return model.rawPosition(wallClockNow()) < 4; })) << model.rawPosition(wallClockNow());
    model.command(PlayerModel::Command::playPause);
    EXPECT_TRUE(eventually([&] { return model.state() == PlaybackState::paused; }));
    EXPECT_FALSE(demo->player().isPlaying());
    EXPECT_TRUE(bridge.commands.empty());

    model.setVisible(false);
    // Hiding and then ticking gives the model an occasion to start or stop capturing; the sum is
    // zero only if it did neither.
    model.tick();
    EXPECT_EQ(capture.ensures + capture.stops, 0) << "nothing is captured in demo mode";
}

TEST(DemoPlayerFile, AFileThatCannotBeOpenedMakesNoPlayer)
{
    AudioBeat beat;
    EXPECT_FALSE(DemoPlayer::create(QStringLiteral("/nonexistent/song.flac"), {}, beat));
}
