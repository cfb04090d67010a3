/*
 * Checks the chooser's rules as plain functions, with no window and no lyrics service: the texts
 * for lengths, rows, previews and the status line, and which row is selected after an answer. Most
 * tests walk a table of inputs and expected results, and candidate() supplies the rows. The
 * expected texts hold characters outside ASCII, so they are read with fromUtf8.
 */
#include "ChooserRules.h"
#include "TimeOfDay.h"

#include <gtest/gtest.h>

using namespace ChooserRules;

namespace {

// Title and artist are the same for each row, so rows differ by choice and kind. Album, lengths
// and preview are left for the test to set.
LyricsCandidate candidate(LyricsChoice choice, LyricsCandidate::Kind kind = LyricsCandidate::Kind::synced)
{
    LyricsCandidate c;
    c.choice = std::move(choice);
    c.title = QStringLiteral("Shine");
    c.artist = QStringLiteral("Take That");
    c.kind = kind;
    return c;
}

} // namespace

TEST(ChooserRules, Durations)
{
    // Seconds are rounded before they are split, so 59.6 becomes 60 and then 1:00, not 0:60. 3723
    // is 3600 + 2 * 60 + 3, hence 1:02:03. A missing or negative length gives no text, while zero
    // is a length.
    const struct {
        std::optional<double> seconds;
        const char* text;
    } cases[] = {{std::nullopt, ""}, {-1.0, ""}, {0.0, "0:00"}, {59.6, "1:00"}, {200.0, "3:20"}, {3723.0, "1:02:03"}};
    for (const auto& c : cases)
        EXPECT_EQ(durationText(c.seconds), QString::fromUtf8(c.text)) << c.seconds.value_or(-99);
}

TEST(ChooserRules, DifferencesToTheTracksLength)
{
    // Differences are rounded to whole seconds, so 0.4 either way is the same length and 2.6 is
    // +3s. They stay in seconds above a minute: 95 is +95s. The minus is the typographic sign, not
    // a hyphen.
    const struct {
        std::optional<double> seconds;
        const char* text;
    } cases[] = {{std::nullopt, ""}, {0.0, "same length"}, {0.4, "same length"}, {-0.4, "same length"}, {2.0, "+2s"},
                 {2.6, "+3s"}, {-12.2, "−12s"}, {95.0, "+95s"}};
    for (const auto& c : cases)
        EXPECT_EQ(differenceText(c.seconds), QString::fromUtf8(c.text)) << c.seconds.value_or(-99);
}

TEST(ChooserRules, RowTexts)
{
    // 202 seconds read as 3:22, with the difference in brackets. The other two rows show that an
    // unknown part goes together with its separator or brackets.
    LyricsCandidate full = candidate(LyricsChoice::record(2), LyricsCandidate::Kind::wordSynced);
    full.album = QStringLiteral("Beautiful World");
    full.duration = 202;
    full.durationDifference = 2;
    LyricsCandidate unknownLength = candidate(LyricsChoice::record(3), LyricsCandidate::Kind::plain);
    LyricsCandidate lengthOnly = candidate(LyricsChoice::file("/music/Shine.lrc"));
    lengthOnly.duration = 200;
    lengthOnly.artist.clear();
    const struct {
        const LyricsCandidate& candidate;
        const char* heading;
        const char* detail;
    } cases[] = {
        {full, "Shine — Take That", "Beautiful World · 3:22 (+2s) · Word-synced"},
        {unknownLength, "Shine — Take That", "Plain"},
        {lengthOnly, "Shine", "Your file · 3:20 · Synced"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(headingText(c.candidate), QString::fromUtf8(c.heading));
        EXPECT_EQ(detailText(c.candidate), QString::fromUtf8(c.detail));
    }
    EXPECT_EQ(kindText(LyricsCandidate::Kind::instrumental), QStringLiteral("Instrumental"));
}

TEST(ChooserRules, PreviewShowsTheFirstLinesOrThatThereAreNoWords)
{
    LyricsCandidate sung = candidate(LyricsChoice::record(2));
    sung.preview = {QStringLiteral("The right lyrics"), QStringLiteral("Second line")};
    EXPECT_EQ(previewText(sung), QStringLiteral("The right lyrics\nSecond line"));
    EXPECT_EQ(previewText(candidate(LyricsChoice::record(4), LyricsCandidate::Kind::instrumental)), QStringLiteral("Instrumental: no words to show"));
}

TEST(ChooserRules, StatusLine)
{
    const Instant busyUntil = Instant{Seconds{1'700'000'030}};
    // The expected time comes from timeOfDayText as well, so the table holds no fixed clock time.
    // The string has to outlive the table, which keeps a pointer into it.
    const std::string busyText = "The lyrics service is busy: searching again at " + timeOfDayText(busyUntil).toStdString();
    // The order of the rules shows where several apply: a running search hides the count, a
    // failure is told even with rows found, and a retry time replaces the failure's reason.
    const struct {
        Status status;
        const char* text;
    } cases[] = {
        {{.hasTrack = false}, "Nothing is playing"},
        {{.busy = true}, "Searching…"},
        {{.busy = true, .found = 2}, "Searching…"},
        {{.failure = QStringLiteral("the service answered with HTTP 503"), .found = 1},
         "The lyrics service could not be searched: the service answered with HTTP 503"},
        {{.failure = QStringLiteral("HTTP 429 from lrclib.net"), .retryAt = busyUntil, .found = 1}, busyText.c_str()},
        {{.found = 0}, "No lyrics found: try other words"},
        {{.found = 3}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statusText(c.status), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(currentText(std::nullopt), QStringLiteral("Now: found automatically"));
    EXPECT_EQ(currentText(LyricsChoice::record(2)), QStringLiteral("Now: lyrics you chose"));
    EXPECT_EQ(currentText(LyricsChoice::noLyrics()), QStringLiteral("Now: no lyrics (your choice)"));
}

TEST(ChooserRules, SelectionAfterAnAnswer)
{
    const QList<LyricsCandidate> rows{candidate(LyricsChoice::file("/a.lrc")), candidate(LyricsChoice::record(2)),
                                      candidate(LyricsChoice::record(3))};
    // The selected row is kept if it is still listed, else the chosen one is taken, else the
    // first; no rows give -1. In "a selection gone" record 9 is not listed, so record 3 at index 2
    // is selected.
    const struct {
        const char* name;
        QList<LyricsCandidate> rows;
        std::optional<LyricsChoice> selected;
        std::optional<LyricsChoice> chosen;
        int expected;
    } cases[] = {
        {"empty", {}, LyricsChoice::record(2), LyricsChoice::record(2), -1},
        {"first by default", rows, std::nullopt, std::nullopt, 0},
        {"the chosen lyrics", rows, std::nullopt, LyricsChoice::record(3), 2},
        {"the selection stays", rows, LyricsChoice::record(2), LyricsChoice::record(3), 1},
        {"a selection gone", rows, LyricsChoice::record(9), LyricsChoice::record(3), 2},
        {"no lyrics chosen", rows, std::nullopt, LyricsChoice::noLyrics(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selectionAfter(c.rows, c.selected, c.chosen), c.expected) << c.name;
}
