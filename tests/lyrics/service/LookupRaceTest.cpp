/*
 * Exercises the contest between an exact lookup and a fuzzy search for the same song. The first
 * half feeds events straight into the decision logic, with no timers, and checks at which event it
 * decides and with what outcome. The second half runs the same contest through the runner with
 * fake lookups that answer from Qt timers, so it needs a running event loop. There the shared
 * flags of each fake tell whether it was started, answered or aborted.
 */
#include "LookupRace.h"
#include "LookupRaceRunner.h"
#include "ServiceTestSupport.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using Event = LookupRace::Event;
using Kind = LookupRace::Event::Kind;
using Outcome = LookupRace::Outcome;

namespace {

const LyricsRecord synced = ServiceTest::syncedRecord();
const LyricsRecord plain = ServiceTest::plainRecord();
const LyricsRecord instrumental = ServiceTest::instrumentalRecord();
// Carries the word timing flag but no lyrics text, to show that the flag alone is enough for an
// exact win.
LyricsRecord wordTimedOnly()
{
    LyricsRecord r;
    r.id = 4;
    r.hasWordSync = true;
    return r;
}
// Has the same lyrics as the synced record, so the id is what tells which lookup won.
LyricsRecord fuzzyHit()
{
    LyricsRecord r = ServiceTest::syncedRecord();
    r.id = 5;
    return r;
}

// An empty record is a miss while failed is false and an error when it is true.
Event exact(std::optional<LyricsRecord> r, bool failed = false)
{
    return {Kind::exact, std::move(r), failed};
}
Event fuzzy(std::optional<LyricsRecord> r, bool failed = false)
{
    return {Kind::fuzzy, std::move(r), failed};
}
Event graceOver()
{
    return {Kind::graceOver, std::nullopt, false};
}

struct RaceCase {
    const char* name;
    std::vector<Event> events;
    size_t decidingEvent;      // index of the event that decides
    Outcome outcome;
    bool graceStarted = false; // some event asked for the grace timer
};

class RaceTable : public ::testing::TestWithParam<RaceCase> {};

} // namespace

// Feeds the events in order. Each one before the deciding index must leave the race open; the one
// at that index must decide, and the loop stops there, so no event is handled after a decision.
TEST_P(RaceTable, DecidesAtTheRightEventWithTheRightOutcome)
{
    const RaceCase& c = GetParam();
    LookupRace race;
    bool graceStarted = false;
    for (size_t i = 0; i < c.events.size(); ++i) {
        const LookupRace::Step step = race.handle(c.events[i]);
        // Collected over all steps, because the request for the timer comes with an earlier event
        // than the decision.
        graceStarted = graceStarted || step.startGrace;
        if (i < c.decidingEvent) {
            EXPECT_FALSE(step.decision) << "decided early, at event " << i;
            continue;
        }
        ASSERT_TRUE(step.decision) << "no decision at event " << i;
        EXPECT_EQ(*step.decision, c.outcome);
        break;
    }
    EXPECT_EQ(graceStarted, c.graceStarted);
}

