// The rules for players whose positions are not what they seem: stepped or stale readings, reads
// that contradict a Seeked signal, and reads that run ahead of the sound after a play.
#include "PlayHold.h"
#include "PositionSteps.h"
#include "SeekTrust.h"
#include "StartPosition.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace {

// An arbitrary start for the instants in these tests. Cases give offsets from it in seconds, and
// an offset may be negative for something that happened just before.
const Instant t0{Seconds{1'700'000'000}};
Instant after(double seconds) { return t0 + Seconds{seconds}; }

// How a player reports a position: given the true position and the seconds since the first
// reading, what it answers.
using Reporter = std::function<double(double truePosition, double elapsed)>;

// Refreshes a held value at irregular steps of 0.28 to 0.46 s, as VLC and qmmp do.
double heldAtSteps(double truePosition, double elapsed)
{
    // The schedule of steps is rebuilt from the start on each call, so the answer depends on the
    // arguments alone. Refreshes fall at -0.2, 0.11, 0.55, 0.83 s and so on. A read at 0.6 s gets
    // the value held since 0.55 and is 0.05 s behind; the first read, at 0, is already 0.2 s
    // behind.
    static constexpr std::array steps{0.31, 0.44, 0.28, 0.37, 0.46, 0.33};
    double lastStep = -0.2;
    for (std::size_t i = 0;; ++i) {
        const double next = lastStep + steps[i % steps.size()];
        if (next > elapsed)
            break;
        lastStep = next;
    }
    // Going back by the age of the last refresh gives the position held then. This assumes
    // playback at normal speed, one second of position per second elapsed.
    return truePosition - (elapsed - lastStep);
}

// mpDris2: whole seconds, refreshed on a read when the last refresh is two whole seconds old.
struct StaleWholeSeconds {
    double operator()(double truePosition, double elapsed)
    {
        const double now = 1000.6 + elapsed; // its clock, at an arbitrary phase
        // Only the older time is floored, so a refresh comes due between one and two seconds after
        // the last. With reads every 0.6 s, the one at 1000.6 holds 30, those at 1001.2 and 1001.8
        // still answer 30, and the one at 1002.4 refreshes to 31.
        if (!refreshedAt || now - std::floor(*refreshedAt) >= 2) {
            refreshedAt = now;
            held = std::floor(truePosition);
        }
        return held;
    }
    // Empty until the first read, which therefore always refreshes. The state lives on between
    // reads inside the std::function that holds this object.
    std::optional<double> refreshedAt;
    double held = 0;
};

struct StepsCase {
    const char* name;
    Reporter report;
    double jitter;     // between when the player read its position and the instant the reading is given, alternating in sign
    bool stepped;      // after the readings
    double worstError; // of the estimates from the sixth reading on
};

class PositionStepsByPlayer : public testing::TestWithParam<StepsCase> {};

TEST_P(PositionStepsByPlayer, EstimatesTheTruePositionFromTheStepUps)
{
    const StepsCase& c = GetParam();
    PositionSteps steps;
    double worst = 0;
    double worstRaw = 0;
    for (int i = 0; i < 30; ++i) {
        // Read every 0.6 s while playing from 30 s on.
        const double readAt = i * 0.6;
        const double reported = c.report(30 + readAt, readAt);
        // Odd readings are stamped late and even ones early, so the gaps between them vary by
        // twice the jitter either way: with 0.02 they alternate between 0.64 and 0.56 s. The very
        // first stamp then falls slightly before t0.
        const double givenAt = readAt + (i % 2 ? c.jitter : -c.jitter);
        // The truth is taken at the stamped instant, not at the read, so the jitter itself counts
        // as error. That is why the exact player with 0.02 of jitter is allowed 0.021.
        const double truePosition = 30 + givenAt;
        const double estimate = steps.estimate(reported, after(givenAt));
        // Until steps are recognised the reading must come back unchanged, which is why this
        // compares exactly.
        if (!steps.stepped()) {
            EXPECT_EQ(estimate, reported) << c.name << ", reading " << i;
        }
        // The first five readings are left out of the error, as time for the estimator to learn
        // the steps.
        if (i >= 5) {
            worst = std::max(worst, std::abs(estimate - truePosition));
            worstRaw = std::max(worstRaw, std::abs(reported - truePosition));
        }
    }
    EXPECT_EQ(steps.stepped(), c.stepped) << c.name;
    EXPECT_LE(worst, c.worstError) << c.name << " (the readings themselves were up to " << worstRaw << " s off)";
}

// The names become part of the test names, where googletest accepts only letters, digits and
// underscores. The bounds for stepped players are tighter than the raw readings could meet: whole
// seconds report 34 at 34.8, 0.8 s off, against an allowed 0.12.
INSTANTIATE_TEST_SUITE_P(Players, PositionStepsByPlayer, testing::Values(
    StepsCase{"exact", [](double p, double) { return p; }, 0, false, 1e-9},
    StepsCase{"exactWithLateAnswers", [](double p, double) { return p; }, 0.02, false, 0.021},
    StepsCase{"wholeSeconds", [](double p, double) { return std::floor(p); }, 0.01, true, 0.12},
    StepsCase{"heldAtIrregularSteps", heldAtSteps, 0.005, true, 0.2},
    StepsCase{"staleWholeSeconds", StaleWholeSeconds(), 0.01, true, 0.6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PositionSteps, ASeekStartsAfreshButASmallStepBackIsTakenForStaleness)
{
    PositionSteps steps;
    double elapsed = 0;
    // Captures elapsed by reference, so each later increase moves the instant of the next reading.
    const auto read = [&](double reported) { return steps.estimate(reported, after(elapsed)); };
    for (int i = 0; i < 10; ++i, elapsed += 0.6)
        read(std::floor(50 + elapsed));
    // An assertion that ends the test, because the steps below only mean something once the player
    // is known as stepped.
    ASSERT_TRUE(steps.stepped());

    // Back by two seconds: as far as a stale reading may lag, so the estimate holds.
    const double held = read(std::floor(50 + elapsed) - 2);
    // About 6 s have passed, so the true position is near 56. The reading lies at least two
    // seconds below that, yet the estimate may fall no more than half a second short.
    EXPECT_GT(held, 50 + elapsed - 0.5);
    // Back by twenty: a seek, followed at once (half a step up, where whole seconds put it).
    elapsed += 0.6;
    EXPECT_NEAR(read(30), 30.5, 1e-9);
    // Ahead by ten: a seek as well.
    elapsed += 0.6;
    EXPECT_NEAR(read(41), 41.5, 1e-9);
    EXPECT_TRUE(steps.stepped()) << "a seek keeps what was learnt of the player";

    steps.forget();
    EXPECT_FALSE(steps.stepped());
    elapsed += 0.6;
    // With the learning dropped, the reading is returned as it is, without the half second added
    // above.
    EXPECT_EQ(read(42), 42);
}

TEST(SeekTrust, TheSignalledPositionWinsOverEveryReadForAShortWhile)
{
    // The rate is left at its default, which the expected 73.1 at 0.1 s shows to be 1.
    const Seek seek{73, t0};
    struct Case {
        const char* name;
        std::optional<Seek> seek;
        double read;
        double readAt; // seconds after the signal
        bool playing;
        // The position to use in place of the read, or empty when the read stands.
        std::optional<double> taken;
    };
    // A signalled position runs on only while playing, so paused at 0.5 s it is still 73. An
    // instant before the signal does not run it backwards: at -0.05 s the answer is 73, not 72.95.
    for (const Case& c : {Case{"contradicted right after", seek, 0, 0.1, true, 73.1},
                          Case{"agreeing, but coarser", seek, 73.3, 0.1, true, 73.1},
                          Case{"whole seconds ahead", seek, 74, 0.6, true, 73.6},
                          Case{"read before the signal came", seek, 12, -0.05, true, 73},
                          Case{"while paused", seek, 0, 0.5, false, 73},
                          Case{"trust over", seek, 0, 1.01, true, std::nullopt},
                          Case{"no seek", std::nullopt, 0, 0.1, true, std::nullopt}}) {
        const std::optional<double> taken = SeekTrust::overridden(c.seek, c.read, after(c.readAt), c.playing);
        // Must stop the test on a mismatch, since the expected value is dereferenced below on the
        // strength of this check.
        ASSERT_EQ(taken.has_value(), c.taken.has_value()) << c.name;
        if (taken) {
            EXPECT_NEAR(*taken, *c.taken, 1e-6) << c.name;
        }
    }
}

} // namespace

TEST(SeekTrust, ASteppedPlayersReadsKeepToTheSeeksPhaseWhileTheyStayNearIt)
{
    const Seek seek{40, t0, 1.5};
    struct Case {
        const char* name;
        double after;
        double read;
        bool stepped;
        std::optional<double> taken;
    };
    // At rate 1.5 the seek has reached 40.75 after 0.5 s and 47.5 after 5 s. Right after the seek
    // it wins for either kind of player. Later it wins only for a stepped one whose read is near:
    // 49 and 46 are 1.5 s off and give way, 60 is 12.5 s off and stands.
    for (const Case& c : {Case{"exact player, a late read that agrees", 5, 47.5, false, std::nullopt},
                          Case{"not known as stepped yet, whole seconds ahead right after", 0.5, 41, false, 40.75},
                          Case{"stepped, whole seconds ahead", 5, 49, true, 47.5},
                          Case{"stepped, behind", 5, 46, true, 47.5},
                          Case{"stepped, moved on its own", 5, 60, true, std::nullopt},
                          Case{"exact player, contradicting right after", 0.5, 0, false, 40.75}}) {
        EXPECT_EQ(SeekTrust::overridden(seek, c.read, after(c.after), true, c.stepped), c.taken) << c.name;
    }
}

TEST(SeekTrust, ASeekWhileStandingRunsOnFromThePlay)
{
    const Seek seek{40, t0, 1.5};
    struct Case {
        const char* name;
        double playedAfter;
        double read;
        bool stepped;
        std::optional<Seek> kept;
    };
    // A kept seek has the same position and rate, but its instant moves to the play, because the
    // position did not advance while the player stood. Otherwise 5 s of standing would count as
    // 7.5 s of progress.
    for (const Case& c : {Case{"played soon after", 0.5, 40, false, Seek{40, after(0.5), 1.5}},
                          Case{"an exact player, long after", 5, 40, false, std::nullopt},
                          Case{"a stepped player, long after", 5, 40, true, Seek{40, after(5), 1.5}},
                          Case{"a stepped player moved on its own", 5, 60, true, std::nullopt}}) {
        EXPECT_EQ(SeekTrust::resumed(seek, c.read, after(c.playedAfter), c.stepped), c.kept) << c.name;
    }
    EXPECT_EQ(SeekTrust::resumed(std::nullopt, 40, t0, true), std::nullopt);
}

TEST(StartPosition, AFarFirstReadingIsAClaimUntilALaterOneAgrees)
{
    EXPECT_TRUE(StartPosition::believedAtOnce(0.4));
    EXPECT_TRUE(StartPosition::believedAtOnce(3));
    EXPECT_FALSE(StartPosition::believedAtOnce(198));

    const PositionClaim claim{198, t0, 1};
    using enum StartPosition::Verdict;
    struct Case {
        const char* name;
        double after;
        double read;
        bool playing;
        StartPosition::Verdict verdict;
    };
    // Agreement counts only after some time, so 198.3 at 0.3 s stays pending although it fits,
    // while a clear contradiction refutes at once. At 1.2 s the claim predicts 199.2, and a
    // whole-second 199 is close enough. Paused, it is expected to stay at 198.
    for (const Case& c : {Case{"still stale, too soon", 0.3, 198.3, true, pending}, Case{"the real start", 0.6, 0.6, true, refuted},
                          Case{"agrees a second later", 1.2, 199.2, true, confirmed},
                          Case{"whole seconds, a second later", 1.2, 199, true, confirmed},
                          Case{"paused there", 1.5, 198, false, confirmed}}) {
        EXPECT_EQ(StartPosition::judge(claim, c.read, after(c.after), c.playing), c.verdict) << c.name;
    }
}

TEST(PlayHold, APlayWaitsForItsSeekedOnceThePlayerIsKnownToSendOne)
{
    struct Seeked {
        double after;
        double position;
    };
    struct Case {
        const char* name;
        bool known;      // the player was seen to send a play's own Seeked
        bool resumed;    // the play goes on in the track it stood in
        std::optional<Seeked> seeked;
        double askedAfter;
        std::optional<PlayHold::Hold> hold;
        bool knownAfter;
    };
    const PlayHold::Hold heldAt30{30, after(PlayHold::limit)};
    // The known flag can be unlearnt as well as learnt: a resumed play whose Seeked has not come
    // by 1.6 s clears it. A new track's play is not held, but a Seeked near its position still
    // teaches.
    for (const Case& c : {Case{"never seen to send one: never held", false, true, std::nullopt, 0.3, std::nullopt, false},
                          Case{"known: held where it resumed", true, true, std::nullopt, 0.3, heldAt30, true},
                          Case{"known: its Seeked ends the wait", true, true, Seeked{0.6, 30}, 0.7, std::nullopt, true},
                          Case{"known: no Seeked within the limit, the reads count again", true, true, std::nullopt, 1.6, std::nullopt, false},
                          Case{"a play's own Seeked teaches", false, true, Seeked{0.6, 30}, 0.7, std::nullopt, true},
                          Case{"whole seconds read up to a second below it", false, true, Seeked{0.5, 30.9}, 0.7, std::nullopt, true},
                          Case{"a Seeked elsewhere is a seek, not the play's", false, true, Seeked{0.6, 80}, 0.7, std::nullopt, false},
                          Case{"a Seeked past the limit teaches nothing", false, true, Seeked{1.6, 30}, 1.7, std::nullopt, false},
                          Case{"a new track's play teaches", false, false, Seeked{0.6, 30}, 0.7, std::nullopt, true},
                          Case{"a new track's play is not held", true, false, std::nullopt, 0.3, std::nullopt, true}}) {
        PlayHold::State state = PlayHold::played({.seeksAfterPlay = c.known}, 30, t0, c.resumed);
        // State is passed in and returned by value, so events are applied in time order: the play,
        // its Seeked if there is one, then the lapse at the instant asked about.
        if (c.seeked)
            state = PlayHold::seeked(state, c.seeked->position, after(c.seeked->after));
        state = PlayHold::lapsed(state, after(c.askedAfter));
        EXPECT_EQ(PlayHold::holdAt(state, after(c.askedAfter)), c.hold) << c.name;
        EXPECT_EQ(state.seeksAfterPlay, c.knownAfter) << c.name;
    }
    // Even a Seeked at a plausible position leaves the default state, so nothing is learnt without
    // a play before it.
    EXPECT_EQ(PlayHold::seeked({.seeksAfterPlay = false}, 30, t0), PlayHold::State{}) << "a Seeked with no play waiting is a seek";
}
