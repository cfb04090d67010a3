/*
 * Drives PlayerModel through hand-made player samples and checks what it publishes: position,
 * track, lyrics, covers, offsets, timers and requests. A test builds the model with makeModel,
 * feeds it with apply or a fake bridge answer, settles pending lookups through the fake loaders,
 * and advances a manual clock between steps. The fixture's fakes, settings store and clock are
 * shared by the model and the test, so a test both causes an event and reads its effect through
 * them. makeModel has to run before the model pointer or the settings are used. Expected times are
 * worked out from the positions fed in, with a line counting as due 0.22 s before its start. A few
 * tests also wait on the real event loop, because timers, notices, file writes and romanization
 * finish there.
 */
#include "ModelFakes.h"
#include "PlayerModel.h"
#include "OverlaySettings.h"
#include "SongIdentity.h"

#include "../lyrics/LyricTestLines.h"

#include <QFile>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;
using enum PlaybackState;
using Command = PlayerModel::Command;

namespace {

// Two calls with the same arguments compare equal, and two numbers differ in id and title while
// artist and album stay the same. The default of 200 s is what the tests near a song's end count
// from, and the empty URL means that no cover is asked for.
TrackInfo song(int n, double duration = 200, QString artworkURL = {})
{
    return TrackInfo{QStringLiteral("spotify:track:%1").arg(n), QStringLiteral("Song %1").arg(n),
                     QStringLiteral("Artist"), QStringLiteral("Album"), duration, std::move(artworkURL)};
}

// What the model keeps the cover of song n by.
QString coverKey(int n)
{
    // Asks for the key with the same length and URL pattern that the cache tests play, so the
    // tests need not know how a key is put together.
    return SongIdentity::artworkKey(song(n, 200, QStringLiteral("https://art/%1").arg(n)));
}

// Lines at 20, 25, 30 and 40 s.
LyricsState syncedLyrics() { return LyricsState::synced(linesAt({{20, "One"}, {25, "Two"}, {30, "Three"}, {40, "Four"}}), false); }

// Holds everything the model is handed by reference or pointer. Each test gets a fresh fixture,
// but within one test the fakes and the settings store outlive a rebuilt model, so a loop over
// cases has to clear what it counts.
class PlayerModelTest : public ::testing::Test {
protected:
    // Builds a model over the fixture's fakes and may be called again for each case of a table.
    // What the earlier model had learned, such as its track, its clock or a player's habits, is
    // gone afterwards.
    PlayerModel& makeModel()
    {
        // The old model must go first: the next line destroys the settings object it still refers
        // to.
        model.reset();
        // The settings are built here from the store, so a value that should hold from the start
        // has to be put into the store before makeModel is called.
        settings.emplace(defaults);
        model = std::make_unique<PlayerModel>(PlayerModel::Services{.settings = *settings,
                                                                     .bridge = bridge,
                                                                     .lyricsLoader = lyrics,
                                                                     .artworkLoader = &artwork,
                                                                     .audioCapture = &capture,
                                                                     .wake = &wake,
                                                                     .clock = &clock,
                                                                     .songOffsets = &songOffsets});
        return *model;
    }

    // The sample is stamped with the manual clock's present time, so the clock has to be advanced
    // before this is called, not after. Without details it carries just the track's id, as a
    // routine reading does; a change of track needs withDetails.
    PlayerSample snapshot(PlaybackState state, double position, const TrackInfo& track, bool withDetails = false)
    {
        return PlayerSample::active(state, position, track.id, withDetails ? std::optional(track) : std::nullopt, clock.at);
    }

    // Plays `track` from `position` with its lookup answered by `found`.
    void playTrack(const TrackInfo& track, double position, LyricsState found = syncedLyrics())
    {
        // Details are sent because an id alone does not make the model take up a new track.
        model->apply(snapshot(playing, position, track, true));
        // Settles the lookup that the sample above has just started, which leaves the loader's
        // list of requests empty for the test's own checks.
        lyrics.answer(std::move(found));
    }

    // A snapshot that agrees with the model's own clock.
    PlayerSample confirming() const
    {
        // Reads the position the model itself expects at this instant, so applying the result
        // corrects nothing. The track is dereferenced, so the model must have one.
        return PlayerSample::active(model->state(), model->rawPosition(clock.at), model->track()->id, std::nullopt, clock.at);
    }

    // Outlives each settings object built on it, which is how a test can store a value beforehand
    // or look at what a setter wrote.
    MemorySettingsStore defaults;
    std::optional<OverlaySettings> settings; // made with the model, from what the test stored
    FakeBridge bridge;
    FakeLyricsLoader lyrics;
    FakeArtworkLoader artwork;
    FakeAudioCapture capture;
    WakeNotifier wake;
    // Time stands still unless a test advances it, which is why positions can be compared exactly
    // or to a millionth of a second.
    ManualClock clock;
    // Has to stay above the song offsets: members are initialized in the order of declaration, and
    // the offsets' path is made from this folder.
    QTemporaryDir data;
    SongOffsets songOffsets{data.filePath(QStringLiteral("offsets.json"))};
    // Declared last so that it is destroyed first, while the settings, fakes and offsets it refers
    // to still exist.
    std::unique_ptr<PlayerModel> model;
};

} // namespace

// Clock

TEST_F(PlayerModelTest, StartsEmpty)
{
    const PlayerModel& m = makeModel();
    EXPECT_EQ(m.state(), notRunning);
    EXPECT_FALSE(m.track());
    EXPECT_EQ(m.lyrics(), LyricsState::idle());
    EXPECT_EQ(m.clock(), 0);
    EXPECT_EQ(m.lyricStep(), 0);
    EXPECT_FALSE(m.art());
    EXPECT_FALSE(m.needsPermission());
    EXPECT_EQ(m.offsets().effective(), 0);
    EXPECT_EQ(m.expectedLine(), noLine);
    EXPECT_EQ(m.stepper().drawnLine(), noLine);
    // The clock is anchored at the injected time even before the first sample.
    EXPECT_EQ(m.syncedClock().clock().anchorDate, clock.at);
}

// The model extrapolates 10 + 1 = 11 s and the player reads 11.02 s. A difference of 0.02 s is
// taken as reading noise, so neither the clock revision nor the step timer is touched.
TEST_F(PlayerModelTest, ASampleWithinNoiseChangesNothing)
{
    makeModel();
    playTrack(song(1), 10);
    const int clockBefore = model->clock();
    const auto armed = model->stepper().timerInterval();
    // The line at 20 s is due at 19.78 s, and 19.78 - 10 leaves 9.78 s.
    ASSERT_EQ(armed, 9780ms); // to the line at 20 s, 0.22 s early

    clock.advance(1);
    model->apply(snapshot(playing, model->rawPosition(clock.at) + 0.02, song(1)));
    EXPECT_EQ(model->clock(), clockBefore);
    EXPECT_EQ(model->stepper().timerInterval(), armed); // not re-armed, or it would be a second shorter
}

// The reading is 0.5 s ahead of the extrapolated 12 s. The model spreads that over 0.8 s instead
// of jumping, and counts the new clock as one revision.
TEST_F(PlayerModelTest, ASmallCorrectionIsSlewedIn)
{
    makeModel();
    playTrack(song(1), 10);
    clock.advance(2);
    const Instant sample = clock.at;
    const double before = model->rawPosition(sample); // 12
    const int clockBefore = model->clock();

    model->apply(snapshot(playing, before + 0.5, song(1)));
    EXPECT_EQ(model->clock(), clockBefore + 1);
    struct Case {
        double since;
        double ahead;
    };
    // The lead over the old clock grows linearly: none at the sample itself, 0.25 s halfway
    // through, the full 0.5 s after 0.8 s, and no more than that at 2 s.
    for (const Case& c : {Case{0, 0}, Case{0.4, 0.25}, Case{0.8, 0.5}, Case{2, 0.5}}) {
        const Instant at = sample + Seconds{c.since};
        // Subtracting what the clock would have shown without the correction leaves just the part
        // slewed in so far.
        const double oldExtrapolation = before + c.since;
        EXPECT_NEAR(model->rawPosition(at) - oldExtrapolation, c.ahead, 1e-6) << c.since;
    }
}

// Here the reading is 1.5 s ahead of the extrapolated 11 s. That is too far to hide in a slew, so
// the position is 12.5 s at once and no slew remains.
TEST_F(PlayerModelTest, ALargeDifferenceJumpsAtOnce)
{
    makeModel();
    playTrack(song(1), 10);
    clock.advance(1);
    model->apply(snapshot(playing, 12.5, song(1)));
    EXPECT_EQ(model->rawPosition(clock.at), 12.5);
    EXPECT_EQ(model->syncedClock().clock().slew, 0);
}

// While paused the position does not depend on the time asked for. Playing has to anchor the clock
// at the moment of the play, or the 5 s spent paused would count as played and the position would
// read 35 s.
TEST_F(PlayerModelTest, PausedClockIsFrozenAndResumingReanchors)
{
    makeModel();
    model->apply(snapshot(paused, 30, song(1), true));
    clock.advance(5);
    EXPECT_EQ(model->rawPosition(clock.at), 30);
    EXPECT_EQ(model->rawPosition(clock.at + Seconds{100}), 30);

    // Created after the paused sample so that it counts the change to playing and nothing earlier.
    QSignalSpy stateChanges(model.get(), &PlayerModel::stateChanged);
    const int clockBefore = model->clock();
    model->apply(snapshot(playing, 30, song(1))); // matches the clock, still re-anchors
    EXPECT_EQ(model->state(), playing);
    EXPECT_EQ(stateChanges.count(), 1);
    EXPECT_EQ(model->clock(), clockBefore + 1);
    EXPECT_EQ(model->syncedClock().clock().anchorDate, clock.at);
    EXPECT_DOUBLE_EQ(model->rawPosition(clock.at + Seconds{1}), 31);
}