// An exact record that is synced, word timed or instrumental wins at once. A fuzzy hit that comes
// first only starts the grace time: in fuzzyBeatsLateExactPlain event 0 asks for the timer and
// decides nothing, then the plain exact record at event 1 lets the fuzzy one win. If the exact
// lookup has already answered, a fuzzy hit wins without any grace. Plain lyrics are the fallback,
// and an error matters only when there is no record at all.
INSTANTIATE_TEST_SUITE_P(
    Events, RaceTable,
    ::testing::Values(
        RaceCase{"exactSyncedWinsAtOnce", {exact(synced)}, 0, {synced, false}},
        RaceCase{"exactInstrumentalWinsAtOnce", {exact(instrumental)}, 0, {instrumental, false}},
        RaceCase{"exactWordTimingWinsAtOnce", {exact(wordTimedOnly())}, 0, {wordTimedOnly(), false}},
        RaceCase{"exactSyncedBeatsWaitingFuzzy", {fuzzy(fuzzyHit()), exact(synced)}, 1, {synced, false}, true},
        RaceCase{"fuzzyBeatsLateExactPlain", {fuzzy(fuzzyHit()), exact(plain)}, 1, {fuzzyHit(), false}, true},
        RaceCase{"fuzzyBeatsLateExactMiss", {fuzzy(fuzzyHit()), exact(std::nullopt)}, 1, {fuzzyHit(), false}, true},
        RaceCase{"fuzzyBeatsLateExactError", {fuzzy(fuzzyHit()), exact(std::nullopt, true)}, 1, {fuzzyHit(), false}, true},
        RaceCase{"fuzzyWinsWhenGraceEnds", {fuzzy(fuzzyHit()), graceOver()}, 1, {fuzzyHit(), false}, true},
        RaceCase{"fuzzyAfterExactMissWinsWithoutGrace", {exact(std::nullopt), fuzzy(fuzzyHit())}, 1, {fuzzyHit(), false}},
        RaceCase{"fuzzyAfterExactPlainWins", {exact(plain), fuzzy(fuzzyHit())}, 1, {fuzzyHit(), false}},
        RaceCase{"exactPlainIsTheFallback", {exact(plain), fuzzy(std::nullopt)}, 1, {plain, false}},
        RaceCase{"exactPlainAfterFuzzyMiss", {fuzzy(std::nullopt), exact(plain)}, 1, {plain, false}},
        RaceCase{"bothMissIsNotFound", {exact(std::nullopt), fuzzy(std::nullopt)}, 1, {std::nullopt, false}},
        RaceCase{"exactErrorFuzzyMissFails", {exact(std::nullopt, true), fuzzy(std::nullopt)}, 1, {std::nullopt, true}},
        RaceCase{"fuzzyErrorExactMissFails", {fuzzy(std::nullopt, true), exact(std::nullopt)}, 1, {std::nullopt, true}},
        RaceCase{"exactMissFuzzyErrorFails", {exact(std::nullopt), fuzzy(std::nullopt, true)}, 1, {std::nullopt, true}},
        RaceCase{"errorDoesNotSpoilAFallback", {exact(plain), fuzzy(std::nullopt, true)}, 1, {plain, false}},
        RaceCase{"bothErrorsFail", {exact(std::nullopt, true), fuzzy(std::nullopt, true)}, 1, {std::nullopt, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RaceTable, ABusyServiceOutranksAnEarlierFailureForTheRetry)
{
    const Instant retryAt{Seconds{1'700'000'030}};
    // Both orders must give the same outcome, so the busy answer is chosen for its retry time and
    // not for coming first or last.
    for (const bool busyFirst : {true, false}) {
        LookupRace race;
        const Event busy{Kind::fuzzy, std::nullopt, true, QStringLiteral("HTTP 429 from lrclib.net"), retryAt};
        const Event timedOut{Kind::exact, std::nullopt, true, QStringLiteral("lrclib.net timed out after 10 s")};
        EXPECT_FALSE(race.handle(busyFirst ? busy : timedOut).decision);
        const LookupRace::Step step = race.handle(busyFirst ? timedOut : busy);
        ASSERT_TRUE(step.decision);
        EXPECT_EQ(*step.decision, (Outcome{std::nullopt, true, QStringLiteral("HTTP 429 from lrclib.net"), retryAt})) << busyFirst;
    }
}

// With no fuzzy record to fall back on, the end of the grace decides nothing. Plain exact lyrics
// do not decide either while the search may still bring something better; noEventsLeft then
// settles for them.
TEST(RaceTable, GraceOverWithoutAFuzzyRecordWaits)
{
    LookupRace race;
    EXPECT_FALSE(race.handle(graceOver()).decision);
    EXPECT_FALSE(race.handle(exact(plain)).decision);
    EXPECT_EQ(race.noEventsLeft(), (Outcome{plain, false}));
}

namespace {

// A lookup that answers after a delay, and remembers whether it was aborted.
struct FakeLookup {
    FakeLookup(int delayMs, LookupResult result)
        : delayMs(delayMs)
        , result(std::move(result))
    {
    }

    int delayMs;
    LookupResult result;
    // The flags are shared pointers because lookup() copies the whole object into its closure. The
    // copy and the test's own object must see the same values.
    std::shared_ptr<bool> aborted = std::make_shared<bool>(false);
    std::shared_ptr<bool> answered = std::make_shared<bool>(false);
    std::shared_ptr<bool> started = std::make_shared<bool>(false);

    // Starting the lookup arms a timer and returns the function that aborts it. The result arrives
    // through done, never before the start has returned.
    Lookup lookup() const
    {
        return [*this](LookupDone done) {
            *started = true;
            auto* timer = new QTimer(QCoreApplication::instance()); // a timer left to deleteLater still goes with the application
            timer->setSingleShot(true);
            // The timer is also the context of the connection, so deleting it drops the pending
            // answer. Inside its own signal it may only be released with deleteLater. The answered
            // flag is set before done runs, so whatever done starts can already see it.
            QObject::connect(timer, &QTimer::timeout, timer, [timer, done, result = result, answered = answered] {
                timer->deleteLater();
                *answered = true;
                done(result);
            });
            timer->start(delayMs);
            // The QPointer turns null once the timer is gone, which makes a late or repeated abort
            // harmless. The flag is set even then, so it records that abort was called and not
            // that it stopped something.
            return [guard = QPointer<QTimer>(timer), aborted = aborted] {
                *aborted = true;
                delete guard.data();
            };
        };
    }
};

struct RaceResult {
    std::optional<Outcome> outcome;
};

// Both lookups start at once unless searchAfter says otherwise.
std::shared_ptr<RaceResult> race(double grace, const FakeLookup& exactLookup, const FakeLookup& fuzzyLookup, QObject* parent,
                                 double searchAfter = 0)
{
    // Shared with the callback, since this function returns before the race is decided and the
    // caller reads the outcome later.
    auto result = std::make_shared<RaceResult>();
    runLookupRace({searchAfter, grace}, exactLookup.lookup(), fuzzyLookup.lookup(), [result](const Outcome& o) { result->outcome = o; }, parent);
    return result;
}

} // namespace

TEST(RaceRunner, ExactMissThenFuzzyHitAnswersWithoutWaitingForGrace)
{
    QObject owner;
    const FakeLookup exactMiss{30, LookupResult()};
    const FakeLookup fuzzyFound{120, {fuzzyHit(), std::nullopt}};
    // The grace is 60 s but the wait below gives up after 20 s, so the test can only pass if the
    // fuzzy hit at 120 ms is taken without the grace.
    const auto result = race(60, exactMiss, fuzzyFound, &owner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result->outcome.has_value(); }, 20000));
    EXPECT_EQ(*result->outcome, (Outcome{fuzzyHit(), false}));
    // A lookup that has already answered must not be aborted afterwards.
    EXPECT_FALSE(*exactMiss.aborted);
}

TEST(RaceRunner, ExactSyncedWithinGraceBeatsAnEarlierFuzzyHit)
{
    QObject owner;
    const FakeLookup exactSynced{300, {synced, std::nullopt}};
    const FakeLookup fuzzyFound{10, {fuzzyHit(), std::nullopt}};
    // The fuzzy hit comes at about 10 ms and is held back; the synced record at about 300 ms is
    // well within the 60 s and takes its place.
    const auto result = race(60, exactSynced, fuzzyFound, &owner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result->outcome.has_value(); }, 20000));
    EXPECT_EQ(*result->outcome, (Outcome{synced, false}));
}

TEST(RaceRunner, GraceEndsASlowExactLookupAndAbortsIt)
{
    QObject owner;
    const FakeLookup exactSlow{60'000, {synced, std::nullopt}};
    const FakeLookup fuzzyFound{10, {fuzzyHit(), std::nullopt}};
    // The fuzzy hit at about 10 ms starts a grace of 0.2 s, so the race ends after roughly 210 ms,
    // long before the exact lookup's 60 s.
    const auto result = race(0.2, exactSlow, fuzzyFound, &owner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result->outcome.has_value(); }, 20000));
    EXPECT_EQ(*result->outcome, (Outcome{fuzzyHit(), false}));
    EXPECT_TRUE(*exactSlow.aborted);
    EXPECT_FALSE(*exactSlow.answered);
}

