// The model follows a player through a short scripted session on the real clock and the real event
// loop: a start, a drift that is slewed in, a seek, a pause, a resume and a track change. A stand-in
// view redraws on every change the model publishes, as the lyric views do.
#include "OverlaySettings.h"
#include "PlayerModel.h"

#include "ModelFakes.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;
using enum PlaybackState;

namespace {

// A line every half second from 0.5 s on.
LyricsState halfSecondLines(const QString& prefix, double duration)
{
    LyricLines lines;
    for (int i = 0; 0.5 * (i + 1) < duration; ++i)
        lines.append({i, 0.5 * (i + 1), std::nullopt, prefix + QString::number(i), {}});
    return LyricsState::synced(lines, false);
}

// A player that runs on the wall clock and answers each query a few milliseconds later.
class ScriptedPlayer final : public PlayerBridge {
public:
    void poll(const std::optional<QString>& knownID, SampleCompletion completion) override
    {
        QTimer::singleShot(3ms, this, [this, knownID, completion] {
            const Instant at = wallClockNow();
            if (state == notRunning)
                return completion(PlayerSample::notRunning(at));
            const bool details = knownID != track.id;
            completion(PlayerSample::active(state, positionAt(at), track.id, details ? std::optional(track) : std::nullopt, at));
        });
    }
    void run(PlayerCommand::Command, Completion completion) override { QTimer::singleShot(0, this, completion); }
    void seek(double, Completion completion) override { QTimer::singleShot(0, this, completion); }
    bool isRunning() const override { return state != notRunning; }

    double positionAt(Instant at) const { return state == playing ? anchor + (at - anchorAt).count() : anchor; }

    void play(const TrackInfo& t, double from)
    {
        track = t;
        moveTo(from);
        state = playing;
        emit changed();
    }
    void seek(double to)
    {
        moveTo(to);
        emit changed();
    }
    void drift(double by) { moveTo(positionAt(wallClockNow()) + by); } // no notification, as with real drift
    void pause()
    {
        moveTo(positionAt(wallClockNow()));
        state = paused;
        emit changed();
    }
    void resume()
    {
        anchorAt = wallClockNow();
        state = playing;
        emit changed();
    }

    PlaybackState state = notRunning;
    TrackInfo track;

private:
    void moveTo(double position)
    {
        anchor = position;
        anchorAt = wallClockNow();
    }

    double anchor = 0;
    Instant anchorAt{};
};

// Answers from a table of lyrics by track id, on the next turn of the event loop.
class TableLyricsLoader final : public LyricsLoader {
public:
    void load(const TrackInfo& track, CancelToken, Completion completion) override
    {
        QTimer::singleShot(0, [state = table.value(track.id), completion] { completion(state); });
    }
    QHash<QString, LyricsState> table;
};

struct Drawn {
    int id;
    bool fromStep;     // drawn because lyricStep moved
    int previous;      // the id drawn before
    PlaybackState state;
    QString trackID;
};

} // namespace

TEST(PlayerModelPlaythrough, FrameIdsStepAtTheBoundariesThroughASession)
{
    const TrackInfo first{"spotify:track:first", "First", "A", "X", 9, ""};
    const TrackInfo second{"spotify:track:second", "Second", "A", "X", 9, ""};
    ScriptedPlayer player;
    TableLyricsLoader lyrics;
    lyrics.table = {{first.id, halfSecondLines("first ", 9)}, {second.id, halfSecondLines("second ", 9)}};
    FakeArtworkLoader artwork;
    MemorySettingsStore defaults;
    OverlaySettings settings{defaults};
    PlayerModel model({.settings = settings, .bridge = player, .lyricsLoader = lyrics, .artworkLoader = &artwork});

    std::vector<Drawn> drawn;
    const auto redraw = [&](bool fromStep) {
        const int id = model.expectedLine();
        drawn.push_back({id, fromStep, model.stepper().drawnLine(), model.state(), model.track() ? model.track()->id : QString()});
        model.setDrawnLine(id);
    };
    QObject::connect(&model, &PlayerModel::lyricStepChanged, [&] { redraw(true); });
    for (auto signal : {&PlayerModel::clockChanged, &PlayerModel::lyricsChanged, &PlayerModel::stateChanged})
        QObject::connect(&model, signal, [&] { redraw(false); });

    player.play(first, 0);
    model.start();
    // Player time, first track: 0 → 1.3 (+0.2 drift) → 2.6, seek to 5.0 → 6.05 paused → 6.6, then the
    // second track. Each event sits well between two line boundaries. Precise timers: coarse ones
    // may fire up to 5 % early.
    const auto at = [](std::chrono::milliseconds when, auto action) { QTimer::singleShot(when, Qt::PreciseTimer, action); };
    at(1300ms, [&] { player.drift(0.2); });
    at(2400ms, [&] { player.seek(5.0); });
    at(3450ms, [&] { player.pause(); });
    at(4000ms, [&] { player.resume(); });
    at(4550ms, [&] { player.play(second, 0); });
    QSignalSpy done(&player, &QObject::objectNameChanged);
    at(6800ms, [&] { player.setObjectName("done"); });
    ASSERT_TRUE(done.wait(60000));

    ASSERT_EQ(model.track(), second);
    EXPECT_EQ(model.lyrics(), lyrics.table.value(second.id));
    EXPECT_EQ(model.state(), playing);

    // The ids each track showed, in order, without the loading state.
    std::map<QString, std::vector<int>> shown;
    bool sawPause = false;
    for (const Drawn& d : drawn) {
        sawPause |= d.state == paused;
        if (d.fromStep) {
            EXPECT_EQ(d.state, playing) << "no steps while paused";
            EXPECT_NE(d.id, d.previous) << "a step never fires before its boundary";
        }
        std::vector<int>& ids = shown[d.trackID];
        if (d.id != noLine && (ids.empty() || ids.back() != d.id))
            ids.push_back(d.id);
    }
    EXPECT_TRUE(sawPause);

    // Every boundary shows up in order; the only jump is the seek to 5.0 s, where line 9 starts.
    const auto stepsThroughEveryLine = [](const std::vector<int>& ids, std::optional<int> seekTarget) {
        for (size_t i = 1; i < ids.size(); ++i) {
            const bool next = ids[i] == ids[i - 1] + 1;
            const bool seek = seekTarget && ids[i] == *seekTarget && ids[i - 1] < *seekTarget;
            EXPECT_TRUE(next || seek) << ids[i - 1] << " then " << ids[i];
        }
    };
    const std::vector<int>& firstIDs = shown[first.id];
    ASSERT_GE(firstIDs.size(), 8u);
    EXPECT_EQ(firstIDs.front(), -1);
    EXPECT_NE(std::find(firstIDs.begin(), firstIDs.end(), 9), firstIDs.end());
    EXPECT_GE(firstIDs.back(), 12);
    stepsThroughEveryLine(firstIDs, 9);

    const std::vector<int>& secondIDs = shown[second.id];
    ASSERT_GE(secondIDs.size(), 4u);
    EXPECT_EQ(secondIDs.front(), -1);
    stepsThroughEveryLine(secondIDs, std::nullopt);
}
