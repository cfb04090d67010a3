/*
 * Checks how a Retry-After header becomes a wait, and that a lasting failure is announced once.
 * RetryAfter::read gives the wait the header names, while RetryAfter::backOff also weighs the
 * status and keeps the wait between 1 and 600 seconds. Both are given a fixed now, so dates yield
 * exact numbers without the real clock.
 */
#include "RepeatedFailure.h"
#include "RetryAfter.h"

#include <gtest/gtest.h>

namespace {

// 2023-11-14 22:13:20 UTC.
const Instant now{Seconds{1'700'000'000}};

// An empty seconds means the header could not be read, which is not the same as a wait of 0.
struct ReadCase {
    const char* name;
    const char* value;
    std::optional<double> seconds;
};

class RetryAfterRead : public ::testing::TestWithParam<ReadCase> {};

// An empty seconds means that requests may go on.
struct BackOffCase {
    const char* name;
    int status;
    const char* header;
    std::optional<double> seconds;
};

class RetryAfterBackOff : public ::testing::TestWithParam<BackOffCase> {};

// Unwraps the duration so that the tables can hold plain numbers; an empty wait stays empty.
std::optional<double> seconds(std::optional<Seconds> wait)
{
    return wait ? std::optional(wait->count()) : std::nullopt;
}

} // namespace

TEST_P(RetryAfterRead, ReadsDeltaSecondsAndHttpDates)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(seconds(RetryAfter::read(c.value, now)), c.seconds);
}

// Dates count from now, so 22:13:50 is 30 seconds after 22:13:20. The December date is 6,400
// seconds to midnight plus 17 days of 86,400, which makes 1,475,200. That is above the 1e6 a huge
// delta is cut to, so the cut does not apply to dates.
INSTANTIATE_TEST_SUITE_P(
    Values, RetryAfterRead,
    ::testing::Values(ReadCase{"deltaSeconds", "120", 120}, ReadCase{"spacedDelta", " 5 ", 5}, ReadCase{"zero", "0", 0},
                      ReadCase{"hugeDelta", "99999999999999999999", 1e6}, ReadCase{"negative", "-5", std::nullopt},
                      ReadCase{"fraction", "1.5", std::nullopt}, ReadCase{"words", "soon", std::nullopt},
                      ReadCase{"empty", "", std::nullopt}, ReadCase{"imfFixdate", "Tue, 14 Nov 2023 22:13:50 GMT", 30},
                      ReadCase{"rfc850", "Tuesday, 14-Nov-23 22:13:50 GMT", 30}, ReadCase{"asctime", "Tue Nov 14 22:13:50 2023", 30},
                      ReadCase{"asctimeSingleDigitDay", "Sat Dec  2 00:00:00 2023", 1'475'200},
                      ReadCase{"pastDateIsNoWait", "Tue, 14 Nov 2023 22:00:00 GMT", 0},
                      ReadCase{"brokenDate", "Tue, 34 Nov 2023 22:13:50 GMT", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(RetryAfterBackOff, StopsRequestsOnlyWhenTheServiceAsks)
{
    const BackOffCase& c = GetParam();
    EXPECT_EQ(seconds(RetryAfter::backOff(c.status, c.header, now)), c.seconds);
}

// A 429 always backs off: 60 seconds if the header is missing or unreadable, otherwise its wait
// held to the limits, so 0 becomes 1 and 86400 becomes 600. A 503 does so only with a readable
// header, and 500 and 200 ignore it.
INSTANTIATE_TEST_SUITE_P(
    Answers, RetryAfterBackOff,
    ::testing::Values(BackOffCase{"tooManyRequests", 429, "30", 30}, BackOffCase{"tooManyRequestsAsADate", 429, "Tue, 14 Nov 2023 22:14:20 GMT", 60},
                      BackOffCase{"tooManyRequestsUnsaid", 429, "", 60}, BackOffCase{"tooManyRequestsUnreadable", 429, "later", 60},
                      BackOffCase{"zeroIsTheShortest", 429, "0", 1}, BackOffCase{"aPastDateIsTheShortest", 429, "Tue, 14 Nov 2023 22:00:00 GMT", 1},
                      BackOffCase{"cappedAtTenMinutes", 429, "86400", 600}, BackOffCase{"unavailableWithRetryAfter", 503, "45", 45},
                      BackOffCase{"unavailableUnsaidIsAnOrdinaryFailure", 503, "", std::nullopt},
                      BackOffCase{"unavailableUnreadable", 503, "later", std::nullopt},
                      BackOffCase{"serverErrorIgnoresTheHeader", 500, "30", std::nullopt}, BackOffCase{"success", 200, "30", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RepeatedFailure, IsSaidOnceUntilItClearsOrChanges)
{
    // The calls build on each other, so their order matters. True from failed means the reason is
    // new and should be said; true from succeeded means a failure was standing and has now
    // cleared.
    RepeatedFailure failure;
    EXPECT_FALSE(failure.succeeded()) << "nothing failed yet";
    EXPECT_TRUE(failure.failed("HTTP 503 from lrclib.net"));
    EXPECT_FALSE(failure.failed("HTTP 503 from lrclib.net"));
    EXPECT_FALSE(failure.failed("HTTP 503 from lrclib.net"));
    EXPECT_TRUE(failure.failed("connection refused by lrclib.net")) << "another reason is said";
    EXPECT_TRUE(failure.succeeded());
    EXPECT_FALSE(failure.succeeded());
    EXPECT_TRUE(failure.failed("connection refused by lrclib.net")) << "said again after it cleared";
}
