/*
 * Checks the status menu as plain data, without showing a window. Most tests fill in a State, let
 * entries() turn it into a list of MenuEntry values with submenus as children, and compare titles,
 * actions, values and check marks with tables of cases. Small helpers flatten a menu into strings
 * or find an entry by its title, so the English titles serve as keys here and a renamed item fails
 * in several tests. The remaining tests call the text and parsing functions directly. No state is
 * carried from one test to the next.
 */
#include "StatusMenu.h"
#include "VersionText.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace StatusMenu;

namespace {

// The menu's first line joins this title and artist as "Blue Monday — New Order"; the album does
// not appear in it.
const TrackInfo song{QStringLiteral("spotify:track:1"), QStringLiteral("Blue Monday"), QStringLiteral("New Order"),
                     QStringLiteral("Power, Corruption & Lies"), 449, {}};

// Titles top to bottom, separators as "---".
QStringList titles(const std::vector<MenuEntry>& menu)
{
    // Submenus are not entered: they add their own title, and their children need a call of their
    // own.
    QStringList list;
    for (const MenuEntry& entry : menu)
        list << (entry.isSeparator() ? QStringLiteral("---") : entry.title);
    return list;
}

// Finds the first entry with this title and returns a reference into the given menu, so the menu
// must outlive the result. With a temporary menu, use or copy what is needed within the same
// statement.
const MenuEntry& entryTitled(const std::vector<MenuEntry>& menu, const QString& title)
{
    for (const MenuEntry& entry : menu) {
        if (entry.title == title)
            return entry;
    }
    // Static, because a reference to it is returned. A title that is not found is recorded as a
    // failure, and the caller goes on with this default entry instead of stopping, so further
    // mismatches may follow from the one missing title.
    static const MenuEntry missing;
    ADD_FAILURE() << "no entry " << title.toStdString();
    return missing;
}

// The values of the checked items of a submenu.
QStringList checkedValues(const MenuEntry& submenu)
{
    // Returns a list rather than one value, so that two checked items, or none, show up when it is
    // compared with a list of one.
    QStringList values;
    for (const MenuEntry& entry : submenu.children) {
        if (entry.checked)
            values << entry.value.value_or(QStringLiteral("?"));
    }
    return values;
}

// Joins a list into one line for failure messages, as a std::string that gtest can print.
std::string text(const QStringList& list) { return list.join(u" | ").toStdString(); }

} // namespace

TEST(StatusMenu, TopLevelWithAndWithoutATrack)
{
    // The items between the show or hide line and the login item. They are listed alike in all
    // three cases: neither a missing track nor a hidden panel removes one of them. The separator
    // at the end belongs to this block, so the permission item comes after it.
    const QStringList middle{QStringLiteral("Click-Through"), QStringLiteral("Karaoke Sweep"), QStringLiteral("Beat Visualizer"),
                             QStringLiteral("Text Size"), QStringLiteral("Resize"), QStringLiteral("Style"),
                             QStringLiteral("Romanization"), QStringLiteral("Sync Offset"), QStringLiteral("Choose Lyrics…"),
                             QStringLiteral("Save Lyrics as .lrc…"), QStringLiteral("Move to Bottom Center"), QStringLiteral("Reset Size"),
                             QStringLiteral("---")};
    const QStringList end{QStringLiteral("Open at Login"), QStringLiteral("---"), QStringLiteral("Tunewisp 0.3.0"),
                          QStringLiteral("Quit Tunewisp")};
    struct Case {
        std::optional<TrackInfo> track;
        bool shown;
        bool needsPermission;
        QStringList expected;
    };
    // The player section first: the track (when there is one) and the player's submenu.
    const QStringList player{QStringLiteral("Player"), QStringLiteral("---")};
    // Without a track the title line is left out and the menu begins with Player. The shown flag
    // decides between "Hide Lyrics" and "Show Lyrics", and needsPermission adds one item between
    // the last separator of the middle block and "Open at Login".
    const Case cases[] = {
        {song, true, false,
         QStringList{QStringLiteral("Blue Monday — New Order")} + player + QStringList{QStringLiteral("Hide Lyrics")} + middle + end},
        {std::nullopt, false, false, player + QStringList{QStringLiteral("Show Lyrics")} + middle + end},
        {std::nullopt, true, true,
         player + QStringList{QStringLiteral("Hide Lyrics")} + middle + QStringList{QStringLiteral("Open Automation Settings…")} + end},
    };
    for (const Case& c : cases) {
        // The version text is set here, giving "Tunewisp 0.3.0" in the second last line; left out,
        // the line reads "Tunewisp dev", as the next test expects.
        const State state{.track = c.track, .shown = c.shown, .needsPermission = c.needsPermission, .versionText = QStringLiteral("0.3.0")};
        EXPECT_EQ(titles(entries(state)), c.expected) << text(titles(entries(state)));
    }
}

