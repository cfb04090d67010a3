/*
 * Checks the rules that turn the list of sink inputs into what to capture for one player and when
 * to show its levels. A stream is first matched to the player by name or binary. The matching
 * streams are then put in index order and reduced to one target with its sink. The latency of that
 * stream finally decides how long measured levels are held back. No sound server is needed, since
 * the inputs are built by hand.
 */
#include "PlayerStreams.h"

#include <gmock/gmock.h>

#include <string>

namespace {

// Both latencies start at 0, so a test sets just the ones it is about.
SinkInput stream(std::uint32_t index, std::string name, std::string binary, bool corked = false, std::uint32_t sink = 0)
{
    return {index, sink, std::move(name), std::move(binary), corked, 0, 0};
}

struct MatchCase {
    const char* label;
    const char* name;
    const char* binary;
    const char* player;
    bool belongs;
};

class PlayerStreamsMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(PlayerStreamsMatch, NameOrBinaryEqualsThePlayerIgnoringCase)
{
    const MatchCase c = GetParam();
    EXPECT_EQ(PlayerStreams::belongsTo(stream(1, c.name, c.binary), c.player), c.belongs) << c.name << " / " << c.binary << " vs " << c.player;
}

// The whole string has to match, so "spotifyd" is not "spotify", while "mpv Media Player" still
// belongs to mpv through its binary. An empty player matches nothing, not even a stream whose name
// and binary are empty too.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerStreamsMatch,
                         testing::Values(MatchCase{"both", "spotify", "spotify", "spotify", true},
                                         MatchCase{"nameOnly", "Spotify", "", "spotify", true},
                                         MatchCase{"binaryOnly", "", "SPOTIFY", "spotify", true},
                                         MatchCase{"otherPlayer", "mpv Media Player", "mpv", "mpv", true},
                                         MatchCase{"longerName", "spotifyd", "spotifyd", "spotify", false},
                                         MatchCase{"otherProgram", "Firefox", "firefox", "spotify", false},
                                         MatchCase{"noPlayer", "", "", "", false},
                                         MatchCase{"noPlayerNamed", "spotify", "pacat", "", false}),
                         [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.label); });

TEST(PlayerStreams, PicksThePlayersStreamsByIndex)
{
    // The input has 9 before 4, so the expected order 4, 9 shows that the result is sorted and not
    // merely filtered.
    const std::vector<SinkInput> all{stream(9, "spotify", "spotify"), stream(3, "Firefox", "firefox"), stream(4, "Spotify", "spotify")};
    const std::vector<SinkInput> mine = PlayerStreams::of(all, "spotify");
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].index, 4u);
    EXPECT_EQ(mine[1].index, 9u);
}

TEST(PlayerStreams, TargetIsTheNewestPlayingStreamElseTheNewest)
{
    EXPECT_EQ(PlayerStreams::target({}), std::nullopt);
    const std::vector<SinkInput> oneCorked{stream(4, "spotify", "", false, 1), stream(9, "spotify", "", true, 2)};
    // Stream 9 is newer but corked, so 4 and its sink 1 win. The target still lists both indexes.
    EXPECT_EQ(PlayerStreams::target(oneCorked), (CaptureTarget{{4, 9}, 4, 1}));
    const std::vector<SinkInput> allCorked{stream(4, "spotify", "", true, 1), stream(9, "spotify", "", true, 2)};
    EXPECT_EQ(PlayerStreams::target(allCorked), (CaptureTarget{{4, 9}, 9, 2}));
}

TEST(PlayerStreams, OutputLatencyAddsBufferAndSinkUpTo0_5Seconds)
{
    SinkInput s = stream(1, "spotify", "");
    s.bufferUsec = 16667;
    s.sinkUsec = 25000;
    // 16667 + 25000 = 41667 microseconds, given in seconds.
    EXPECT_DOUBLE_EQ(PlayerStreams::outputLatency(s), 0.041667);
    s.sinkUsec = 2'000'000;
    // The sum would be 2.016667 s and is capped.
    EXPECT_DOUBLE_EQ(PlayerStreams::outputLatency(s), 0.5);
}

TEST(PlayerStreams, LevelsAreDueHalfAFragmentBeforeTheOutputLatency)
{
    SinkInput s = stream(1, "spotify", "");
    s.sinkUsec = 100'000;
    // 0.1 s of latency minus half of the 0.03 s fragment leaves 0.085 s.
    EXPECT_DOUBLE_EQ(PlayerStreams::levelsDelay(s, 0.03), 0.085);
    s.sinkUsec = 10'000;
    // 0.01 - 0.015 would be negative, so the delay stops at 0.
    EXPECT_DOUBLE_EQ(PlayerStreams::levelsDelay(s, 0.03), 0.0) << "never before the sound was captured";
}

} // namespace
