// The "Player" submenu: the automatic choice, every player on the bus by its name, any player.
#include "StatusMenu.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace StatusMenu;

namespace {

// "title=value" per item, "[x]" before the checked ones, separators as "---".
QStringList described(const std::vector<MenuEntry>& menu)
{
    // Separators are handled first, as they have no pickPlayer action and would fail the checks
    // meant for the items.
    QStringList list;
    for (const MenuEntry& entry : menu) {
        if (entry.isSeparator()) {
            list << QStringLiteral("---");
            continue;
        }
        // EXPECT rather than ASSERT, which needs a function returning void. A mismatch is reported
        // with the item's title and the rest of the menu is still described.
        EXPECT_EQ(entry.action, MenuAction::pickPlayer) << entry.title.toStdString();
        EXPECT_TRUE(entry.checkable && entry.enabled) << entry.title.toStdString();
        // An item without a value becomes "Title=?", which no expected list holds, so a forgotten
        // value fails the comparison.
        list << (entry.checked ? QStringLiteral("[x] ") : QString()) + entry.title + u'=' + entry.value.value_or(QStringLiteral("?"));
    }
    return list;
}

const AvailablePlayer vlc{"vlc", "VLC media player", false, true};
const AvailablePlayer mpv{"mpv", "mpv Media Player", false, true};

// Works on a copy, so vlc and mpv stay unfollowed for the other cases.
AvailablePlayer followed(AvailablePlayer player)
{
    player.followed = true;
    return player;
}

} // namespace

TEST(PlayerMenu, ListsThePlayersBetweenAutomaticAndAnyAndChecksTheFollowedOne)
{
    struct Case {
        const char* name;
        QString player;
        QList<AvailablePlayer> players;
        QStringList expected;
    };
    // Checks come from both the choice and the followed player: with "" and mpv followed,
    // Automatic and mpv are checked; with "any" and vlc followed, Any Player and VLC are. Without
    // players a single separator is left. A chosen player whose last flag is false gets "(not
    // open)" in its title and keeps its check.
    const Case cases[] = {
        {"nothing open", "", {},
         {"[x] Automatic=automatic", "---", "Any Player=any"}},
        {"automatic follows mpv", "", {followed(mpv), vlc},
         {"[x] Automatic=automatic", "---", "[x] mpv Media Player=mpv", "VLC media player=vlc", "---", "Any Player=any"}},
        {"vlc chosen", "vlc", {mpv, followed(vlc)},
         {"Automatic=automatic", "---", "mpv Media Player=mpv", "[x] VLC media player=vlc", "---", "Any Player=any"}},
        {"chosen one not open", "strawberry", {mpv, {"strawberry", "Strawberry", false, false}},
         {"Automatic=automatic", "---", "mpv Media Player=mpv", "[x] Strawberry (not open)=strawberry", "---", "Any Player=any"}},
        {"any", "any", {followed(vlc)},
         {"Automatic=automatic", "---", "[x] VLC media player=vlc", "---", "[x] Any Player=any"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(described(playerMenu(c.player, c.players)), c.expected) << c.name;
        // The same submenu in the whole menu, right after the track line.
        const std::vector<MenuEntry> menu = entries({.track = TrackInfo{.id = "t", .name = "Song"}, .player = c.player, .players = c.players});
        // Stops the test on a short menu, as menu[1] and menu[2] are read without a bounds check
        // below.
        ASSERT_GE(menu.size(), 3u);
        EXPECT_EQ(menu[1].title, QStringLiteral("Player")) << c.name;
        EXPECT_EQ(described(menu[1].children), c.expected) << c.name;
        EXPECT_TRUE(menu[2].isSeparator()) << c.name;
    }
}