// A failed sample says nothing about the player, so state, track and clock stay as they were. The
// one thing it can still carry is a refused permission.
TEST_F(PlayerModelTest, AFailedSampleChangesOnlyThePermissionFlag)
{
    makeModel();
    playTrack(song(1), 10);
    const int clockBefore = model->clock();
    clock.advance(1);
    model->apply(PlayerSample::failure(clock.at));
    EXPECT_EQ(model->state(), playing);
    EXPECT_EQ(model->track(), song(1));
    EXPECT_EQ(model->clock(), clockBefore);

    QSignalSpy permission(model.get(), &PlayerModel::needsPermissionChanged);
    PlayerSample refusedAndFailed = PlayerSample::failure(clock.at);
    // Failure and refusal together raise the flag but keep the song, unlike a plain refusal, which
    // clears the track.
    refusedAndFailed.permissionDenied = true;
    model->apply(refusedAndFailed);
    EXPECT_TRUE(model->needsPermission());
    EXPECT_EQ(permission.count(), 1);
    EXPECT_EQ(model->track(), song(1));
}

// A refusal on its own ends in the stopped state, not in notRunning, and takes track and lyrics
// with it.
TEST_F(PlayerModelTest, RefusedPermissionClearsTheTrackAndStops)
{
    makeModel();
    playTrack(song(1), 10);
    model->apply(PlayerSample::refused(clock.at));
    EXPECT_TRUE(model->needsPermission());
    EXPECT_FALSE(model->track());
    EXPECT_EQ(model->state(), stopped);
    EXPECT_EQ(model->lyrics(), LyricsState::idle());

    // Sent with details because the refusal cleared the track. One good sample is enough to lower
    // the flag again.
    model->apply(snapshot(playing, 10, song(1), true));
    EXPECT_FALSE(model->needsPermission());
}

// The cover is the exception when the player goes away: track and lyrics are cleared while the art
// remains set.
TEST_F(PlayerModelTest, PlayerGoneClearsTrackAndLyricsButKeepsTheArtwork)
{
    makeModel();
    model->apply(snapshot(playing, 10, song(1, 200, "https://art/1"), true));
    // The brightness serves as a marker throughout these tests: a cover is recognized by the
    // number it was answered with.
    artwork.answer(ArtworkBundle{.brightness = 0.5});
    ASSERT_TRUE(model->art());
    model->apply(PlayerSample::notRunning(clock.at));
    EXPECT_EQ(model->state(), notRunning);
    EXPECT_FALSE(model->track());
    EXPECT_EQ(model->lyrics(), LyricsState::idle());
    EXPECT_TRUE(model->art());
}

TEST_F(PlayerModelTest, ANewIdWithoutDetailsLeavesTheTrackAlone)
{
    makeModel();
    playTrack(song(1), 10);
    model->apply(snapshot(playing, 0, song(2))); // details query failed
    EXPECT_EQ(model->track(), song(1));
    // playTrack has answered song 1's lookup, so a request in the list could come from nothing but
    // the unknown id.
    EXPECT_EQ(lyrics.requests.size(), 0u);
}

// A jump is movement of the position between two frames beyond what the time between them
// explains. Steady playback measures about zero, a slewed correction shows up as many small jumps,
// and a long gap between frames is not measured.
TEST_F(PlayerModelTest, FramesMeasureTheLargestClockJump)
{
    makeModel();
    playTrack(song(1), 10);
    for (int i = 0; i < 10; ++i)
        model->noteFrame(clock.at + Seconds{i / 60.0});
    EXPECT_NEAR(model->clockJumps().largest(), 0, 1e-6);

    // Brings the clock to the last of the ten frames, which was drawn 9/60 s after the first, so
    // the next frames carry on without a gap.
    clock.advance(9 / 60.0);
    model->apply(snapshot(playing, model->rawPosition(clock.at) + 0.9, song(1))); // slewed in
    Instant frame = clock.at;
    // The frame time is advanced inside the call, so each frame lies 1/60 s after the one before
    // and the variable ends at the last frame drawn.
    for (int i = 0; i < 60; ++i)
        model->noteFrame(frame += Seconds{1 / 60.0});
    EXPECT_GT(model->clockJumps().largest(), 0.01);
    // Less than half of the 0.9 s correction may fall between two frames; a hard jump would have
    // put all of it there.
    EXPECT_LT(model->clockJumps().largest(), 0.9 / 2);
    EXPECT_EQ(model->clockJumps().lastFrame(), frame);

    model->clockJumps().reset();
    model->apply(snapshot(playing, model->rawPosition(frame) + 5, song(1))); // a jump between distant frames
    // With 0.5 s between the frames a jump of this size is not attributed to the clock, so the
    // measure stays at zero after the reset.
    model->noteFrame(frame + Seconds{0.5});
    EXPECT_EQ(model->clockJumps().largest(), 0);
}

// Sampling

TEST_F(PlayerModelTest, ARequestDuringAQueryWaitsForItUnlessTheQueryIsLost)
{
    // One query runs at a time. pollSoon during a query is remembered and runs when the answer
    // comes, poll is dropped, and a query without an answer for more than 5 s stops blocking new
    // ones.
    makeModel();
    model->start();
    ASSERT_EQ(bridge.polls, 1);
    // Without a track there is no known id to send along; the follow-up query below sends song
    // 1's.
    EXPECT_EQ(bridge.queries.front().knownID, std::nullopt);

    clock.advance(3);
    model->sampler().pollSoon();
    EXPECT_EQ(bridge.polls, 1);
    model->sampler().poll(); // a plain poll is not remembered
    EXPECT_EQ(bridge.polls, 1);
    clock.advance(0.25);
    bridge.answer(snapshot(playing, 10, song(1), true));
    EXPECT_EQ(bridge.polls, 2) << "the follow-up starts as soon as the first query completes";
    // The time runs from the start of the query to its answer: 3 s and then 0.25 s make 3250 ms.
    EXPECT_EQ(model->sampler().lastPollMs(), 3250);
    EXPECT_EQ(model->sampler().lastPollDone(), clock.at);
    EXPECT_EQ(bridge.queries.front().knownID, song(1).id);

    clock.advance(6);
    model->sampler().pollSoon();
    EXPECT_EQ(bridge.polls, 3) << "a query older than 5 s no longer blocks";
    bridge.answer(confirming());
    // The second pollSoon started a query itself instead of being remembered, so this answer
    // triggers no follow-up.
    EXPECT_EQ(bridge.polls, 3);
}

// Ticks every 0.2 s and notes at which of them a query starts. Hidden playback is sampled every 2
// s, a paused song every second, a playing one every 0.6 s, and the last seconds of a song every
// 0.2 s.
TEST_F(PlayerModelTest, TheTickSamplesAtTheIntervalOfTheSituation)
{
    struct Case {
        const char* name;
        bool visible;
        PlaybackState state;
        double position;
        double period;
    };
    // The last case begins 2.5 s before the end of a 200 s song, and twelve ticks take 2.4 s, so
    // it stays within the song throughout.
    for (const Case& c : {Case{"hidden and playing", false, playing, 10, 2.0}, Case{"paused", true, paused, 10, 1.0},
                          Case{"playing", true, playing, 10, 0.6}, Case{"last seconds", true, playing, 197.5, 0.2}}) {
        // Clears the poll count and any query left from the case before, since the bridge outlives
        // the model.
        bridge.reset();
        makeModel();
        model->setVisible(c.visible);
        model->apply(snapshot(c.state, c.position, song(1), true));

        std::vector<Instant> sampled;
        // Twelve ticks of 0.2 s span 2.4 s, enough for two samples even at the longest period of 2
        // s.
        for (int i = 0; i < 12; ++i) {
            clock.advance(0.2);
            const int before = bridge.polls;
            model->tick();
            if (bridge.polls > before) {
                sampled.push_back(clock.at);
                // A query left open would hold back the following ones, and the gaps measured
                // below would then be wrong. The confirming answer also leaves the position on its
                // course.
                bridge.answer(confirming());
            }
        }
        // The loop below checks nothing if there are fewer than two samples, so this keeps a model
        // that hardly samples from passing.
        ASSERT_GE(sampled.size(), 2u) << c.name;
        for (size_t i = 1; i < sampled.size(); ++i)
            EXPECT_NEAR((sampled[i] - sampled[i - 1]).count(), c.period, 1e-3) << c.name;
    }
}

// Four signals, three from the bridge and one from the wake notifier, each lead to one query. They
// take effect through the event loop, so nothing has happened by the time the signal returns.
TEST_F(PlayerModelTest, PlayerSignalsAndWakingAskForASample)
{
    makeModel();
    model->start();
    // Closes the query that start opened, which would otherwise make the first case's trigger
    // wait.
    bridge.answer(snapshot(playing, 10, song(1), true));

    struct Case {
        const char* name;
        std::function<void()> signal;
        int events;
    };
    // The last number is how far the sampler's event count moves: a change reported by the player
    // counts, while launching, quitting and waking just ask for a sample.
    const std::vector<Case> cases{{"changed", [&] { emit bridge.changed(); }, 1},
                                  {"launched", [&] { emit bridge.launched(); }, 0},
                                  {"terminated", [&] { emit bridge.terminated(); }, 0},
                                  {"woke", [&] { emit wake.woke(); }, 0}};
    for (const Case& c : cases) {
        const int polls = bridge.polls;
        const int events = model->sampler().events();
        c.signal();
        EXPECT_EQ(bridge.polls, polls) << c.name << ": the trigger hops through the event loop";
        QCoreApplication::processEvents();
        EXPECT_EQ(bridge.polls, polls + 1) << c.name;
        EXPECT_EQ(model->sampler().events(), events + c.events) << c.name;
        // Each case needs a bridge with no query under way, or its own would not start.
        bridge.answer(confirming());
    }
}

