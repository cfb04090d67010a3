/*
 * Checks the bookkeeping that decides which media player on the bus is followed. Tests feed
 * MprisPlayers the events a bus would give, namely names appearing and vanishing, identities and
 * playback statuses, and then ask which player is followed, what it is called and which choices
 * can be offered. No bus is needed, because names and owners are plain strings. The setting
 * narrows the choice to one player, "any" takes whichever played most recently, and an empty
 * setting prefers Spotify.
 */
#include "MprisPlayers.h"

#include <gtest/gtest.h>

namespace {

const QString prefix = QStringLiteral("org.mpris.MediaPlayer2.");

// One setting against one player. The identity and the desktop entry may be empty, and an empty
// value must not cause a match.
struct MatchCase {
    const char* setting;
    const char* player; // bus name after the prefix
    const char* identity;
    const char* desktopEntry;
    bool matches;
};

class MprisPlayerMatching : public testing::TestWithParam<MatchCase> {};

TEST_P(MprisPlayerMatching, NamesAreComparedWithoutCaseToBusNameIdentityAndDesktopEntry)
{
    const MatchCase& c = GetParam();
    MprisPlayers players(QString::fromUtf8(c.setting));
    const QString busName = prefix + QString::fromUtf8(c.player);
    // The bus name is known first, and identity and desktop entry follow in a second call.
    // Matching is asked only after both.
    players.appeared(busName, ":1.1");
    players.identified(busName, QString::fromUtf8(c.identity), QString::fromUtf8(c.desktopEntry));
    EXPECT_EQ(players.matches(busName), c.matches);
    // With a single player on the bus, followed() and hasMatch() must agree with matches().
    EXPECT_EQ(players.followed().has_value(), c.matches);
    EXPECT_EQ(players.hasMatch(), c.matches);
}

// A dotted bus name is not matched by its first part, so "io" does not find
// io.github.celluloid_player.Celluloid, and "vlc" does not find vlcx. Both "any" and the empty
// setting match everything. The tests are named by index because the settings hold spaces and
// dots, which gtest does not allow in names.
INSTANTIATE_TEST_SUITE_P(Cases, MprisPlayerMatching, testing::Values(
    MatchCase{"vlc", "vlc", "VLC media player", "vlc", true},
    MatchCase{"vlc", "vlc.instance4242", "VLC media player", "vlc", true},
    MatchCase{"vlc", "vlcx", "Other", "", false},
    MatchCase{"vlc", "spotify", "Spotify", "spotify", false},
    MatchCase{"lollypop", "Lollypop", "Lollypop", "org.gnome.Lollypop", true},
    MatchCase{"VLC Media Player", "vlc", "VLC media player", "vlc", true},
    MatchCase{"celluloid", "io.github.celluloid_player.Celluloid", "Celluloid", "io.github.celluloid_player.Celluloid", true},
    MatchCase{"io", "io.github.celluloid_player.Celluloid", "Celluloid", "", false},
    MatchCase{"io.github.celluloid_player.celluloid", "io.github.celluloid_player.Celluloid", "", "", true},
    MatchCase{"org.gnome.rhythmbox3", "rhythmbox", "Rhythmbox", "org.gnome.Rhythmbox3", true},
    MatchCase{"music player daemon", "mpd", "Music Player Daemon", "mpdris2", true},
    MatchCase{"any", "mpv", "mpv Media Player", "mpv", true},
    MatchCase{"", "mpv", "mpv Media Player", "mpv", true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(MprisPlayers, KnowsEveryPlayerAndTheirConnections)
{
    MprisPlayers players("spotify");
    // A player that does not match the setting is still recorded with its connection. That is why
    // the change of setting at the end can follow mpv at once, without it appearing again.
    players.appeared(prefix + "mpv", ":1.5");
    EXPECT_FALSE(players.hasMatch());
    EXPECT_EQ(players.busNameOfOwner(":1.5"), prefix + "mpv") << "signals of every player are recognised";
    EXPECT_FALSE(players.followed());
    players.appeared(prefix + "spotify", ":1.7");
    EXPECT_EQ(players.busNameOfOwner(":1.7"), prefix + "spotify");
    // An unknown owner and an empty one both give an empty name, not the name of some player.
    EXPECT_EQ(players.busNameOfOwner(":1.9"), "");
    EXPECT_EQ(players.busNameOfOwner(""), "");
    EXPECT_EQ(players.followed(), prefix + "spotify");
    players.vanished(prefix + "spotify");
    EXPECT_FALSE(players.hasMatch());
    EXPECT_FALSE(players.followed());

    players.appeared("org.mpris.MediaPlayer2", ":1.8");
    players.appeared("org.freedesktop.Notifications", ":1.8");
    EXPECT_EQ(players.busNameOfOwner(":1.8"), "") << "not players";

    // The setting can change at any time.
    players.setPlayer("mpv");
    EXPECT_EQ(players.followed(), prefix + "mpv");
}

// Covers a player that left without a vanished() call. The list may hold any bus names, so entries
// that are not players do no harm.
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
    // "seen" stands for a status the player announced itself, "found" for one read by asking. They
    // are kept apart because only an announcement tells when playback started.
    enum Kind { appear, vanish, seen, found } kind;
    const char* player;
    const char* status = "";
    const char* followed = "";
};

struct FollowCase {
    const char* name;
    std::vector<Step> steps;
    const char* setting = "any";
};

class MprisFollowAny : public testing::TestWithParam<FollowCase> {};

// The followed player is checked after each step, so a wrong choice in the middle of a story
// cannot be hidden by a right one at the end.
TEST_P(MprisFollowAny, PrefersThePlayingPlayerThenTheOneSeenPlayingLast)
{
    MprisPlayers players(QString::fromUtf8(GetParam().setting));
    int stepNumber = 0;
    for (const Step& step : GetParam().steps) {
        const QString busName = QStringLiteral("org.mpris.MediaPlayer2.") + QLatin1String(step.player);
        switch (step.kind) {
        // The bus name doubles as the owner, which gives each player a distinct one; the stories
        // never look players up by owner.
        case Step::appear: players.appeared(busName, busName); break;
        case Step::vanish: players.vanished(busName); break;
        case Step::seen: players.statusSeen(busName, QLatin1String(step.status)); break;
        case Step::found: players.statusFound(busName, QLatin1String(step.status)); break;
        }
        // An empty name in the step means that nobody is to be followed, and value_or turns the
        // empty optional into the same empty string.
        const QString expected = *step.followed ? QStringLiteral("org.mpris.MediaPlayer2.") + QLatin1String(step.followed) : QString();
        EXPECT_EQ(players.followed().value_or(QString()), expected) << "after step " << stepNumber;
        ++stepNumber;
    }
}

// Among playing players the one that started last wins; when none plays, it is the one that was
// still playing most recently. In seenPlayingLastWhenNonePlays a starts after b but pauses first,
// so b stays followed once both have stopped. A found status ranks below a seen one and does not
// overwrite it: in foundPlayingAfterASignalKeepsTheSignal the late "Paused" for b is ignored,
// otherwise a would take over.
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
    // The first look finds two playing, answered in any order: every program ranks them alike.
    FollowCase{"foundPlayingAtTheFirstLookRankByName", {
        {Step::appear, "chromium", "", "chromium"},
        {Step::appear, "firefox", "", "chromium"},
        {Step::found, "firefox", "Playing", "firefox"},
        {Step::found, "chromium", "Playing", "chromium"},
        {Step::seen, "firefox", "Paused", "chromium"},
        {Step::seen, "firefox", "Playing", "firefox"}}},
    FollowCase{"foundPlayingAfterASignalKeepsTheSignal", {
        {Step::appear, "a", "", "a"},
        {Step::appear, "b", "", "a"},
        {Step::seen, "b", "Playing", "b"},
        {Step::found, "a", "Playing", "b"},
        {Step::found, "b", "Paused", "b"}}},
    FollowCase{"followedPlayerQuits", {
        {Step::appear, "a", "", "a"},
        {Step::appear, "b", "", "a"},
        {Step::seen, "b", "Playing", "b"},
        {Step::vanish, "b", "", "a"},
        {Step::vanish, "a", "", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Spotify is kept even while it is paused and others play. After it vanishes vlc leads, having
// started after mpv, and a repeated "Playing" from mpv does not count as a new start; mpv takes
// over only when vlc pauses.
INSTANTIATE_TEST_SUITE_P(Automatic, MprisFollowAny, testing::Values(
    // The setting is missing: Spotify while it is there, otherwise the rule of "any".
    FollowCase{"automaticPrefersSpotify", {
        {Step::appear, "mpv", "", "mpv"},
        {Step::seen, "mpv", "Playing", "mpv"},
        {Step::appear, "spotify", "", "spotify"},
        {Step::seen, "spotify", "Paused", "spotify"},
        {Step::appear, "vlc", "", "spotify"},
        {Step::seen, "vlc", "Playing", "spotify"},
        {Step::vanish, "spotify", "", "vlc"},
        {Step::seen, "mpv", "Playing", "vlc"},
        {Step::seen, "vlc", "Paused", "mpv"}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The name comes from the identity, also from one remembered after the player has gone. Without an
// identity it is made from the bus name or the setting with a capital first letter, so mpv gives
// "Mpv" and spotify gives "Spotify".
TEST(MprisPlayers, TheTextsNameTheFollowedPlayerByItsIdentity)
{
    struct Case {
        const char* setting;
        bool vlcThere;
        const char* name;
    };
    MprisPlayers players;
    // VLC came and went once; its name is remembered.
    players.appeared(prefix + "vlc.instance7", ":1.3");
    players.identified(prefix + "vlc.instance7", "VLC media player", "vlc");
    players.vanished(prefix + "vlc.instance7");
    players.appeared(prefix + "mpv", ":1.4");
    players.identified(prefix + "mpv", "", "");
    // The cases share one object, and the VLC added for the last case stays in it, so that case
    // has to come last.
    for (const Case& c : {Case{"", false, "Mpv"}, Case{"any", false, "Mpv"}, Case{"vlc", false, "VLC media player"},
                          Case{"spotify", false, "Spotify"}, Case{"Lollypop", false, "Lollypop"},
                          Case{"vlc", true, "VLC media player"}}) {
        players.setPlayer(QString::fromUtf8(c.setting));
        if (c.vlcThere) {
            players.appeared(prefix + "vlc", ":1.5");
            players.identified(prefix + "vlc", "VLC media player", "vlc");
        }
        EXPECT_EQ(players.displayName(), QString::fromUtf8(c.name)) << c.setting;
    }
    MprisPlayers none;
    EXPECT_EQ(none.displayName(), "") << "automatic, nothing there";
    none.setPlayer("any");
    EXPECT_EQ(none.displayName(), "");
}

// Instances of one program share a choice and collapse into one entry. Sorting ignores case,
// otherwise "mpv Media Player" would come after "VLC media player". The configured player is
// listed even when it is absent, with its last flag false, so the current setting can still be
// shown.
TEST(MprisPlayers, AvailablePlayersAreOneEntryPerChoiceSortedByName)
{
    MprisPlayers players("strawberry");
    const auto add = [&](const QString& player, const QString& identity) {
        players.appeared(prefix + player, ":1." + player);
        players.identified(prefix + player, identity, QString());
    };
    add("vlc.instance1", "VLC media player");
    add("vlc.instance2", "VLC media player");
    add("mpv", "mpv Media Player");
    add("Lollypop", "Lollypop");
    players.statusSeen(prefix + "vlc.instance2", "Playing");
    const QList<AvailablePlayer> list = players.available();
    EXPECT_EQ(list, (QList<AvailablePlayer>{{"Lollypop", "Lollypop", false, true},
                                            {"mpv", "mpv Media Player", false, true},
                                            {"strawberry", "Strawberry", false, false},
                                            {"vlc", "VLC media player", false, true}}));

    // "any" names no particular player, so the entry for the absent strawberry goes away and three
    // remain.
    players.setPlayer("any");
    const QList<AvailablePlayer> any = players.available();
    ASSERT_EQ(any.size(), 3);
    EXPECT_EQ(any[2].choice, "vlc");
    EXPECT_TRUE(any[2].followed) << "the playing instance is followed";
}

// The choice drops the instance suffix but keeps the dots of the program's name, while the player
// name is only its last part: io.github.celluloid_player.Celluloid gives "Celluloid". A foreign
// name, or the prefix with nothing after it, gives empty strings for both.
TEST(MprisPlayerSetting, BusNamesGiveTheChoiceAndTheNameOfTheSoundStreams)
{
    struct Case {
        const char* busName;
        const char* choice;
        const char* player;
    };
    for (const Case& c : {Case{"org.mpris.MediaPlayer2.vlc.instance4711", "vlc", "vlc"},
                          Case{"org.mpris.MediaPlayer2.spotify", "spotify", "spotify"},
                          Case{"org.mpris.MediaPlayer2.firefox.instance_1_84", "firefox", "firefox"},
                          Case{"org.mpris.MediaPlayer2.io.github.celluloid_player.Celluloid", "io.github.celluloid_player.Celluloid", "Celluloid"},
                          Case{"org.example.other", "", ""},
                          Case{"org.mpris.MediaPlayer2.", "", ""}}) {
        EXPECT_EQ(Mpris::choiceOfBusName(QString::fromUtf8(c.busName)), QString::fromUtf8(c.choice)) << c.busName;
        EXPECT_EQ(Mpris::playerOfBusName(QString::fromUtf8(c.busName)), QString::fromUtf8(c.player)) << c.busName;
    }
}

} // namespace