TEST(RaceRunner, AnExactErrorAndAFuzzyMissFailWithTheErrorsReason)
{
    QObject owner;
    const FakeLookup exactTimedOut{20, {std::nullopt, LookupError::transport(QStringLiteral("lrclib.net timed out after 10 s"))}};
    const FakeLookup fuzzyMiss{40, LookupResult()};
    const auto result = race(60, exactTimedOut, fuzzyMiss, &owner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result->outcome.has_value(); }, 20000));
    EXPECT_EQ(*result->outcome, (Outcome{std::nullopt, true, QStringLiteral("lrclib.net timed out after 10 s")}));
}

TEST(RaceRunner, AbortingOrDeletingTheOwnerStopsBothLookups)
{
    const FakeLookup exactLookup{50, {synced, std::nullopt}};
    const FakeLookup fuzzyLookup{50, {fuzzyHit(), std::nullopt}};
    auto result = std::make_shared<RaceResult>();
    {
        QObject owner;
        const AbortLookup abort = runLookupRace({0, 60}, exactLookup.lookup(), fuzzyLookup.lookup(), [result](const Outcome& o) { result->outcome = o; }, &owner);
        // Called twice on purpose: a second abort, and the owner's destruction after it, must do
        // no harm.
        abort();
        abort();
    }
    EXPECT_TRUE(*exactLookup.aborted && *fuzzyLookup.aborted);

    const FakeLookup exactAgain{50, {synced, std::nullopt}};
    const FakeLookup fuzzyAgain{50, {fuzzyHit(), std::nullopt}};
    {
        QObject owner;
        // The abort function is dropped here, so only the owner's destruction at the end of the
        // block can stop the lookups.
        runLookupRace({0, 60}, exactAgain.lookup(), fuzzyAgain.lookup(), [result](const Outcome& o) { result->outcome = o; }, &owner);
    }
    EXPECT_TRUE(*exactAgain.aborted && *fuzzyAgain.aborted);
    // Three times the 50 ms delay, so a lookup that was still alive would have answered by now.
    // Both races write to the same result, so the check covers them both.
    QTest::qWait(150);
    EXPECT_FALSE(result->outcome);
}