TEST(StatusMenu, ItemsCarryTheirActionsKeysAndStates)
{
    // Fields left out keep their defaults: the panel counts as shown, hence "Hide Lyrics" below,
    // and the version is "dev". The track and needsPermission are set because their lines would
    // otherwise be absent and the lookup would fail.
    const std::vector<MenuEntry> menu = entries({.track = song, .needsPermission = true});
    struct Case {
        QString title;
        MenuAction action;
        QString keyHint;
        bool enabled;
        bool checkable;
    };
    // An entry with action none can still be enabled: Text Size is, as it has to open its submenu,
    // while the track and version lines are disabled. Checkable is separate from checked, so a
    // toggle that is off still counts as checkable here.
    const Case cases[] = {
        {QStringLiteral("Blue Monday — New Order"), MenuAction::none, {}, false, false},
        {QStringLiteral("Hide Lyrics"), MenuAction::toggleVisible, QStringLiteral("Alt+Meta+L"), true, false},
        {QStringLiteral("Click-Through"), MenuAction::toggleClickThrough, {}, true, true},
        {QStringLiteral("Karaoke Sweep"), MenuAction::toggleKaraoke, {}, true, true},
        {QStringLiteral("Beat Visualizer"), MenuAction::toggleBeats, {}, true, true},
        {QStringLiteral("Text Size"), MenuAction::none, {}, true, false},
        {QStringLiteral("Move to Bottom Center"), MenuAction::resetPosition, {}, true, false},
        {QStringLiteral("Reset Size"), MenuAction::resetSize, {}, true, false},
        {QStringLiteral("Open Automation Settings…"), MenuAction::openAutomationSettings, {}, true, false},
        {QStringLiteral("Open at Login"), MenuAction::toggleLogin, {}, true, true},
        {QStringLiteral("Tunewisp dev"), MenuAction::none, {}, false, false},
        {QStringLiteral("Quit Tunewisp"), MenuAction::quit, QStringLiteral("Ctrl+Q"), true, false},
    };
    for (const Case& c : cases) {
        // Looked up by title, so this test does not depend on the order, which the test above
        // covers.
        const MenuEntry& entry = entryTitled(menu, c.title);
        EXPECT_EQ(entry.action, c.action) << c.title.toStdString();
        EXPECT_EQ(entry.keyHint, c.keyHint) << c.title.toStdString();
        EXPECT_EQ(entry.enabled, c.enabled) << c.title.toStdString();
        EXPECT_EQ(entry.checkable, c.checkable) << c.title.toStdString();
    }
    // The track's title and the version are readouts, never actions; no submenu has an action.
    for (const MenuEntry& entry : menu) {
        if (entry.isSubmenu()) {
            EXPECT_EQ(entry.action, MenuAction::none) << entry.title.toStdString();
        }
    }
}

// Choosing needs a song to choose for, saving lyrics on screen to save.
TEST(StatusMenu, LyricsItemsFollowTheSong)
{
    struct Case {
        bool canChoose;
        bool canSave;
    };
    // Choosing can be possible while saving is not, so the two flags are varied separately: {true,
    // false} would fail if one flag drove both items.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        const std::vector<MenuEntry> menu = entries({.track = song, .canChooseLyrics = c.canChoose, .canSaveLyrics = c.canSave});
        const MenuEntry& choose = entryTitled(menu, QStringLiteral("Choose Lyrics…"));
        const MenuEntry& save = entryTitled(menu, QStringLiteral("Save Lyrics as .lrc…"));
        // The action is set even while the item is disabled; availability shows in the enabled
        // flag alone.
        EXPECT_EQ(choose.action, MenuAction::chooseLyrics);
        EXPECT_EQ(choose.enabled, c.canChoose);
        EXPECT_EQ(save.action, MenuAction::saveLyrics);
        EXPECT_EQ(save.enabled, c.canSave);
    }
}