// Hiding stops the audio capture at once and asks for no sample, while showing samples right away.
// Setting the same visibility a second time has no effect.
TEST_F(PlayerModelTest, ShowingTheOverlaySamplesAndHidingStopsTheCapture)
{
    makeModel();
    model->setVisible(false);
    EXPECT_EQ(capture.stops, 1);
    EXPECT_EQ(bridge.polls, 0);
    model->setVisible(false);
    EXPECT_EQ(capture.stops, 1);
    model->setVisible(true);
    EXPECT_EQ(bridge.polls, 1);
}

// The tick looks at the capture no more than once in 2 s. Playing ensures it, a pause leaves it as
// it is, and a player that is gone stops it.
TEST_F(PlayerModelTest, TheTickStartsAndStopsTheCaptureEveryTwoSeconds)
{
    makeModel();
    playTrack(song(1), 10);
    model->tick();
    EXPECT_EQ(capture.ensures, 1);
    clock.advance(1);
    model->tick();
    EXPECT_EQ(capture.ensures, 1) << "checked at most every 2 s";

    model->apply(snapshot(paused, 11, song(1)));
    // Together with the second before it this makes 2.5 s since the last check, so the check is
    // due and its doing nothing is down to the pause.
    clock.advance(1.5);
    model->tick();
    EXPECT_EQ(capture.stops, 0) << "pausing leaves the capture alone";
    EXPECT_EQ(capture.ensures, 1);

    model->apply(PlayerSample::notRunning(clock.at));
    clock.advance(2.1);
    model->tick();
    EXPECT_EQ(capture.stops, 1);
}

// Switching beats off acts at once, without waiting for a tick. Switching it on leaves the start
// to the tick, and that also requires the overlay to be visible.
TEST_F(PlayerModelTest, BeatsOffStopsTheCaptureAndOnStartsNothingWhileHidden)
{
    makeModel();
    playTrack(song(1), 10);
    settings->setBeats(false);
    EXPECT_EQ(capture.stops, 1);
    model->tick();
    EXPECT_EQ(capture.ensures, 0);

    model->setVisible(false);
    settings->setBeats(true);
    // Longer than the 2 s between checks, so a missing start is due to the overlay being hidden
    // and not to the interval.
    clock.advance(2.1);
    model->tick();
    EXPECT_EQ(capture.ensures, 0);
    model->setVisible(true);
    clock.advance(2.1);
    model->tick();
    EXPECT_EQ(capture.ensures, 1);
}

// Step timer and watchdog

TEST_F(PlayerModelTest, TheStepTimerIsArmedOnlyWhilePlayingSyncedLyrics)
{
    // Four conditions are walked through on one model: a pause, playing with synced lines, a new
    // song still loading, and lyrics without times. Just the second arms the timer.
    makeModel();
    model->apply(snapshot(paused, 10, song(1), true));
    lyrics.answer(syncedLyrics());
    EXPECT_FALSE(model->stepper().timerInterval()) << "paused";

    model->apply(snapshot(playing, 10, song(1)));
    // The play arms the timer for lyrics that had already arrived during the pause: 19.78 - 10 =
    // 9.78 s.
    EXPECT_EQ(model->stepper().timerInterval(), 9780ms);

    model->apply(snapshot(playing, 0, song(2), true));
    EXPECT_FALSE(model->stepper().timerInterval()) << "loading";
    lyrics.answer(LyricsState::plain());
    EXPECT_FALSE(model->stepper().timerInterval()) << "plain";
}

// The line at 20 s is due at 19.78 s, which is 0.002 s after this position. The interval is raised
// to 4 ms, the shortest one seen here.
TEST_F(PlayerModelTest, ABoundaryTwoMillisecondsAwayIsScheduledFourAway)
{
    makeModel();
    playTrack(song(1), 19.778);
    EXPECT_EQ(model->stepper().timerInterval(), 4ms);
}

// The offset is added to the position before the lines are compared. 19.68 s is 0.1 s short of
// 19.78 s; with 0.25 s added it is 19.93 s, past that boundary, and 24.78 - 19.93 = 4.85 s remain
// to the next.
TEST_F(PlayerModelTest, ChangingTheOffsetRearmsTheStepTimer)
{
    makeModel();
    playTrack(song(1), 19.68);
    EXPECT_EQ(model->stepper().timerInterval(), 100ms);
    const int clockBefore = model->clock();

    settings->setSyncOffset(0.25); // the line at 20 s is now current; the next boundary is 24.78
    EXPECT_EQ(model->clock(), clockBefore + 1);
    EXPECT_EQ(model->stepper().timerInterval(), 4850ms);
    EXPECT_EQ(model->expectedLine(), 0);
}

// The position used for lyrics is the player's plus both offsets. Each song keeps its own part
// when another one plays, and the change signal is sent when the song part changes, whether by a
// nudge, a reset or a change of track.
TEST_F(PlayerModelTest, ASongsOwnOffsetAddsToTheGlobalOne)
{
    makeModel();
    EXPECT_FALSE(model->offsets().songAvailable()) << "no track";
    // Without a track there is nothing to attach an offset to, so the nudge is ignored.
    model->offsets().nudgeSong(0.1);
    EXPECT_EQ(model->offsets().song(), 0);

    settings->setSyncOffset(0.25);
    playTrack(song(1), 19.58);
    ASSERT_TRUE(model->offsets().songAvailable());
    // 19.58 + 0.25 = 19.83 s, and the line at 25 s is due at 24.78 s, which leaves 4.95 s.
    EXPECT_EQ(model->stepper().timerInterval(), 4950ms) << "at 19.83 + 0.22 the line at 20 s is current";
    const int clockBefore = model->clock();
    QSignalSpy songOffsetChanges(model.get(), &PlayerModel::songOffsetChanged);

    for (int i = 0; i < 3; ++i)
        model->offsets().nudgeSong(0.1); // 19.58 + 0.25 + 0.3 = 20.13
    EXPECT_EQ(model->offsets().song(), 0.3) << "whole milliseconds, not 0.30000000000000004";
    EXPECT_EQ(model->offsets().effective(), 0.55);
    EXPECT_EQ(songOffsetChanges.count(), 3);
    EXPECT_EQ(model->clock(), clockBefore + 3) << "the views restart their timing";
    // The three nudges moved the lyrics to 20.13 s, so 24.78 - 20.13 = 4.65 s remain.
    EXPECT_EQ(model->stepper().timerInterval(), 4650ms);
    EXPECT_DOUBLE_EQ(model->lyricsPosition(clock.at), 20.13);
    EXPECT_EQ(model->notice(), QStringLiteral("Sync offset +0.55s (this song +0.30s)"));

    model->apply(snapshot(playing, 0, song(2), true));
    EXPECT_EQ(model->offsets().song(), 0) << "another song has its own";
    // Three nudges and the change to song 2, whose offset is 0 where song 1's was 0.3.
    EXPECT_EQ(songOffsetChanges.count(), 4);
    model->offsets().nudgeSong(-0.1);
    EXPECT_EQ(model->offsets().song(), -0.1);

    model->apply(snapshot(playing, 0, song(1), true));
    EXPECT_EQ(model->offsets().song(), 0.3) << "kept for the first song";
    model->offsets().resetSong();
    EXPECT_EQ(model->offsets().song(), 0);
    // With the song's part back at zero the notice names the global offset alone.
    EXPECT_EQ(model->notice(), QStringLiteral("Sync offset +0.25s"));
    model->offsets().resetSong();
    // The four so far, the nudge of song 2, the return to song 1 and the first reset make seven.
    // The second reset finds 0 and sends nothing.
    EXPECT_EQ(songOffsetChanges.count(), 7) << "resetting a song without an offset changes nothing";

    model->apply(snapshot(playing, 0, TrackInfo{QStringLiteral("/1"), {}, {}, {}, 200, {}}, true));
    EXPECT_FALSE(model->offsets().songAvailable()) << "nothing tells an untitled track apart";
}

// Offsets are written in the background, so the test waits for the writes before a second store
// opens the same file. The second model has to find both nudges of song 1 there.
TEST_F(PlayerModelTest, SongOffsetsSurviveARestart)
{
    makeModel();
    playTrack(song(1), 10);
    model->offsets().nudgeSong(-0.1);
    model->offsets().nudgeSong(-0.1);
    // Just the model is destroyed. Settings, bridge and loaders stay, and the second model is
    // built on them.
    model.reset();
    songOffsets.waitForWrites();

    SongOffsets reopened(data.filePath(QStringLiteral("offsets.json")));
    PlayerModel second({.settings = *settings, .bridge = bridge, .lyricsLoader = lyrics, .artworkLoader = &artwork, .songOffsets = &reopened});
    second.apply(snapshot(playing, 10, song(1), true));
    EXPECT_EQ(second.offsets().song(), -0.2);
}

