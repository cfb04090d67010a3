#include "MprisPlayers.h"

#include <gtest/gtest.h>

namespace {

TEST(MprisPlayers, NamedPlayerMatchesItsBusNameAndInstances)
{
    const MprisPlayers vlc("vlc");
    EXPECT_TRUE(vlc.matches("org.mpris.MediaPlayer2.vlc"));
    EXPECT_TRUE(vlc.matches("org.mpris.MediaPlayer2.vlc.instance4242"));
    EXPECT_FALSE(vlc.matches("org.mpris.MediaPlayer2.vlcx"));
    EXPECT_FALSE(vlc.matches("org.mpris.MediaPlayer2.spotify"));
    EXPECT_FALSE(vlc.matches("org.example.vlc"));

    const MprisPlayers any("any");
    EXPECT_TRUE(any.matches("org.mpris.MediaPlayer2.spotify"));
    EXPECT_TRUE(any.matches("org.mpris.MediaPlayer2.mpv"));
    EXPECT_FALSE(any.matches("org.mpris.MediaPlayer2."));
    EXPECT_FALSE(any.matches("org.freedesktop.Notifications"));
}

TEST(MprisPlayers, KeepsOnlyMatchingPlayersAndKnowsTheirConnections)
{
    MprisPlayers players("spotify");
    players.appeared("org.mpris.MediaPlayer2.mpv", ":1.5");
    EXPECT_TRUE(players.isEmpty());
    players.appeared("org.mpris.MediaPlayer2.spotify", ":1.7");
    EXPECT_EQ(players.busNameOfOwner(":1.7"), "org.mpris.MediaPlayer2.spotify");
    EXPECT_EQ(players.busNameOfOwner(":1.5"), "");
    EXPECT_EQ(players.busNameOfOwner(""), "");
    EXPECT_EQ(players.followed(), "org.mpris.MediaPlayer2.spotify");
    players.vanished("org.mpris.MediaPlayer2.spotify");
    EXPECT_TRUE(players.isEmpty());
    EXPECT_FALSE(players.followed());
}

TEST(MprisPlayers, KeepOnlyDropsPlayersTheBusNoLongerLists)
{
    MprisPlayers players("any");
    players.appeared("org.mpris.MediaPlayer2.a", ":1.1");
    players.appeared("org.mpris.MediaPlayer2.b", ":1.2");
    players.keepOnly({"org.mpris.MediaPlayer2.b", "org.freedesktop.DBus"});
    EXPECT_FALSE(players.contains("org.mpris.MediaPlayer2.a"));
    EXPECT_TRUE(players.contains("org.mpris.MediaPlayer2.b"));
}

// One step of a story told to the players; then the player expected to be followed.
struct Step {
    enum Kind { appear, vanish, seen } kind;
    const char* player;
    const char* status = "";
    const char* followed = "";
};

struct FollowCase {
    const char* name;
    std::vector<Step> steps;
};

class MprisFollowAny : public testing::TestWithParam<FollowCase> {};

TEST_P(MprisFollowAny, PrefersThePlayingPlayerThenTheOneSeenPlayingLast)
{
    MprisPlayers players("any");
    int stepNumber = 0;
    for (const Step& step : GetParam().steps) {
        const QString busName = QStringLiteral("org.mpris.MediaPlayer2.") + QLatin1String(step.player);
        switch (step.kind) {
        case Step::appear: players.appeared(busName, busName); break;
        case Step::vanish: players.vanished(busName); break;
        case Step::seen: players.statusSeen(busName, QLatin1String(step.status)); break;
        }
        const QString expected = *step.followed ? QStringLiteral("org.mpris.MediaPlayer2.") + QLatin1String(step.followed) : QString();
        EXPECT_EQ(players.followed().value_or(QString()), expected) << "after step " << stepNumber;
        ++stepNumber;
    }
}

INSTANTIATE_TEST_SUITE_P(Stories, MprisFollowAny, testing::Values(
    FollowCase{"firstByNameUntilOnePlays", {
        {Step::appear, "b", "", "b"},
        {Step::appear, "a", "", "a"},
        {Step::seen, "b", "Playing", "b"},
        {Step::seen, "a", "Paused", "b"}}},
    FollowCase{"newestPlayerThatStartedWins", {
        {Step::appear, "a", "", "a"},
        {Step::appear, "b", "", "a"},
        {Step::seen, "a", "Playing", "a"},
        {Step::seen, "b", "Playing", "b"},
        {Step::seen, "b", "Paused", "a"},
        {Step::seen, "a", "Playing", "a"}}},
    FollowCase{"seenPlayingLastWhenNonePlays", {
        {Step::appear, "a", "", "a"},
        {Step::appear, "b", "", "a"},
        {Step::seen, "b", "Playing", "b"},
        {Step::seen, "a", "Playing", "a"},
        {Step::seen, "a", "Paused", "b"},
        {Step::seen, "b", "Stopped", "b"},
        {Step::seen, "a", "Stopped", "b"}}},
    FollowCase{"followedPlayerQuits", {
        {Step::appear, "a", "", "a"},
        {Step::appear, "b", "", "a"},
        {Step::seen, "b", "Playing", "b"},
        {Step::vanish, "b", "", "a"},
        {Step::vanish, "a", "", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MprisPlayerSetting, DefaultsToSpotifyAndAcceptsBusNames)
{
    EXPECT_EQ(Mpris::playerName(std::nullopt), "spotify");
    EXPECT_EQ(Mpris::playerName(QVariant("")), "spotify");
    EXPECT_EQ(Mpris::playerName(QVariant("  vlc ")), "vlc");
    EXPECT_EQ(Mpris::playerName(QVariant("any")), "any");
    EXPECT_EQ(Mpris::playerName(QVariant("org.mpris.MediaPlayer2.mpv")), "mpv");
}

TEST(MprisPlayerSetting, ThePlayerOfABusNameIsItsFirstWord)
{
    EXPECT_EQ(Mpris::playerOfBusName("org.mpris.MediaPlayer2.vlc.instance4711"), "vlc");
    EXPECT_EQ(Mpris::playerOfBusName("org.mpris.MediaPlayer2.spotify"), "spotify");
    EXPECT_EQ(Mpris::playerOfBusName("org.example.other"), "");
}

} // namespace
