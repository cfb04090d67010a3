/*
 * Pins the exact text lyricsStateSummary gives for the states built here. Only a synced state
 * carries details: its line count, followed by ",words" when the state was built with true as its
 * second argument. The other states give a bare name.
 */
#include "LyricsStateSummary.h"

#include <gtest/gtest.h>

TEST(LyricsStateSummary, NamesTheCaseAndCountsSyncedLines)
{
    LyricLines lines;
    for (int i = 0; i < 42; ++i)
        lines.append({i, double(i), std::nullopt, QStringLiteral("line"), {}});
    EXPECT_EQ(lyricsStateSummary(LyricsState::synced(lines, true)), QStringLiteral("synced(42,words)"));
    EXPECT_EQ(lyricsStateSummary(LyricsState::synced(lines, false)), QStringLiteral("synced(42)"));
    // No lines still gives a count, not a bare name.
    EXPECT_EQ(lyricsStateSummary(LyricsState::synced({}, false)), QStringLiteral("synced(0)"));
    EXPECT_EQ(lyricsStateSummary(LyricsState::idle()), QStringLiteral("idle"));
    EXPECT_EQ(lyricsStateSummary(LyricsState::loading()), QStringLiteral("loading"));
    EXPECT_EQ(lyricsStateSummary(LyricsState::plain()), QStringLiteral("plain"));
    EXPECT_EQ(lyricsStateSummary(LyricsState::instrumental()), QStringLiteral("instrumental"));
    EXPECT_EQ(lyricsStateSummary(LyricsState::notFound()), QStringLiteral("notFound"));
    EXPECT_EQ(lyricsStateSummary(LyricsState::failed()), QStringLiteral("failed"));
}