// Each nudge leads to a write that must fail, yet the user is told of it a single time, and the
// offset keeps working in memory.
TEST_F(PlayerModelTest, ASongOffsetThatCannotBeSavedIsSaidOnce)
{
    // The folder's name is taken by a file: nothing can be written there, even by root.
    QFile taken(data.filePath(QStringLiteral("taken")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    // The path treats the plain file as a folder, so creating anything below it fails whatever the
    // permissions are.
    SongOffsets unsaved(data.filePath(QStringLiteral("taken/offsets.json")));
    // makeModel is not used here because the model needs a different offsets store, so the
    // settings have to be made by hand.
    settings.emplace(defaults);
    PlayerModel m({.settings = *settings, .bridge = bridge, .lyricsLoader = lyrics, .clock = &clock, .songOffsets = &unsaved});
    m.apply(snapshot(playing, 10, song(1), true));
    QStringList notices;
    // Records each notice as it appears, since the ordinary offset notices and the failure replace
    // one another in the same property.
    QObject::connect(&m, &PlayerModel::noticeChanged, &m, [&] { notices << m.notice(); });
    m.offsets().nudgeSong(0.1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.filter(QStringLiteral("could not be saved")).isEmpty(); }, 10000));
    m.offsets().nudgeSong(0.1);
    // Waits for the second write to fail and then runs the event loop, so that a repeated failure
    // notice would have been recorded before the count.
    unsaved.waitForWrites();
    QCoreApplication::processEvents();
    EXPECT_EQ(notices.filter(QStringLiteral("could not be saved")).size(), 1) << "once, not at every nudge";
    EXPECT_EQ(m.offsets().song(), 0.2) << "the offset holds for this run";
}

// The notice goes away by itself after some real time, so this waits on the event loop and not on
// the manual clock. Two changes are expected, the text and its removal.
TEST_F(PlayerModelTest, ANoticeShowsBrieflyAfterAnOffsetChange)
{
    makeModel();
    QSignalSpy notices(model.get(), &PlayerModel::noticeChanged);
    settings->setSyncOffset(-0.25);
    EXPECT_EQ(model->notice(), QStringLiteral("Sync offset -0.25s"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->notice().isEmpty(); }, 20000));
    EXPECT_EQ(notices.count(), 2);
}

// Here the real timer fires, not just its interval. Firing counts one lyric step, makes the line
// at 20 s the expected one and arms the timer for the next line.
TEST_F(PlayerModelTest, TheStepTimerFiresAtTheBoundaryAndMovesOn)
{
    makeModel();
    playTrack(song(1), 19.7);
    ASSERT_EQ(model->stepper().timerInterval(), 80ms);
    QSignalSpy steps(model.get(), &PlayerModel::lyricStepChanged);
    // Has to come before the wait: the timer runs in real time, but the model reads the position
    // from the manual clock, which must already be past 19.78 s when the timer fires.
    clock.advance(0.0801); // timers fire a little after their time
    ASSERT_TRUE(steps.wait(5000));
    EXPECT_EQ(model->lyricStep(), 1);
    EXPECT_EQ(model->expectedLine(), 0);
    // At 19.7801 s the boundary at 24.78 s is 4999.9 ms away, given as 5000 ms.
    EXPECT_EQ(model->stepper().timerInterval(), 5000ms); // to the next line
}

// Each tick compares the line the view says it draws with the line due at the present position. A
// difference adds a lyric step, which prompts the view to catch up; a hidden view is left alone.
TEST_F(PlayerModelTest, TheWatchdogCatchesUpWithALaggingView)
{
    makeModel();
    playTrack(song(1), 21);
    // At 21 s the line at 20 s, index 0, is the one due, so the view agrees and no step is made.
    model->setDrawnLine(0);
    model->tick();
    EXPECT_EQ(model->lyricStep(), 0) << "the view shows the expected line";

    model->setDrawnLine(-1);
    model->tick();
    EXPECT_EQ(model->lyricStep(), 1);

    model->setVisible(false);
    model->tick();
    EXPECT_EQ(model->lyricStep(), 1) << "hidden";
}

// Tracks and lyrics

TEST_F(PlayerModelTest, ATrackChangePublishesTheTrackAndStartsItsLookups)
{
    // One sample with details does it all: the track is published once, the lyrics turn to
    // loading, and one lookup and one cover request go out.
    makeModel();
    QSignalSpy trackChanges(model.get(), &PlayerModel::trackChanged);
    const TrackInfo track = song(1, 200, "https://art/1");
    model->apply(snapshot(playing, 0, track, true));
    EXPECT_EQ(model->track(), track);
    EXPECT_EQ(trackChanges.count(), 1);
    EXPECT_EQ(model->lyrics(), LyricsState::loading());
    ASSERT_EQ(lyrics.requests.size(), 1u);
    EXPECT_EQ(lyrics.requests[0].track, track);
    ASSERT_EQ(artwork.requests.size(), 1u);
    EXPECT_EQ(artwork.requests[0].url, "https://art/1");

    lyrics.answer(syncedLyrics());
    EXPECT_EQ(model->lyrics(), syncedLyrics());
    // The number in brackets is the count of lines.
    EXPECT_EQ(model->lyricsSummary(), "synced(4)");
}

// Changing the track cancels the earlier lookup, but a loader may still call back after that. The
// late result must leave the lyrics alone and send no signal.
TEST_F(PlayerModelTest, AResultForAnEarlierTrackIsDropped)
{
    makeModel();
    model->apply(snapshot(playing, 0, song(1), true));
    model->apply(snapshot(playing, 0, song(2), true));
    ASSERT_EQ(lyrics.requests.size(), 2u);
    EXPECT_TRUE(lyrics.requests[0].cancelled.isCancelled());
    EXPECT_FALSE(lyrics.requests[1].cancelled.isCancelled());

    QSignalSpy lyricsChanges(model.get(), &PlayerModel::lyricsChanged);
    // Calls the first request's completion directly, as a loader would that did not notice the
    // cancellation in time.
    lyrics.requests[0].completion(syncedLyrics());
    EXPECT_EQ(model->lyrics(), LyricsState::loading());
    EXPECT_EQ(lyricsChanges.count(), 0);
}

// Lines synced by hand shown while the user syncs them: everything timed by the lyrics follows
// them, the song's own lookup goes on beneath, and they end with the song or a save.
TEST_F(PlayerModelTest, LinesBeingSyncedShowInTheSongsLyricsPlaceUntilItEnds)
{
    makeModel();
    model->apply(snapshot(playing, 10, song(1), true));
    QSignalSpy changes(model.get(), &PlayerModel::lyricsChanged);
    const LyricLines synced = linesAt({{10.5, "Stamped"}, {12, "Next"}});
    model->showSyncing(synced);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(model->trackLyrics().syncing());
    EXPECT_EQ(model->lyrics(), LyricsState::synced(synced, false));
    EXPECT_EQ(model->expectedLine(), -1) << "timed by the lines being synced";
    // The first of these lines is due at 10.5 - 0.22 = 10.28 s, and the position is 10 s.
    EXPECT_EQ(model->stepper().timerInterval(), 280ms) << "the step timer follows them: 10.5 s less the lead";
    model->showSyncing(synced);
    EXPECT_EQ(changes.count(), 1) << "the same lines are no change";

    lyrics.answer(syncedLyrics());
    EXPECT_EQ(model->lyrics(), LyricsState::synced(synced, false)) << "the lookup's answer waits beneath";
    EXPECT_EQ(changes.count(), 1);
    // Passing no lines ends the syncing and uncovers the lookup's answer, which counts as the
    // second change.
    model->showSyncing(std::nullopt);
    EXPECT_EQ(model->lyrics(), syncedLyrics());
    EXPECT_EQ(changes.count(), 2);

    model->showSyncing(synced);
    // Saving ends the syncing by itself and puts the saved lines in the place of the looked-up
    // ones.
    model->lyricsSaved(LyricsState::synced(linesAt({{10.5, "Saved"}}), false));
    EXPECT_FALSE(model->trackLyrics().syncing()) << "saved lyrics are the song's own";
    EXPECT_EQ(model->lyrics().lines.value(0).text, QStringLiteral("Saved"));

    model->showSyncing(synced);
    model->apply(snapshot(playing, 0, song(2), true));
    EXPECT_FALSE(model->trackLyrics().syncing()) << "another song";
    EXPECT_EQ(model->lyrics(), LyricsState::loading());
}

// Romanization

namespace {

// One line to romanize, one in Latin script and one empty, standing for a pause, to show which
// lines get a romanization.
LyricsState japaneseLyrics() { return LyricsState::synced(linesAt({{20, "君の名は"}, {25, "Hello again"}, {30, ""}}), false); }
LyricsState koreanLyrics() { return LyricsState::synced(linesAt({{20, "같이 가요, baby!"}, {25, "사랑해"}}), false); }
// Runs parallel to the lyric lines, with an empty string where a line needs no romanization, so
// that an index means the same line in both lists.
const QStringList japaneseRomanized{QStringLiteral("kimi no na wa"), QString(), QString()};
const QStringList koreanRomanized{QStringLiteral("gachi gayo, baby!"), QStringLiteral("saranghae")};

} // namespace