TEST(StatusMenu, Submenus)
{
    // A default State is enough, because the items of these submenus do not depend on a track.
    const std::vector<MenuEntry> menu = entries({});
    struct Case {
        QString submenu;
        QStringList titles;
        // Separators have a title slot but no value: Text Size has five titles, "---" among them,
        // and four values. The values are the untranslated words that the picking functions parse
        // and the titles are what the user reads, so the two are checked apart.
        QStringList values; // of the items, in order
        MenuAction action;
    };
    const Case cases[] = {
        {QStringLiteral("Text Size"),
         {QStringLiteral("Scale with Window"), QStringLiteral("---"), QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")},
         {QStringLiteral("window"), QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large")},
         MenuAction::pickTextSize},
        {QStringLiteral("Resize"),
         {QStringLiteral("Width & Height"), QStringLiteral("Width Only"), QStringLiteral("Height Only"), QStringLiteral("Locked")},
         {QStringLiteral("both"), QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("locked")},
         MenuAction::pickResizeMode},
        {QStringLiteral("Style"), {QStringLiteral("Album Colors"), QStringLiteral("Frosted Glass")},
         {QStringLiteral("album"), QStringLiteral("glass")}, MenuAction::pickStyle},
        {QStringLiteral("Romanization"),
         {QStringLiteral("Off"), QStringLiteral("---"), QStringLiteral("Below Each Line"), QStringLiteral("Instead of the Lyrics")},
         {QStringLiteral("off"), QStringLiteral("belowEachLine"), QStringLiteral("instead")},
         MenuAction::pickRomanization},
    };
    for (const Case& c : cases) {
        const MenuEntry& submenu = entryTitled(menu, c.submenu);
        EXPECT_EQ(titles(submenu.children), c.titles) << c.submenu.toStdString();
        QStringList values;
        for (const MenuEntry& item : submenu.children) {
            if (item.isSeparator())
                continue;
            // An item without a value adds an empty string instead of being skipped, so the lists
            // differ at its place and the later values do not shift.
            values << item.value.value_or(QString());
            EXPECT_EQ(item.action, c.action) << item.title.toStdString();
            EXPECT_TRUE(item.checkable) << item.title.toStdString();
        }
        EXPECT_EQ(values, c.values) << c.submenu.toStdString();
    }

    const MenuEntry& offset = entryTitled(menu, QStringLiteral("Sync Offset"));
    // The eight are two global nudges, a separator, the global reset, a separator and three items
    // for this song. ASSERT, as the fixed indexes below would otherwise read past the end of a
    // shorter list.
    ASSERT_EQ(offset.children.size(), 8u);
    EXPECT_EQ(offset.children[0].title, QStringLiteral("Show Lyrics Earlier (+0.25s)"));
    EXPECT_EQ(offset.children[0].action, MenuAction::nudgeEarlier);
    // A true minus sign (U+2212), not the hyphen of the readout below it.
    EXPECT_EQ(offset.children[1].title, QStringLiteral("Show Lyrics Later (") + QChar(0x2212) + QStringLiteral("0.25s)"));
    EXPECT_EQ(offset.children[1].action, MenuAction::nudgeLater);
    EXPECT_TRUE(offset.children[2].isSeparator());
    // The reset's title is left out here, as it carries the current offset; the two tests below
    // check it.
    EXPECT_EQ(offset.children[3].action, MenuAction::resetOffset);
}

TEST(StatusMenu, ThisSongsOffsetAfterTheGlobalOne)
{
    const QString minus(QChar(0x2212));
    struct Case {
        std::optional<double> songOffset;
        bool enabled;
        QString readout;
    };
    // No song offset and an offset of 0 both read "+0.00s", but the first disables the three song
    // items and the second leaves them enabled. An empty optional therefore must not be turned
    // into 0 on the way to the menu. Three steps of 0.1 give "+0.30s". The global offset stays at
    // 0.5 throughout, which shows that the two readouts do not mix.
    for (const Case& c : {Case{std::nullopt, false, QStringLiteral("Reset This Song (now +0.00s)")},
                          Case{0, true, QStringLiteral("Reset This Song (now +0.00s)")},
                          Case{songNudgeStep * 3, true, QStringLiteral("Reset This Song (now +0.30s)")},
                          Case{-0.1, true, QStringLiteral("Reset This Song (now -0.10s)")}}) {
        // Copies the children, because the menu from entries() is a temporary that is gone after
        // this statement; keeping a reference to them would leave it dangling.
        const std::vector<MenuEntry> offset = entryTitled(entries({.offset = 0.5, .songOffset = c.songOffset}), QStringLiteral("Sync Offset")).children;
        EXPECT_EQ(titles(offset), (QStringList{QStringLiteral("Show Lyrics Earlier (+0.25s)"), QStringLiteral("Show Lyrics Later (") + minus + QStringLiteral("0.25s)"),
                                               QStringLiteral("---"), QStringLiteral("Reset (now +0.50s)"), QStringLiteral("---"),
                                               QStringLiteral("This Song Earlier (+0.1s)"), QStringLiteral("This Song Later (") + minus + QStringLiteral("0.1s)"),
                                               c.readout}));
        const MenuAction actions[] = {MenuAction::nudgeSongEarlier, MenuAction::nudgeSongLater, MenuAction::resetSongOffset};
        // The song items start at index 5, after two nudges, a separator, the reset and another
        // separator, so i = 0 to 2 reads indexes 5 to 7.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(offset[5 + i].action, actions[i]);
            EXPECT_EQ(offset[5 + i].enabled, c.enabled) << offset[5 + i].title.toStdString();
        }
        EXPECT_TRUE(offset[0].enabled && offset[1].enabled && offset[3].enabled) << "the global items always";
    }
    // Half a song step, which the nudges cannot reach from 0: two decimals are kept, so it is not
    // rounded to 0.1 or 0.0.
    EXPECT_EQ(songOffsetReadout(-0.05), QStringLiteral("Reset This Song (now -0.05s)"));
}

TEST(StatusMenu, OffsetReadout)
{
    struct Case {
        double offset;
        QString readout;
    };
    // The sign is always written, also for zero, and two decimals are kept, so 10 reads "+10.00s".
    // With a step of 0.25, two steps give 0.50 and minus three give -0.75. 0.125 lies exactly
    // halfway between two readouts, even in binary, and is expected as "+0.12s", not "+0.13s".
    for (const Case& c : {Case{0, QStringLiteral("Reset (now +0.00s)")},
                          Case{nudgeStep * 2, QStringLiteral("Reset (now +0.50s)")},   // two nudges earlier
                          Case{-nudgeStep * 3, QStringLiteral("Reset (now -0.75s)")},  // three nudges later
                          Case{0.25, QStringLiteral("Reset (now +0.25s)")},
                          Case{-0.5, QStringLiteral("Reset (now -0.50s)")},
                          Case{10, QStringLiteral("Reset (now +10.00s)")},
                          Case{-10, QStringLiteral("Reset (now -10.00s)")},
                          Case{0.125, QStringLiteral("Reset (now +0.12s)")}}) {
        EXPECT_EQ(offsetReadout(c.offset), c.readout) << c.offset;
        const std::vector<MenuEntry> menu = entries({.offset = c.offset});
        // Index 3 is the reset item, after the two nudges and the separator. This ties the menu's
        // title to the function checked above, so the two cannot drift apart.
        EXPECT_EQ(entryTitled(menu, QStringLiteral("Sync Offset")).children[3].title, c.readout) << c.offset;
    }
}

TEST(StatusMenu, PermissionItemOnlyWhileDenied)
{
    // The last false repeats the first after a denied menu was built, so an item that lingered
    // from one call to the next would be noticed.
    for (const bool denied : {false, true, false}) {
        const QStringList menu = titles(entries({.needsPermission = denied}));
        EXPECT_EQ(menu.count(QStringLiteral("Open Automation Settings…")), denied ? 1 : 0) << denied;
        // Checked only while the item exists: indexOf gives -1 for a missing title, and -1 + 1 = 0
        // would be compared with the place of "Open at Login".
        if (denied) {
            EXPECT_EQ(menu.indexOf(QStringLiteral("Open Automation Settings…")) + 1, menu.indexOf(QStringLiteral("Open at Login")));
        }
    }
}

TEST(StatusMenu, ChecksFollowTheState)
{
    struct Case {
        State state;
        QStringList checkedToggles;
        QString textSize;
        QString resize;
        QString style;
        QString romanization;
    };
    // Each case names just the fields that differ from the defaults, so the empty first one pins
    // the defaults: karaoke and beats on, click-through and login off, and window, both, album and
    // off in the submenus. In the third case beats is switched off and karaoke is not mentioned,
    // so Karaoke Sweep stays checked.
    const Case cases[] = {
        {{}, {QStringLiteral("Karaoke Sweep"), QStringLiteral("Beat Visualizer")},
         QStringLiteral("window"), QStringLiteral("both"), QStringLiteral("album"), QStringLiteral("off")},
        {{.clickThrough = true, .karaoke = false, .beats = false, .textSize = TextSize::small,
          .resizeMode = QStringLiteral("width"), .style = FloaterStyle::glass, .romanization = RomanizationMode::instead, .openAtLogin = true},
         {QStringLiteral("Click-Through"), QStringLiteral("Open at Login")},
         QStringLiteral("small"), QStringLiteral("width"), QStringLiteral("glass"), QStringLiteral("instead")},
        {{.beats = false, .textSize = TextSize::medium, .resizeMode = QStringLiteral("height"), .romanization = RomanizationMode::belowEachLine},
         {QStringLiteral("Karaoke Sweep")}, QStringLiteral("medium"), QStringLiteral("height"), QStringLiteral("album"),
         QStringLiteral("belowEachLine")},
        {{.karaoke = false, .textSize = TextSize::large, .resizeMode = QStringLiteral("locked")},
         {QStringLiteral("Beat Visualizer")}, QStringLiteral("large"), QStringLiteral("locked"), QStringLiteral("album"), QStringLiteral("off")},
    };
    for (const Case& c : cases) {
        const std::vector<MenuEntry> menu = entries(c.state);
        QStringList checked;
        // Looks at the top level alone. A submenu entry must not be checked itself, or its title
        // would turn up among the toggles; the choices inside are read with checkedValues() below.
        for (const MenuEntry& entry : menu) {
            if (entry.checked)
                checked << entry.title;
        }
        EXPECT_EQ(checked, c.checkedToggles) << text(checked);
        // Compared with a list of one value, so each of the four submenus must have exactly one
        // item checked.
        EXPECT_EQ(checkedValues(entryTitled(menu, QStringLiteral("Text Size"))), QStringList{c.textSize});
        EXPECT_EQ(checkedValues(entryTitled(menu, QStringLiteral("Resize"))), QStringList{c.resize});
        EXPECT_EQ(checkedValues(entryTitled(menu, QStringLiteral("Style"))), QStringList{c.style});
        EXPECT_EQ(checkedValues(entryTitled(menu, QStringLiteral("Romanization"))), QStringList{c.romanization});
    }
    // Hiding or showing is an action, not a setting with a check mark.
    EXPECT_FALSE(entryTitled(entries({.shown = true}), QStringLiteral("Hide Lyrics")).checked);
}

TEST(StatusMenu, PickedValues)
{
    struct Case {
        std::optional<QString> value;
        std::optional<TextSize> textSize;
        std::optional<FloaterStyle> style;
        std::optional<RomanizationMode> romanization;
    };
    // Every value goes through all three functions, so a word of one setting must be refused by
    // the other two: "small" is a text size and gives nothing for style or romanization. "Small"
    // and "Instead of the Lyrics" are titles rather than values and are refused, as matching is
    // exact. "both" belongs to the resize modes, which none of the three parses. An empty string
    // and a missing value also give nothing, not a default.
    for (const Case& c : {Case{QStringLiteral("small"), TextSize::small, std::nullopt, std::nullopt},
                          Case{QStringLiteral("window"), TextSize::window, std::nullopt, std::nullopt},
                          Case{QStringLiteral("glass"), std::nullopt, FloaterStyle::glass, std::nullopt},
                          Case{QStringLiteral("album"), std::nullopt, FloaterStyle::album, std::nullopt},
                          Case{QStringLiteral("off"), std::nullopt, std::nullopt, RomanizationMode::off},
                          Case{QStringLiteral("belowEachLine"), std::nullopt, std::nullopt, RomanizationMode::belowEachLine},
                          Case{QStringLiteral("instead"), std::nullopt, std::nullopt, RomanizationMode::instead},
                          Case{QStringLiteral("Small"), std::nullopt, std::nullopt, std::nullopt},
                          Case{QStringLiteral("Instead of the Lyrics"), std::nullopt, std::nullopt, std::nullopt},
                          Case{QStringLiteral("both"), std::nullopt, std::nullopt, std::nullopt},
                          Case{QString(), std::nullopt, std::nullopt, std::nullopt},
                          Case{std::nullopt, std::nullopt, std::nullopt, std::nullopt}}) {
        // The message writes "(none)" for a missing value, which tells that case from the empty
        // string.
        EXPECT_EQ(pickedTextSize(c.value), c.textSize) << c.value.value_or(QStringLiteral("(none)")).toStdString();
        EXPECT_EQ(pickedStyle(c.value), c.style) << c.value.value_or(QStringLiteral("(none)")).toStdString();
        EXPECT_EQ(pickedRomanization(c.value), c.romanization) << c.value.value_or(QStringLiteral("(none)")).toStdString();
    }
}

TEST(StatusMenu, ActionNames)
{
    struct Case {
        MenuAction action;
        const char* name;
    };
    // Names equal the enumerators' spelling, except that none gives an empty string. They are
    // compared as whole strings, so renaming one of these actions shows up here.
    for (const Case& c : {Case{MenuAction::none, ""}, Case{MenuAction::toggleVisible, "toggleVisible"},
                          Case{MenuAction::toggleClickThrough, "toggleClickThrough"}, Case{MenuAction::pickTextSize, "pickTextSize"},
                          Case{MenuAction::pickResizeMode, "pickResizeMode"}, Case{MenuAction::pickRomanization, "pickRomanization"},
                          Case{MenuAction::nudgeLater, "nudgeLater"},
                          Case{MenuAction::nudgeSongEarlier, "nudgeSongEarlier"}, Case{MenuAction::nudgeSongLater, "nudgeSongLater"},
                          Case{MenuAction::resetSongOffset, "resetSongOffset"}, Case{MenuAction::chooseLyrics, "chooseLyrics"},
                          Case{MenuAction::saveLyrics, "saveLyrics"},
                          Case{MenuAction::openAutomationSettings, "openAutomationSettings"}, Case{MenuAction::quit, "quit"}}) {
        EXPECT_EQ(actionName(c.action), QString::fromLatin1(c.name));
    }
}

TEST(VersionText, ReleaseNameThenVersionThenDev)
{
    struct Case {
        QString releaseName;
        QString version;
        QString text;
    };
    // The release name wins whenever there is one, even with a version beside it; the version
    // comes next, and "dev" appears when both are empty.
    for (const Case& c : {Case{QStringLiteral("Lantern"), QStringLiteral("0.1.0"), QStringLiteral("Lantern")},
                          Case{{}, QStringLiteral("0.1.0"), QStringLiteral("0.1.0")},
                          Case{QStringLiteral("Lantern"), {}, QStringLiteral("Lantern")},
                          Case{{}, {}, QStringLiteral("dev")}}) {
        EXPECT_EQ(versionText(c.releaseName, c.version), c.text);
    }
    // Called without arguments the text depends on the defaults, so it is just required not to be
    // empty.
    EXPECT_FALSE(versionText().isEmpty());
}
