#include "AppleScriptSnapshot.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const Instant at{Seconds{500}};

AppleScriptItem text(const char* value) { return {.text = QString::fromUtf8(value)}; }
AppleScriptItem number(double value) { return {.number = value}; }
const AppleScriptItem neither{};

struct QuickCase {
    const char* name;
    AppleScriptList list;
    PlaybackState state;
    double position;
    std::optional<QString> trackID;
};

class AppleScriptQuick : public testing::TestWithParam<QuickCase> {};

TEST_P(AppleScriptQuick, ReadsStatePositionAndId)
{
    const PlayerSample s = AppleScript::snapshot(GetParam().list, at);
    EXPECT_EQ(s.state, GetParam().state);
    EXPECT_EQ(s.position, GetParam().position);
    EXPECT_EQ(s.trackID, GetParam().trackID);
    EXPECT_FALSE(s.track);
    EXPECT_FALSE(s.failed || s.permissionDenied);
    EXPECT_EQ(s.sampledAt, at);
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, AppleScriptQuick, testing::Values(
    QuickCase{"playing", {text("playing"), number(12.5), text("spotify:track:x")}, PlaybackState::playing, 12.5, "spotify:track:x"},
    QuickCase{"paused", {text("paused"), number(3), text("spotify:track:x")}, PlaybackState::paused, 3, "spotify:track:x"},
    QuickCase{"otherWordIsPaused", {text("fast forwarding"), number(3), text("spotify:track:x")}, PlaybackState::paused, 3, "spotify:track:x"},
    QuickCase{"stoppedOneItem", {text("stopped")}, PlaybackState::stopped, 0, std::nullopt},
    QuickCase{"stoppedWithItems", {text("stopped"), number(3), text("spotify:track:x")}, PlaybackState::stopped, 0, std::nullopt},
    QuickCase{"empty", {}, PlaybackState::stopped, 0, std::nullopt},
    QuickCase{"twoItems", {text("playing"), number(3)}, PlaybackState::stopped, 0, std::nullopt},
    QuickCase{"emptyId", {text("playing"), number(3), text("")}, PlaybackState::stopped, 0, std::nullopt},
    QuickCase{"idNotText", {text("playing"), number(3), number(7)}, PlaybackState::stopped, 0, std::nullopt},
    QuickCase{"wordNotText", {number(1), number(3), text("spotify:track:x")}, PlaybackState::stopped, 0, std::nullopt},
    QuickCase{"positionMissingValue", {text("playing"), neither, text("spotify:track:x")}, PlaybackState::playing, 0, "spotify:track:x"},
    QuickCase{"negativePosition", {text("playing"), number(-0.5), text("spotify:track:x")}, PlaybackState::playing, 0, "spotify:track:x"},
    QuickCase{"nanPosition", {text("playing"), number(nan), text("spotify:track:x")}, PlaybackState::playing, 0, "spotify:track:x"},
    QuickCase{"infinitePosition", {text("playing"), number(infinity), text("spotify:track:x")}, PlaybackState::playing, 0, "spotify:track:x"},
    QuickCase{"extraItems", {text("playing"), number(1), text("spotify:ad:y"), text("more")}, PlaybackState::playing, 1, "spotify:ad:y"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TrackCase {
    const char* name;
    AppleScriptList list;
    std::optional<TrackInfo> expected;
};

class AppleScriptTrack : public testing::TestWithParam<TrackCase> {};

TEST_P(AppleScriptTrack, ReadsTheSixItems)
{
    EXPECT_EQ(AppleScript::track(GetParam().list), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppleScriptTrack, testing::Values(
    TrackCase{"full", {text("spotify:track:x"), text("Song"), text("A & B"), text("Album"), number(215000), text("https://i.scdn.co/image/h")},
              TrackInfo{"spotify:track:x", "Song", "A & B", "Album", 215, "https://i.scdn.co/image/h"}},
    TrackCase{"halfSecond", {text("spotify:episode:e"), text("Ep"), text(""), text("Show"), number(500), text("")},
              TrackInfo{"spotify:episode:e", "Ep", "", "Show", 0.5, ""}},
    TrackCase{"oddItems", {text("id"), neither, number(3), neither, text("long"), neither}, TrackInfo{"id", "", "", "", 0, ""}},
    TrackCase{"negativeDuration", {text("id"), text("n"), text("a"), text("b"), number(-1000), text("")}, TrackInfo{"id", "n", "a", "b", 0, ""}},
    TrackCase{"nanDuration", {text("id"), text("n"), text("a"), text("b"), number(nan), text("")}, TrackInfo{"id", "n", "a", "b", 0, ""}},
    TrackCase{"fiveItems", {text("id"), text("n"), text("a"), text("b"), number(1000)}, std::nullopt},
    TrackCase{"emptyId", {text(""), text("n"), text("a"), text("b"), number(1000), text("")}, std::nullopt},
    TrackCase{"idNotText", {number(1), text("n"), text("a"), text("b"), number(1000), text("")}, std::nullopt},
    TrackCase{"empty", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