// Romanization runs in the background and its lines arrive later through a signal. They belong to
// the lyrics now shown, so a new song or switching the setting off clears them at once, while a
// mere change of display mode keeps them.
TEST_F(PlayerModelTest, RomanizedLinesArriveForTheSongWhileRomanizationIsOn)
{
    makeModel();
    QSignalSpy changes(model.get(), &PlayerModel::romanizedChanged);
    playTrack(song(1), 10, japaneseLyrics());
    EXPECT_TRUE(model->romanized().lines().isEmpty()) << "off: nothing is romanized";

    settings->setRomanization(RomanizationMode::belowEachLine);
    // The work is done away from this thread, so the event loop has to run until the result is
    // delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->romanized().lines().isEmpty(); }, 20000));
    EXPECT_EQ(model->romanized().lines(), japaneseRomanized) << "the English line and the pause need none";
    // The mode is stored by name, not as a number.
    EXPECT_EQ(defaults.value("romanization"), QVariant(QStringLiteral("belowEachLine")));

    // Another way to show them keeps the song's lines: nothing is romanized again.
    const qsizetype arrived = changes.count();
    settings->setRomanization(RomanizationMode::instead);
    EXPECT_EQ(model->romanized().lines(), japaneseRomanized);
    EXPECT_EQ(changes.count(), arrived);

    // Lines that are no longer synced have none.
    model->apply(snapshot(playing, 0, song(2), true));
    EXPECT_EQ(model->lyrics(), LyricsState::loading());
    EXPECT_TRUE(model->romanized().lines().isEmpty());
    lyrics.answer(koreanLyrics());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->romanized().lines().isEmpty(); }, 20000));
    EXPECT_EQ(model->romanized().lines(), koreanRomanized);

    settings->setRomanization(RomanizationMode::off);
    EXPECT_TRUE(model->romanized().lines().isEmpty());
}

// The romanization setting stays untouched here. Asking for romanization as the second line is
// reason enough to make it, and when the second line changes to a translation the result is
// cleared.
TEST_F(PlayerModelTest, TheSecondLinesRomanizationIsMadeWhateverRomanizationSays)
{
    makeModel();
    playTrack(song(1), 10, japaneseLyrics());
    settings->setSecondLine(SecondLine::romanization);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->romanized().lines().isEmpty(); }, 20000));
    EXPECT_EQ(model->romanized().lines(), japaneseRomanized);
    settings->setSecondLine(SecondLine::translation);
    EXPECT_TRUE(model->romanized().lines().isEmpty()) << "no use for it";
}

// Two songs with lyrics in different scripts follow each other without the event loop running in
// between, so the first song's job may finish after the second song is shown. Its lines must not
// be published even briefly.
TEST_F(PlayerModelTest, ARomanizationForAnEarlierSongIsDropped)
{
    // Stored before the model is made, so both songs are romanized from their first lyrics on.
    defaults.setValue("romanization", QStringLiteral("instead"));
    makeModel();
    EXPECT_EQ(settings->romanization(), RomanizationMode::instead);
    QList<QStringList> published;
    // Keeps a copy of each published list, because a wrong one that was soon replaced would not
    // show in the final state.
    QObject::connect(model.get(), &PlayerModel::romanizedChanged, [&] { published << model->romanized().lines(); });

    // The second song's lyrics arrive before the first song's romanization can.
    playTrack(song(1), 10, japaneseLyrics());
    playTrack(song(2), 10, koreanLyrics());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->romanized().lines().isEmpty(); }, 20000));
    // Both jobs are done and their results delivered.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(20000));
    // The jobs hand their results over as events, so those have to be processed before the absence
    // of the first song's lines proves anything.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(model->romanized().lines(), koreanRomanized);
    for (const QStringList& lines : published)
        EXPECT_TRUE(lines.isEmpty() || lines == koreanRomanized) << lines.join(u'|').toStdString();
}

// Advertisements and episodes are recognized by their id and get notFound without a lookup, as
// does a track with no id. The cover request does not depend on this and still goes out.
TEST_F(PlayerModelTest, AdsEpisodesAndItemsWithoutIdAreNotLookedUpButGetArtwork)
{
    for (const char* id : {"spotify:ad:1", "spotify:episode:7"}) {
        // The fakes outlive the model, so requests from the previous id would otherwise be counted
        // again.
        lyrics = {};
        artwork = {};
        makeModel();
        const TrackInfo item{id, "Item", "", "", 60, "https://art/item"};
        model->apply(snapshot(playing, 0, item, true));
        EXPECT_EQ(model->lyrics(), LyricsState::notFound()) << id;
        EXPECT_TRUE(lyrics.requests.empty()) << id;
        EXPECT_EQ(artwork.requests.size(), 1u) << id;
    }
    makeModel();
    model->apply(snapshot(playing, 0, TrackInfo{.name = "No id"}, true));
    EXPECT_EQ(model->lyrics(), LyricsState::notFound());
    EXPECT_TRUE(lyrics.requests.empty());
}

// After each failure the next retry waits longer, 3, 8, 20, 45 and then 60 s, and stays at 60 s
// from there on. A retry is started by the tick, and a new song begins again with 3 s.
TEST_F(PlayerModelTest, FailedLookupsAreRetriedOnSchedule)
{
    makeModel();
    model->apply(snapshot(playing, 0, song(1), true));
    // The repeated 60 shows that the wait has reached its upper limit.
    const double waits[] = {3, 8, 20, 45, 60, 60};
    for (double wait : waits) {
        lyrics.answer(LyricsState::failed());
        ASSERT_EQ(model->lyrics(), LyricsState::failed());
        EXPECT_EQ(model->trackLyrics().nextRetry(), clock.at + Seconds{wait});
        // One tick 0.1 s too early and one exactly on time pin down the moment of the retry.
        clock.advance(wait - 0.1);
        model->tick();
        EXPECT_TRUE(lyrics.requests.empty()) << wait;
        clock.advance(0.1);
        model->tick();
        ASSERT_EQ(lyrics.requests.size(), 1u) << wait;
        EXPECT_EQ(model->lyrics(), LyricsState::failed()) << "a retry does not return to loading";
        // While a retry is under way no further one is scheduled, so ticks cannot start a second
        // lookup beside it.
        EXPECT_EQ(model->trackLyrics().nextRetry(), distantFuture);
        // The ticks also sample the player. Those queries play no part here and are thrown away
        // unanswered.
        bridge.queries.clear();
    }
    EXPECT_EQ(model->trackLyrics().attempts(), 6);

    model->apply(snapshot(playing, 0, song(2), true));
    EXPECT_EQ(model->trackLyrics().attempts(), 0);
    lyrics.answer(LyricsState::failed());
    EXPECT_EQ(model->trackLyrics().nextRetry(), clock.at + Seconds{3});
}

// The environment variables are set after the model is made, so they are read later than its
// construction. The first turns found lyrics into notFound, the second turns a failure into fixed
// lines, and with both set the second wins.
TEST_F(PlayerModelTest, DevelopmentSwitchesReplaceEveryResult)
{
    makeModel();
    qputenv("TUNEWISP_FORCE_NOLYRICS", "1");
    playTrack(song(1), 0);
    EXPECT_EQ(model->lyrics(), LyricsState::notFound());

    qputenv("TUNEWISP_FORCE_GAP", "1");
    playTrack(song(2, 200), 0, LyricsState::failed());
    // For a song of 200 s the forced lyrics are an empty line from the start and one line at 199
    // s, a single long gap.
    EXPECT_EQ(model->lyrics(), LyricsState::synced(linesAt({{0, ""}, {199, "Outro"}}), false));
    EXPECT_EQ(model->trackLyrics().attempts(), 0) << "the forced result is no failure";
    // The environment belongs to the whole process, so variables left set would change the results
    // of later tests.
    qunsetenv("TUNEWISP_FORCE_GAP");
    qunsetenv("TUNEWISP_FORCE_NOLYRICS");
}

// Ten covers go into a cache for eight, so songs 3 to 10 remain. Playing song 5 again takes its
// cover from there without a request and makes it the most recent entry.
TEST_F(PlayerModelTest, ArtworkIsCachedForTheEightMostRecentTracks)
{
    makeModel();
    for (int i = 1; i <= 10; ++i) {
        model->apply(snapshot(playing, 0, song(i, 200, QStringLiteral("https://art/%1").arg(i)), true));
        artwork.answer(ArtworkBundle{.brightness = i / 10.0});
        EXPECT_EQ(model->art()->brightness, i / 10.0);
    }
    EXPECT_EQ(model->artwork()->cache().size(), 8);
    EXPECT_TRUE(model->artwork()->cache().find(coverKey(10)));

    QSignalSpy artChanges(model.get(), &PlayerModel::artChanged);
    model->apply(snapshot(playing, 0, song(5, 200, "https://art/5"), true));
    EXPECT_TRUE(artwork.requests.empty()) << "a recent cover shows at once";
    // 5 / 10.0, the marker song 5's cover was answered with.
    EXPECT_EQ(model->art()->brightness, 0.5);
    EXPECT_EQ(artChanges.count(), 1);
    EXPECT_EQ(model->artwork()->cache().order().back(), coverKey(5));

    model->apply(snapshot(playing, 0, song(11), true));
    EXPECT_FALSE(model->art()) << "no artwork URL clears the cover";
}

// The cover on screen changes when the current song's own cover arrives, not when the track
// changes. A cover arriving for a past song goes into the cache alone, and a failed load changes
// neither.
TEST_F(PlayerModelTest, ALateCoverIsCachedButShownOnlyForItsTrack)
{
    makeModel();
    model->apply(snapshot(playing, 0, song(1, 200, "https://art/1"), true));
    artwork.answer(ArtworkBundle{.brightness = 0.1});
    model->apply(snapshot(playing, 0, song(2, 200, "https://art/2"), true));
    model->apply(snapshot(playing, 0, song(3, 200, "https://art/3"), true));
    // The fake answers the oldest open request first, so this result goes to song 2 while song 3
    // is playing.
    artwork.answer(ArtworkBundle{.brightness = 0.2}); // for track 2, now past
    EXPECT_EQ(model->art()->brightness, 0.1) << "the previous cover stays";
    EXPECT_TRUE(model->artwork()->cache().find(coverKey(2)));
    artwork.answer(std::nullopt); // track 3's cover fails to load
    EXPECT_EQ(model->art()->brightness, 0.1);
    EXPECT_FALSE(model->artwork()->cache().find(coverKey(3)));
}