// The exact lookup goes first; the search joins it once the exact one has answered without a
// win, or after searchAfter.

TEST(RaceRunner, TheSearchStartsOnceTheExactLookupHasAnsweredWithoutAWin)
{
    QObject owner;
    const FakeLookup exactMiss{30, LookupResult()};
    const FakeLookup fuzzyFound{10, {fuzzyHit(), std::nullopt}};
    bool exactAnsweredFirst = false;
    // Wraps the search to note, at the moment it starts, whether the exact lookup has answered by
    // then.
    const Lookup fuzzy = [&exactAnsweredFirst, &exactMiss, inner = fuzzyFound.lookup()](LookupDone done) {
        exactAnsweredFirst = *exactMiss.answered;
        return inner(std::move(done));
    };
    auto result = std::make_shared<RaceResult>();
    // With 60 s before the search would start by itself and only 20 s of waiting, nothing but the
    // exact miss can have started it.
    runLookupRace({60, 60}, exactMiss.lookup(), fuzzy, [result](const Outcome& o) { result->outcome = o; }, &owner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result->outcome.has_value(); }, 20000));
    EXPECT_EQ(*result->outcome, (Outcome{fuzzyHit(), false}));
    EXPECT_TRUE(exactAnsweredFirst);
}

TEST(RaceRunner, ASlowExactLookupGetsTheSearchBesideItAfterSearchAfter)
{
    QObject owner;
    const FakeLookup exactSlow{60'000, {synced, std::nullopt}};
    const FakeLookup fuzzyFound{10, {fuzzyHit(), std::nullopt}};
    // The search starts after 0.2 s and hits at about 0.21 s; the grace then runs out at about
    // 0.41 s and the fuzzy record wins.
    const auto result = race(0.2, exactSlow, fuzzyFound, &owner, 0.2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result->outcome.has_value(); }, 20000));
    EXPECT_EQ(*result->outcome, (Outcome{fuzzyHit(), false}));
    EXPECT_TRUE(*exactSlow.aborted);
}

TEST(RaceRunner, AnExactWinNeverStartsTheSearch)
{
    QObject owner;
    const FakeLookup exactSynced{10, {synced, std::nullopt}};
    const FakeLookup fuzzyFound{10, {fuzzyHit(), std::nullopt}};
    const auto result = race(60, exactSynced, fuzzyFound, &owner, 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return result->outcome.has_value(); }, 20000));
    EXPECT_EQ(*result->outcome, (Outcome{synced, false}));
    // The flag is set as soon as a lookup is called, so this rules out even a search that was
    // started and then aborted.
    EXPECT_FALSE(*fuzzyFound.started);
}
