/*
 * Checks the wording and the decisions behind the two submission windows without opening a window.
 * Most tests run a table of cases through the free functions of SubmissionRules and compare the
 * result with the exact text or answer expected, naming the failing case in the message. The texts
 * that depend on a submission's progress are made from a Status, which the status helper fills
 * with fixed service values, so a case gives just its purpose, state and message. The functions
 * are called directly, with no network and no event loop. The one thing shared between tests is
 * the default locale, which the length test changes and puts back.
 */
#include "SubmissionRules.h"
#include "TimeOfDay.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace SubmissionRules;
using State = LyricsPublisher::State;

namespace {

// Fills Status by position, so a field added or moved there must be followed here. The service is
// not busy unless a test sets busyUntil afterwards, and 16.8e6 is the number the solving text
// gives as "about 16.8 million hashes".
Status status(Purpose purpose, State state, QString message = {})
{
    return {purpose, state, std::move(message), std::nullopt, QStringLiteral("https://lrclib.net"), QStringLiteral("lrclib.net"), 16.8e6};
}

} // namespace

// What the window says, before, during and after, for either purpose.
TEST(SubmissionRules, TheStatusSaysWhereItIsAndHowItWent)
{
    const QString refusal = QStringLiteral("Synced lyrics are too short (HTTP 400 from lrclib.net)");
    const QString failure = QStringLiteral("connection refused by lrclib.net");
    // The question asked in the idle state names the full address, while the later states name the
    // host. A message is quoted for refused and failed; the expired and cancelled cases pass one
    // too, to show that it is left out in favour of a fixed text.
    const struct {
        Purpose purpose;
        State state;
        QString message;
        const char* said;
    } cases[] = {
        {Purpose::publish, State::idle, {}, "Publish these lyrics to https://lrclib.net?"},
        {Purpose::report, State::idle, {}, "Report these lyrics to https://lrclib.net as wrong?"},
        {Purpose::publish, State::challenging, {}, "Asking lrclib.net for a challenge…"},
        {Purpose::report, State::solving, {}, "Working out the proof of work lrclib.net asks for (about 16.8 million hashes)…"},
        {Purpose::publish, State::sending, {}, "Sending the lyrics to lrclib.net…"},
        {Purpose::report, State::sending, {}, "Sending the report to lrclib.net…"},
        {Purpose::publish, State::done, {}, "Published: thank you! Everyone who plays this song now finds these lyrics at lrclib.net."},
        {Purpose::report, State::done, {}, "Reported: thank you! lrclib.net now knows these lyrics are wrong."},
        {Purpose::publish, State::refused, refusal, "Not published: lrclib.net refused the lyrics: Synced lyrics are too short (HTTP 400 from lrclib.net)"},
        {Purpose::report, State::refused, refusal, "Not reported: lrclib.net refused the report: Synced lyrics are too short (HTTP 400 from lrclib.net)"},
        {Purpose::publish, State::expired, QStringLiteral("the challenge expired …"),
         "Not published: the challenge from lrclib.net expired before its answer could be sent. Try again."},
        {Purpose::report, State::expired, {}, "Not reported: the challenge from lrclib.net expired before its answer could be sent. Try again."},
        {Purpose::publish, State::cancelled, QStringLiteral("cancelled"), "Cancelled: nothing was sent."},
        {Purpose::publish, State::failed, failure, "Not published: connection refused by lrclib.net"},
        {Purpose::report, State::failed, failure, "Not reported: connection refused by lrclib.net"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statusText(status(c.purpose, c.state, c.message)), QString::fromUtf8(c.said)) << c.said;
}

TEST(SubmissionRules, ABusyServiceIsWaitedForUntilTheTimeItNamed)
{
    // A fixed moment, noon UTC on 1 January 2030. The expected text is made with timeOfDayText as
    // well, so the test does not depend on how the machine would write that time.
    const Instant at = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(12);
    Status waiting = status(Purpose::publish, State::challenging);
    waiting.busyUntil = at;
    EXPECT_EQ(statusText(waiting), QStringLiteral("lrclib.net is busy: waiting until %1, then going on").arg(timeOfDayText(at)));
    // busyUntil is still set, and it must win over the ordinary sending text.
    waiting.state = State::sending;
    EXPECT_TRUE(statusText(waiting).startsWith(QStringLiteral("lrclib.net is busy: waiting until "))) << "the publish itself waits the same";
}

TEST(SubmissionRules, TheButtonsFollowTheSubmission)
{
    // While a submission runs, and once it is done, no action is offered; the labels in those rows
    // are fillers that the loop skips. Dismissing reads Cancel up to the end of the run and Close
    // after it.
    const struct {
        State state;
        bool offers;
        const char* publish;
        const char* report;
        const char* dismiss;
    } cases[] = {
        {State::idle, true, "Publish", "Report", "Cancel"},
        {State::challenging, false, "Try Again", "Try Again", "Cancel"},
        {State::solving, false, "Try Again", "Try Again", "Cancel"},
        {State::sending, false, "Try Again", "Try Again", "Cancel"},
        {State::done, false, "Try Again", "Try Again", "Close"},
        {State::refused, true, "Try Again", "Try Again", "Close"},
        {State::expired, true, "Try Again", "Try Again", "Close"},
        {State::cancelled, true, "Try Again", "Try Again", "Close"},
        {State::failed, true, "Try Again", "Try Again", "Close"},
    };
    for (const auto& c : cases) {
        const int state = int(c.state);
        EXPECT_EQ(offersAction(c.state), c.offers) << state;
        // The label matters only where the button is offered, so actionText is not held to any
        // answer in the other states.
        if (c.offers) {
            EXPECT_EQ(actionText(Purpose::publish, c.state), QString::fromUtf8(c.publish)) << state;
            EXPECT_EQ(actionText(Purpose::report, c.state), QString::fromUtf8(c.report)) << state;
        }
        EXPECT_EQ(dismissText(c.state), QString::fromUtf8(c.dismiss)) << state;
    }
}

// A request on its way may be taken by the service all the same: it is not stopped.
TEST(SubmissionRules, WhatRunsIsStoppedOnlyBeforeItsRequestIsOnItsWay)
{
    // Sending is the state where waiting decides: held back by a busy service the request can
    // still be stopped, but once it has gone out it cannot. Challenging can be stopped either way.
    const struct {
        State state;
        bool waiting;
        bool stops;
    } cases[] = {
        {State::idle, false, false},          {State::challenging, false, true}, {State::challenging, true, true},
        {State::solving, false, true},        {State::sending, true, true},      {State::sending, false, false},
        {State::done, false, false},          {State::failed, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(canStop(c.state, c.waiting), c.stops) << int(c.state) << (c.waiting ? " waiting for the service" : "");
}

TEST(SubmissionRules, FaultsSayWhatToFix)
{
    using Fault = PublishPayload::Fault;
    const struct {
        Fault fault;
        const char* said;
    } cases[] = {
        {Fault::none, ""},
        {Fault::noTitle, "Give the song's title."},
        {Fault::noArtist, "Give the song's artist."},
        {Fault::noLength, "Give the song's length, such as 3:32, or in seconds."},
        {Fault::noWords, "These lyrics have no words to publish."},
        {Fault::noTimedLines, "These lyrics have no timed lines to publish."},
        {Fault::lineAfterEnd, "A line starts at 3:40, after the song's end at 3:32: check the length."},
    };
    // Every fault gets the same times, and lineAfterEnd is the one that quotes them: 220.2 s is
    // 3:40 with the fraction dropped, and 212 s is 3:32.
    for (const auto& c : cases)
        EXPECT_EQ(faultText(c.fault, 220.2, 212), QString::fromUtf8(c.said)) << int(c.fault);
}

TEST(SubmissionRules, LengthsAreWrittenAsMinutesAndReadEitherWay)
{
    // 212.35 s is 3 × 60 + 32.35, and the fraction is dropped. Minutes do not roll over into
    // hours: 3723 s is 62 × 60 + 3, so 62:03, though 1:02:03 is read back as the same length
    // below.
    EXPECT_EQ(lengthText(212.35), QStringLiteral("3:32"));
    EXPECT_EQ(lengthText(3723), QStringLiteral("62:03"));
    // A default-constructed QLocale is a copy of the current default, kept to be restored at the
    // end. The checks in between are EXPECT and not ASSERT, so a failing case does not return
    // before that.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    // Under the German locale both 212,5 and 212.5 must read as 212.5, although the point groups
    // thousands there. After a colon, seconds stop at 59, so 3:60 is refused while a bare 212 is
    // fine. Zero is not a length, and neither is "inf", which number parsers commonly accept.
    const struct {
        const char* typed;
        std::optional<double> seconds;
    } cases[] = {
        {"3:32", 212},
        {" 3:32 ", 212},
        {"03:05", 185},
        {"1:02:03", 3723},
        {"212", 212},
        {"212.5", 212.5},
        {"212,5", 212.5}, // the user's own decimal separator
        {"3:32.5", 212.5},
        {"0:45", 45},
        {"", std::nullopt},
        {"0", std::nullopt},
        {"0:00", std::nullopt},
        {"3:60", std::nullopt},
        {"3:", std::nullopt},
        {":32", std::nullopt},
        {"-212", std::nullopt},
        {"three minutes", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"inf", std::nullopt},
    };
    // Compares optionals, so a refused text has to give no value; an answer of 0 would fail.
    for (const auto& c : cases)
        EXPECT_EQ(readLength(QString::fromUtf8(c.typed)), c.seconds) << c.typed;
    QLocale::setDefault(before);
}

TEST(SubmissionRules, AReportNamesItsRecord)
{
    // The record number is written without a thousands separator.
    EXPECT_EQ(recordText(4711, QStringLiteral("lrclib.net")), QStringLiteral("The lyrics of record 4711 at lrclib.net"));
}