// Settings and commands

TEST_F(PlayerModelTest, TheStoredOffsetIsTheOneTheLyricsRunWith)
{
    // Stored settings are limited to 10 s in either direction, just as values from the setter are,
    // so 25 becomes 10.
    defaults.setValue("syncOffset", 25);
    const PlayerModel& m = makeModel();
    EXPECT_EQ(m.offsets().global(), 10);
    // Nothing has played, so the raw position is 0 and the global offset is all that remains.
    EXPECT_EQ(m.lyricsPosition(clock.at), 10);
}

// The clock moves when the limited value changes, not whenever the setter is called. -12.5 becomes
// -10, -11 becomes -10 again and sends nothing, and a value that is not a number becomes 0.
TEST_F(PlayerModelTest, AnOffsetChangedInTheSettingsMovesTheClockOnce)
{
    makeModel();
    QSignalSpy clockChanges(model.get(), &PlayerModel::clockChanged);
    settings->setSyncOffset(-12.5);
    EXPECT_EQ(model->offsets().global(), -10);
    EXPECT_EQ(clockChanges.count(), 1);
    settings->setSyncOffset(-11);
    EXPECT_EQ(clockChanges.count(), 1) << "still -10";
    settings->setSyncOffset(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(model->offsets().global(), 0);
    EXPECT_EQ(clockChanges.count(), 2);
}

// The sample has to wait for the command's completion, since one taken earlier could still show
// the state before the command.
TEST_F(PlayerModelTest, ACommandRunsOnTheBridgeThenSamples)
{
    makeModel();
    struct Case {
        Command command;
    };
    for (const Case& c : {Case{Command::playPause}, Case{Command::next}, Case{Command::previous}}) {
        // Empties the recorded commands and completions, so index 0 is this case's own.
        bridge.reset();
        model->command(c.command);
        ASSERT_EQ(bridge.commands.size(), 1u);
        EXPECT_EQ(bridge.commands[0], c.command);
        EXPECT_EQ(bridge.polls, 0);
        bridge.commandCompletions[0]();
        EXPECT_EQ(bridge.polls, 1) << int(c.command);
        // Closes the query so that the next command's sample is not held back.
        bridge.answer(PlayerSample::notRunning(clock.at));
    }
}

// A seek follows the same path as a command, with its completion in the same list. Each sample
// also says whether the player can be sought, and the model sends a signal when that answer
// changes.
TEST_F(PlayerModelTest, ASeekRunsOnTheBridgeThenSamplesAndEachSampleSaysWhetherThePlayerSeeks)
{
    makeModel();
    playTrack(song(1), 10);
    EXPECT_TRUE(model->canSeek());
    bridge.reset();
    model->seek(42.5);
    ASSERT_EQ(bridge.seeks, std::vector<double>{42.5});
    EXPECT_EQ(bridge.polls, 0);
    bridge.commandCompletions[0]();
    EXPECT_EQ(bridge.polls, 1);

    QSignalSpy canSeek(model.get(), &PlayerModel::canSeekChanged);
    PlayerSample fixed = confirming();
    fixed.canSeek = false;
    bridge.answer(fixed);
    EXPECT_FALSE(model->canSeek());
    EXPECT_EQ(canSeek.count(), 1);
    model->apply(fixed);
    EXPECT_EQ(canSeek.count(), 1) << "said once";
}

// Players' quirks

TEST_F(PlayerModelTest, WholeSecondReadingsStillShowEachLineAheadOfItsStart)
{
    makeModel();
    playTrack(song(1), 14);
    // From here on the player rounds down to whole seconds; it reads every 0.6 s.
    double worst = 0;
    for (int i = 1; i <= 20; ++i) {
        clock.advance(0.6);
        const double truePosition = 14 + 0.6 * i;
        model->apply(snapshot(playing, std::floor(truePosition), song(1)));
        // The first five readings, 3 s of playing, are allowed for finding the phase; from the
        // sixth on the error counts.
        if (i >= 6)
            worst = std::max(worst, std::abs(model->rawPosition(clock.at) - truePosition));
    }
    EXPECT_LT(worst, 0.15) << "taken at face value, readings are up to a second late";
}

// Going by the late reading would move the position from 25.1 s back to 23.7 s and show "One"
// again. The position may wait or run slower, but it must not decrease, and the expected line must
// not fall back.
TEST_F(PlayerModelTest, AStaleReadingNeverBringsThePreviousLineBack)
{
    makeModel();
    playTrack(song(1), 24.5); // line "One" (20 s); "Two" starts at 25 s
    clock.advance(0.6);
    model->apply(confirming()); // 25.1: "Two" shows
    const int two = model->expectedLine();
    // A reading 1.4 s behind, as a player that refreshes its position every two seconds gives.
    model->apply(snapshot(playing, 23.7, song(1)));
    int lowest = model->expectedLine();
    double previous = model->rawPosition(clock.at);
    for (int i = 0; i < 300; ++i) {
        // Steps of 0.01 s over 3 s, fine enough to catch a line that comes back for just an
        // instant.
        clock.advance(0.01);
        lowest = std::min(lowest, model->expectedLine());
        EXPECT_GE(model->rawPosition(clock.at), previous - 1e-6) << i;
        previous = model->rawPosition(clock.at);
    }
    EXPECT_EQ(lowest, two);
    // A seek back is followed at once.
    model->apply(snapshot(playing, 10, song(1)));
    // A reading some 18 s behind cannot be a stale one, so it is taken as it is.
    EXPECT_NEAR(model->rawPosition(clock.at), 10, 1e-6);
}

// A seek reported by the player sets the position at once and is trusted over readings that
// disagree soon afterwards. In this test a reading after 0.2 s is overruled, and one after 1.6 s
// is believed again.
TEST_F(PlayerModelTest, ASeekedPositionWinsOverAContradictingReadForAShortWhile)
{
    makeModel();
    playTrack(song(1), 10);
    const int clockBefore = model->clock();
    model->seekedTo(73);
    EXPECT_EQ(model->rawPosition(clock.at), 73);
    EXPECT_EQ(model->clock(), clockBefore + 1);

    // The player still reads 0 for a moment after the seek.
    clock.advance(0.2);
    model->apply(snapshot(playing, 0, song(1)));
    // The reading of 0 is ignored and the clock has run on from the seek: 73 + 0.2.
    EXPECT_NEAR(model->rawPosition(clock.at), 73.2, 1e-6);
    clock.advance(0.4);
    model->apply(snapshot(playing, 73.6, song(1)));
    EXPECT_NEAR(model->rawPosition(clock.at), 73.6, 1e-6);
    // Past the short while, a read is a read again.
    clock.advance(1);
    model->apply(snapshot(playing, 20, song(1)));
    EXPECT_NEAR(model->rawPosition(clock.at), 20, 1e-6);
}

// A track with neither title nor file gives a lookup nothing to go by, so it is notFound from its
// first sample instead of loading for good. Either a title or a file arriving later changes that.
TEST_F(PlayerModelTest, ATrackWithoutTitleOrFileSaysSoAtOnce)
{
    makeModel();
    const TrackInfo empty{QStringLiteral("/0"), {}, {}, {}, 0, {}};
    model->apply(snapshot(playing, 0, empty, true));
    EXPECT_EQ(model->track(), empty);
    // There is nothing to look up: said from the first sample on, and no lookup ever starts.
    EXPECT_EQ(model->lyrics(), LyricsState::notFound());
    model->apply(snapshot(playing, 0.1, TrackInfo{QStringLiteral("/0#2"), {}, {}, {}, 200, {}}, true));
    EXPECT_EQ(model->lyrics(), LyricsState::notFound()) << "a length alone is nothing to look up either";
    EXPECT_TRUE(lyrics.requests.empty());

    // Its details come as a new revision of the same id.
    TrackInfo named = song(1);
    // The part after the # marks a revision, so this is the same track as before, now with a
    // title.
    named.id = QStringLiteral("/0#3");
    model->apply(snapshot(playing, 0.3, named, true));
    ASSERT_EQ(lyrics.requests.size(), 1u);
    EXPECT_EQ(lyrics.requests[0].track.name, "Song 1");

    // A file alone is enough once it settles: its folder may hold lyrics.
    TrackInfo file{QStringLiteral("/1"), {}, {}, {}, 0, {}};
    file.localPath = QByteArray("/music/song.flac");
    model->apply(snapshot(playing, 0, file, true));
    // The state is loading before any request has gone out, because a lookup by file alone is
    // delayed for a moment in case more details follow.
    EXPECT_EQ(model->lyrics(), LyricsState::loading());
    // Two, because the request for "Song 1" was not answered and is still in the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lyrics.requests.size() == 2u; }, 10000));
    EXPECT_EQ(lyrics.requests[1].track.localPath, file.localPath);
}

// Player choice

TEST_F(PlayerModelTest, ThePlayersNameComesWithEachSample)
{
    makeModel();
    QSignalSpy nameChanges(model.get(), &PlayerModel::playerNameChanged);
    PlayerSample sample = snapshot(playing, 5, song(1), true);
    sample.playerName = QStringLiteral("VLC media player");
    model->apply(sample);
    EXPECT_EQ(model->playerName(), "VLC media player");
    EXPECT_EQ(model->property("playerName").toString(), "VLC media player");
    EXPECT_EQ(nameChanges.count(), 1);
    // Leaves a reading without details that still carries the same name.
    sample.track.reset();
    model->apply(sample);
    EXPECT_EQ(nameChanges.count(), 1);
    model->apply(PlayerSample::notRunning(clock.at));
    EXPECT_EQ(model->playerName(), "");
    EXPECT_EQ(nameChanges.count(), 2);
}

// The setting is brought into one form before it is followed and stored: a full MPRIS bus name is
// cut to its last part, "Any" becomes lower case, and "automatic" becomes an empty choice whose
// stored key is removed.
TEST_F(PlayerModelTest, ChoosingAPlayerFollowsItAtOnceAndStoresTheChoice)
{
    makeModel();
    model->start();
    // Closes the query that start opened, so each choice below can sample at once.
    bridge.answer(PlayerSample::notRunning(clock.at));
    struct Case {
        const char* choice;
        const char* followed;
        std::optional<QVariant> stored;
    };
    for (const Case& c : {Case{"VLC media player", "VLC media player", QVariant("VLC media player")},
                          Case{"org.mpris.MediaPlayer2.mpv", "mpv", QVariant("mpv")},
                          Case{"Any", "any", QVariant("any")},
                          Case{"automatic", "", std::nullopt}}) {
        const int polls = bridge.polls;
        settings->setPlayer(QString::fromUtf8(c.choice));
        EXPECT_EQ(bridge.player(), QString::fromUtf8(c.followed)) << c.choice;
        EXPECT_EQ(defaults.value("player"), c.stored) << c.choice;
        EXPECT_EQ(bridge.polls, polls + 1) << c.choice << ": sampled at once";
        bridge.answer(PlayerSample::notRunning(clock.at));
    }
    const std::size_t follows = bridge.followed.size();
    settings->setPlayer(QStringLiteral(""));
    // An empty text means the same as "automatic", so the choice has not changed and the bridge is
    // not told again.
    EXPECT_EQ(bridge.followed.size(), follows) << "automatic already";
}

// QML exposure

TEST_F(PlayerModelTest, PropertiesReadAsQmlValues)
{
    makeModel();
    model->apply(snapshot(playing, 5, song(1, 200, "https://art/1"), true));

    const QVariant state = model->property("state");
    EXPECT_EQ(state.value<PlaybackState>(), playing);
    // The value converts to its enum key as well, which shows that the enum is known to Qt's
    // meta-object system and can be read by name.
    EXPECT_STREQ(QMetaEnum::fromType<PlaybackState>().valueToKey(state.toInt()), "playing");
}

// Players that reuse ids, send details in steps, play at other speeds or report stale positions

namespace {

// A browser tab: one track id for every song, the details in steps.
TrackInfo tabTrack(const QString& revision, const QString& title, double length, const QString& artURL)
{
    // The revision is appended to one fixed id, so the base of the id is the same for different
    // songs and just the details tell them apart.
    return TrackInfo{QStringLiteral("/org/mpris/MediaPlayer2/firefox") + revision, title, QStringLiteral("Artist"), {}, length, artURL};
}

} // namespace

// Details that arrive step by step belong to one song as long as the title stays. The lookup waits
// until the length is known and is not repeated, while a new cover address is fetched and replaces
// the cover.
TEST_F(PlayerModelTest, ASongsLaterDetailsKeepItsOneLookupAndReplaceItsCover)
{
    makeModel();
    model->apply(snapshot(playing, 0, tabTrack("", "First", 200, "file:///tmp/art-a"), true));
    lyrics.answer(syncedLyrics());
    artwork.answer(ArtworkBundle{.brightness = 0.1});

    // The next song: its title without cover or length, then the cover, then the length.
    model->apply(snapshot(playing, 0, tabTrack("#2", "Second", 0, {}), true));
    EXPECT_FALSE(model->art()) << "the first song's cover does not stay with the second";
    model->apply(snapshot(playing, 0.05, tabTrack("#3", "Second", 0, "file:///tmp/art-b"), true));
    model->apply(snapshot(playing, 0.1, tabTrack("#4", "Second", 180, "file:///tmp/art-b"), true));
    ASSERT_EQ(lyrics.requests.size(), 1u) << "one lookup, once the details are in";
    EXPECT_EQ(lyrics.requests[0].track.duration, 180);
    // Two samples named this cover, but the address did not change between them, so it is
    // requested once.
    ASSERT_EQ(artwork.requests.size(), 1u);
    EXPECT_EQ(artwork.requests[0].url, "file:///tmp/art-b");
    artwork.answer(ArtworkBundle{.brightness = 0.2});
    EXPECT_EQ(model->art()->brightness, 0.2);
    lyrics.answer(syncedLyrics());
    EXPECT_TRUE(model->lyrics().isSynced()) << "the answer belongs to the song, whatever its id is now";

    // A placeholder first, the song's own cover a moment later: the later one wins.
    model->apply(snapshot(playing, 0.2, tabTrack("#5", "Second", 180, "file:///tmp/logo"), true));
    artwork.answer(ArtworkBundle{.brightness = 0.9});
    model->apply(snapshot(playing, 0.3, tabTrack("#6", "Second", 180, "file:///tmp/art-c"), true));
    artwork.answer(ArtworkBundle{.brightness = 0.3});
    EXPECT_EQ(model->art()->brightness, 0.3);
    EXPECT_TRUE(lyrics.requests.empty()) << "no lookup again for the same song";
}

// Both songs share id and cover address and differ in their title alone, so a cache that went by
// id or address would show the first song's cover with the second.
TEST_F(PlayerModelTest, AReusedTrackIdNeverBringsBackAnotherSongsCover)
{
    makeModel();
    const TrackInfo first{"/chromium/1", "First", "Artist", {}, 200, "file:///tmp/art"};
    model->apply(snapshot(playing, 0, first, true));
    artwork.answer(ArtworkBundle{.brightness = 0.1});
    // Another player for a while; back in the tab the next song has the same id and even the
    // same file name for its cover.
    const TrackInfo elsewhere{"/other/1", "Elsewhere", "Someone", {}, 100, {}};
    // Without a song from elsewhere in between, the change of title would be seen on a track still
    // current; this way the first song has to be found again through the cache.
    model->apply(snapshot(paused, 0, elsewhere, true));
    const TrackInfo second{"/chromium/1", "Second", "Artist", {}, 200, "file:///tmp/art"};
    model->apply(snapshot(playing, 0, second, true));
    ASSERT_EQ(artwork.requests.size(), 1u) << "the first song's cover is not the second's";
    artwork.answer(ArtworkBundle{.brightness = 0.2});
    EXPECT_EQ(model->art()->brightness, 0.2);
    model->apply(snapshot(paused, 0, elsewhere, true));
    model->apply(snapshot(playing, 0, first, true));
    EXPECT_EQ(model->art()->brightness, 0.1) << "each song's own cover comes back at once";
}

// The position advances by elapsed time multiplied by the sample's rate, and the step timer
// divides by it. 9.78 s of track at 1.5 times the speed take 6.52 s, and 2 s of waiting move the
// position by 3 s.
TEST_F(PlayerModelTest, TheClockRunsAtThePlayersRate)
{
    makeModel();
    playTrack(song(1), 10);
    PlayerSample faster = snapshot(playing, 10, song(1));
    faster.rate = 1.5;
    model->apply(faster);
    EXPECT_EQ(model->stepper().timerInterval(), 6520ms) << "the line at 20 s, 0.22 s early in track time, 1.5 times as fast";
    clock.advance(2);
    EXPECT_NEAR(model->rawPosition(clock.at), 13, 1e-9);

    PlayerSample standing = snapshot(playing, 13, song(1));
    standing.rate = 0;
    model->apply(standing);
    clock.advance(5);
    EXPECT_NEAR(model->rawPosition(clock.at), 13, 1e-9) << "rate 0 stands still";
    // At rate 0 the next line is never reached, so there is no time to arm the timer for.
    EXPECT_FALSE(model->stepper().timerInterval());

    model->apply(snapshot(playing, 13, song(1)));
    clock.advance(1);
    EXPECT_NEAR(model->rawPosition(clock.at), 14, 1e-9) << "back at normal speed";
}

// Right after a track change a position far into the song is more likely left over from the last
// one, so the clock starts near 0. It takes up the high position when a reading about a second
// later still agrees or when a seek confirms it.
TEST_F(PlayerModelTest, AStalePositionAfterATrackChangeWaitsForTheNextReading)
{
    makeModel();
    playTrack(song(1), 195);
    clock.advance(0.5);
    // The next song is announced while the position still reads where the last one was.
    model->apply(snapshot(playing, 198, song(2), true));
    lyrics.answer(LyricsState::synced(linesAt({{0, "Start"}, {198, "Late"}}), false));
    EXPECT_LT(model->rawPosition(clock.at), 1);
    // The line at 198 s is there to tell the two cases apart: a clock that believed the reading
    // would expect index 1.
    EXPECT_EQ(model->expectedLine(), 0);
    clock.advance(0.3);
    model->apply(snapshot(playing, 198.3, song(2)));
    EXPECT_LT(model->rawPosition(clock.at), 1) << "a second reading this soon proves nothing";
    clock.advance(0.3);
    model->apply(snapshot(playing, 0.6, song(2)));
    EXPECT_NEAR(model->rawPosition(clock.at), 0.6, 0.05);

    // A song really started far in is believed once a reading a second later agrees.
    model->apply(snapshot(playing, 120, song(3), true));
    EXPECT_LT(model->rawPosition(clock.at), 1);
    clock.advance(1.2);
    // 120 + 1.2 = 121.2, so the position has kept pace with the time for over a second, and the
    // clock moves there.
    model->apply(snapshot(playing, 121.2, song(3)));
    EXPECT_NEAR(model->rawPosition(clock.at), 121.2, 1e-6);

    // So is one the player confirms with a seek.
    model->apply(snapshot(playing, 60, song(4), true));
    model->seekedTo(60);
    EXPECT_NEAR(model->rawPosition(clock.at), 60, 1e-6);
}

// The readings differ from the sound by more than rounding: at 10.6 s the player reads 12. A seek
// tells the true position once, and afterwards readings that fit the same shift must not pull the
// clock away from it.
TEST_F(PlayerModelTest, ASteppedPlayersSeekKeepsItsPhaseOverItsWholeSeconds)
{
    makeModel();
    playTrack(song(1), 10);
    // Whole seconds that run 1.6 s ahead of the sound, as a browser counts them.
    const auto read = [&](double truth) { return std::floor(truth + 1.6); };
    double truth = 10;
    for (int i = 0; i < 6; ++i) {
        clock.advance(0.6);
        truth += 0.6;
        model->apply(snapshot(playing, read(truth), song(1)));
    }
    // The seek names the position already reached, so it moves nothing in the player but gives the
    // model the exact phase.
    model->seekedTo(truth);
    for (int i = 0; i < 10; ++i) {
        clock.advance(0.6);
        truth += 0.6;
        model->apply(snapshot(playing, read(truth), song(1)));
        EXPECT_NEAR(model->rawPosition(clock.at), truth, 1e-6) << i;
    }
    // A read far from the seek's phase is the player moving on its own.
    clock.advance(0.6);
    model->apply(snapshot(playing, 90, song(1)));
    // The shift no longer applies here, and a whole-second reading is exact to no better than a
    // second, hence the wide tolerance.
    EXPECT_NEAR(model->rawPosition(clock.at), 90, 1);
}

// Running from the moment of the seek would put the clock at 40.5 s or 42 s when play begins. The
// anchor has to be the play, both for exact readings and for a player known to step in whole
// seconds.
TEST_F(PlayerModelTest, ASeekWhilePausedRunsOnFromThePlayNotFromTheSignal)
{
    struct Case {
        const char* name;
        bool wholeSeconds; // the player reads whole seconds, so it is known to step
        double pause;      // seconds between the Seeked and the play
    };
    for (const Case& c : {Case{"exact, played at once", false, 0.5}, Case{"whole seconds, played at once", true, 0.5},
                          Case{"whole seconds, played two seconds later", true, 2}}) {
        makeModel();
        playTrack(song(1), 10);
        double truth = 10;
        // Six readings while playing let the model find out whether the player steps, before the
        // pause puts that to use.
        for (int i = 0; i < 6; ++i) {
            clock.advance(0.6);
            truth += 0.6;
            model->apply(snapshot(playing, c.wholeSeconds ? std::floor(truth) : truth, song(1)));
        }
        model->apply(snapshot(paused, c.wholeSeconds ? std::floor(truth) : truth, song(1)));
        model->seekedTo(40); // moved while paused: it stands there until the play
        clock.advance(c.pause);
        model->apply(snapshot(playing, 40, song(1)));
        EXPECT_NEAR(model->rawPosition(clock.at), 40, 0.05) << c.name;
        clock.advance(0.6);
        // The player that counts whole seconds still reads 40 after 0.6 s, and the clock must
        // reach 40.6 s all the same.
        model->apply(snapshot(playing, c.wholeSeconds ? 40 : 40.6, song(1)));
        EXPECT_NEAR(model->rawPosition(clock.at), 40.6, 0.05) << c.name;
    }
}

// Firefox counts whole seconds from its "playing" event while the sound begins 0.6 s later, and
// says where the sound is with a Seeked then, and at every pause.
TEST_F(PlayerModelTest, APlayOfAPlayerKnownToSendItsSeekedWaitsForIt)
{
    // First a Seeked shortly after a play, at the position the play started from, shows the habit.
    // The next play then holds the clock where the pause left it, against readings that already
    // run on, until the Seeked arrives and releases it.
    makeModel();
    playTrack(song(1), 17.5); // lines at 20, 25, 30 and 40 s
    clock.advance(0.6);
    model->seekedTo(17.5); // the sound begins: from now on it is known to say so
    clock.advance(1);
    model->apply(snapshot(paused, 18, song(1)));
    // The pause read 18 in whole seconds; this gives the exact 18.5 s at which the clock will
    // later be held.
    model->seekedTo(18.5);
    clock.advance(2);

    const int clockBefore = model->clock();
    model->apply(snapshot(playing, 18, song(1)));
    EXPECT_EQ(model->rawPosition(clock.at), 18.5) << "where it stood while paused";
    EXPECT_EQ(model->clock(), clockBefore + 1);
    // 19.78 - 18.5 = 1.28 s of playing, with the 1.5 s limit of the hold added in case no Seeked
    // arrives.
    EXPECT_EQ(model->stepper().timerInterval(), 2780ms) << "the line at 20 s, 0.22 s early, after the longest wait";
    // Its reads run ahead of the sound, which has yet to begin: the clock stands.
    clock.advance(0.3);
    model->apply(snapshot(playing, 18, song(1)));
    EXPECT_EQ(model->rawPosition(clock.at), 18.5);
    clock.advance(0.3);
    model->apply(snapshot(playing, 19, song(1)));
    EXPECT_EQ(model->rawPosition(clock.at), 18.5);
    EXPECT_LT(model->expectedLine(), 0) << "the line at 20 s not yet";

    model->seekedTo(18.5);
    EXPECT_EQ(model->rawPosition(clock.at), 18.5) << "no jump: the clock stood where the sound begins";
    // The hold has ended, so the allowance for it is gone and the plain 1.28 s remain.
    EXPECT_EQ(model->stepper().timerInterval(), 1280ms);
    clock.advance(0.6);
    model->apply(snapshot(playing, 20, song(1))); // whole seconds counted from the play, 0.6 s ahead
    // 18.5 + 0.6. The reading of 20 fits the player's known lead over the sound, so it does not
    // move the clock.
    EXPECT_NEAR(model->rawPosition(clock.at), 19.1, 1e-6);
}

// Holding a play is right just for players that announce when the sound begins. The others would
// lose up to the whole limit at each play, so neither a Seeked from an ordinary seek nor none at
// all may lead to a hold.
TEST_F(PlayerModelTest, APlayerNeverSeenToSendASeekedAfterPlayingIsNeverHeld)
{
    struct Case {
        const char* name;
        bool wholeSeconds; // whole-second reads (Rhythmbox, mpd); else exact ones (Chromium, mpv)
        bool seeks;        // it sends Seeked when sought, though never after a play
    };
    for (const Case& c : {Case{"exact, Seeked on seeks", false, true}, Case{"whole seconds, Seeked on seeks", true, true},
                          Case{"whole seconds, no Seeked", true, false}}) {
        makeModel();
        const auto read = [&](double truth) { return c.wholeSeconds ? std::floor(truth) : truth; };
        playTrack(song(1), 10);
        double truth = 10;
        for (int i = 0; i < 6; ++i) {
            clock.advance(0.6);
            truth += 0.6;
            model->apply(snapshot(playing, read(truth), song(1)));
        }
        if (c.seeks) {
            // Sent well after the play and at another position, so it is a seek and not the sign
            // of a delayed start.
            truth = 60;
            model->seekedTo(truth);
        }
        // The second round checks that the first pause and play did not teach the model to hold.
        for (int round = 0; round < 2; ++round) {
            model->apply(snapshot(paused, read(truth), song(1)));
            clock.advance(2);
            model->apply(snapshot(playing, read(truth), song(1)));
            const double from = model->rawPosition(clock.at);
            // A whole-second reading may be off by nearly a second, so the start is checked
            // loosely and the movement from it strictly.
            EXPECT_NEAR(from, truth, 1) << c.name;
            clock.advance(0.3);
            truth += 0.3;
            EXPECT_NEAR(model->rawPosition(clock.at), from + 0.3, 1e-6) << c.name << ": it runs from the play on";
        }
    }
}

// Covers a player that showed the habit once and then fails to send its Seeked. The hold runs out
// by itself, readings are believed again, and that one miss is enough for the next play to start
// without a hold.
TEST_F(PlayerModelTest, AHeldPlayRunsOnAfterTheLimitAndThePlayerIsNoLongerHeld)
{
    makeModel();
    playTrack(song(1), 30);
    clock.advance(0.5);
    model->seekedTo(30); // known to send a play's own Seeked
    clock.advance(1);
    model->apply(snapshot(paused, 31.5, song(1)));
    clock.advance(1);
    model->apply(snapshot(playing, 31.5, song(1)));
    clock.advance(PlayHold::limit);
    EXPECT_NEAR(model->rawPosition(clock.at), 31.5, 1e-6) << "held until the limit";
    // Time counts again from the end of the hold, so just this 0.1 s is added to 31.5 s, not the
    // time spent held.
    clock.advance(0.1);
    EXPECT_NEAR(model->rawPosition(clock.at), 31.6, 1e-6) << "then it runs on from where it held";
    // No Seeked came: the reads count again.
    model->apply(snapshot(playing, 33.1, song(1)));
    EXPECT_NEAR(model->rawPosition(clock.at), 33.1, 1e-6);

    model->apply(snapshot(paused, 33.1, song(1)));
    clock.advance(1);
    model->apply(snapshot(playing, 33.1, song(1)));
    clock.advance(0.3);
    EXPECT_NEAR(model->rawPosition(clock.at), 33.4, 1e-6) << "its next play is not held";
}
