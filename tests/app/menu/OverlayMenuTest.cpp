/*
 * Tests the overlay menu over a real PlayerModel whose bridge, lyrics loader, clock and settings
 * store are fakes, by reading titles, key hints, enabled states and check marks off its actions.
 * The menu tests build their own MenuFixture: play() feeds the model a song and its lyrics,
 * refresh() does what opening the menu does, and trigger() stands for a click. Items are found by
 * their visible title or, in some submenus, by index, so renaming or moving an item breaks the
 * tests that look for it. The last test covers the version text shown in the menu.
 */
#include "../../player/ModelFakes.h"

#include "LyricsCorrections.h"
#include "LyricsService.h"
#include "OverlayActions.h"
#include "OverlayMenu.h"
#include "OverlaySettings.h"
#include "PlayerModel.h"
#include "VersionText.h"

#include <QMenu>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using Command = OverlayActions::Command;

namespace {

const TrackInfo song{QStringLiteral("spotify:track:1"), QStringLiteral("Blue Monday"), QStringLiteral("New Order"),
                     QStringLiteral("Power, Corruption & Lies"), 449, {}};
// The nudge items are titled with this minus sign, while the readouts ("now -0.75s") use the plain
// hyphen. A test that mixes the two fails although both look alike.
const QString minus(QChar(0x2212));

// As the user reads it: QMenu shows "&&" as "&", and the key hint after the tab apart.
QString titleOf(const QAction* action)
{
    // "Hide Lyrics", a tab and "Alt+Meta+L" gives "Hide Lyrics"; a text without a tab is kept
    // whole.
    return action->text().section(u'\t', 0, 0).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The menu as the user sees it: the visible items top to bottom, separators as "---",
// submenus by their titles.
QStringList titles(const QMenu& menu)
{
    QStringList list;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible())
            list << (action->isSeparator() ? QStringLiteral("---") : titleOf(action));
    }
    return list;
}

// Finds the first visible item with exactly this title. A missing one is reported as a failure,
// but the test goes on, so the caller gets a placeholder action instead of a null pointer.
QAction* itemTitled(const QMenu& menu, const QString& title)
{
    for (QAction* action : menu.actions()) {
        if (action->isVisible() && titleOf(action) == title)
            return action;
    }
    ADD_FAILURE() << "no item " << title.toStdString();
    static QAction missing;
    return &missing;
}

QMenu& submenu(const QMenu& menu, const QString& title)
{
    QMenu* sub = itemTitled(menu, title)->menu();
    // A title that does not exist at all ends up here too, since the placeholder action has no
    // menu, and so reports two failures.
    if (!sub) {
        ADD_FAILURE() << title.toStdString() << " is no submenu";
        static QMenu none;
        return none;
    }
    return *sub;
}

// The values of a submenu's checked items.
QStringList checkedValues(const QMenu& menu)
{
    QStringList values;
    // Hidden items count as well, unlike in titles(); separators are never checked and drop out by
    // themselves.
    for (const QAction* action : menu.actions()) {
        if (action->isChecked())
            values << action->data().toString();
    }
    return values;
}

// Joins a list into one line for the message of a failed comparison.
std::string text(const QStringList& list) { return list.join(u" | ").toStdString(); }

// The menu over a model driven by hand, as the tray and the panel build it.
struct MenuFixture {
    explicit MenuFixture()
    {
        // The members are complete when the constructor's body runs, so the menu can be filled
        // from the actions here. The refresh gives a new fixture the state of a menu that has been
        // opened once.
        buildOverlayMenu(menu, actions);
        refresh();
    }

    // What opening it does.
    void refresh() { emit menu.aboutToShow(); }
    // Makes track the playing song and answers the lyrics request this leads to with found.
    // Without a second argument the song has no lyrics.
    void play(const TrackInfo& track, LyricsState found = LyricsState::notFound())
    {
        model.apply(PlayerSample::active(PlaybackState::playing, 10, track.id, track, clock.at));
        // When the model asked for nothing there is no request to answer, and found is dropped.
        if (!lyrics.requests.empty())
            lyrics.answer(std::move(found));
    }
    QMenu& players()
    {
        QMenu& sub = submenu(menu, QStringLiteral("Player"));
        // The submenu has its own signal for being opened; refresh() emits only that of the top
        // menu.
        emit sub.aboutToShow();
        return sub;
    }

    // The order of the members matters: settings refers to store, model to settings, bridge,
    // lyrics, clock and songOffsets, corrections to model, service and choices, and actions to
    // settings, model and corrections. They are destroyed in reverse, so the menu goes first and
    // nothing outlives what it refers to.
    MemorySettingsStore store;
    OverlaySettings settings{store};
    FakeBridge bridge;
    FakeLyricsLoader lyrics;
    ManualClock clock;
    // Holds the offsets file and the lyrics files a test saves, and removes them with the fixture.
    QTemporaryDir data;
    SongOffsets songOffsets{data.filePath(QStringLiteral("offsets.json"))};
    // The wake observer, the artwork loader and the audio capture are left out; these tests have
    // no use for them.
    PlayerModel model{{.settings = settings, .bridge = bridge, .lyricsLoader = lyrics, .clock = &clock, .songOffsets = &songOffsets}};
    // A loopback URL, so that a request made by mistake stays on this machine.
    LyricsService service{QUrl(QStringLiteral("http://127.0.0.1:0")), QString()};
    LyricsChoices choices{QString()};
    LyricsCorrections corrections{model, service, choices, {}};
    OverlayActions actions{settings, model, corrections};
    QMenu menu;
};

} // namespace

TEST(OverlayMenu, TopLevelWithAndWithoutATrack)
{
    // The items below the show or hide item, which are the same with and without a track. The
    // separator at the end belongs to this part.
    const QStringList middle{QStringLiteral("Click-Through"), QStringLiteral("Karaoke Sweep"), QStringLiteral("Beat Visualizer"),
                             QStringLiteral("Text Size"), QStringLiteral("Resize"), QStringLiteral("Style"),
                             QStringLiteral("Romanization"), QStringLiteral("Second Line"), QStringLiteral("Sync Offset"),
                             QStringLiteral("Choose Lyrics…"), QStringLiteral("Sync Lyrics…"), QStringLiteral("Save Lyrics as .lrc…"),
                             QStringLiteral("Publish These Lyrics…"), QStringLiteral("Report Wrong Lyrics"), QStringLiteral("Move to Bottom Center"),
                             QStringLiteral("Reset Size"),
                             QStringLiteral("---")};
    const QStringList end{QStringLiteral("Preferences…"), QStringLiteral("Open at Login"), QStringLiteral("---"), QStringLiteral("Tunewisp ") + versionText(),
                          QStringLiteral("Quit Tunewisp")};
    // The player section first: the track (when there is one) and the player's submenu.
    const QStringList player{QStringLiteral("Player"), QStringLiteral("---")};

    MenuFixture f;
    EXPECT_EQ(titles(f.menu), player + QStringList{QStringLiteral("Hide Lyrics")} + middle + end) << text(titles(f.menu));
    // There is no refresh() before the next check: a menu that is already built has to follow the
    // change by itself. Only the title turns from Hide to Show, the position stays.
    f.actions.setShown(false);
    EXPECT_EQ(titles(f.menu), player + QStringList{QStringLiteral("Show Lyrics")} + middle + end) << text(titles(f.menu));
    f.play(song);
    f.actions.setShown(true);
    // The track adds one line at the very top and shifts the rest down unchanged.
    EXPECT_EQ(titles(f.menu), QStringList{QStringLiteral("Blue Monday — New Order")} + player + QStringList{QStringLiteral("Hide Lyrics")} + middle + end)
        << text(titles(f.menu));
    // Open Automation Settings… belongs to a platform with such settings; a refusal here shows in
    // the panel.
    f.model.apply(PlayerSample::refused(f.clock.at));
    // Without the refusal in effect the count below would be 0 for the wrong reason, so the test
    // stops here if the model did not take it.
    ASSERT_TRUE(f.model.needsPermission());
    EXPECT_EQ(titles(f.menu).count(QStringLiteral("Open Automation Settings…")), 0);
}

TEST(OverlayMenu, ItemsCarryTheirKeysAndStates)
{
    MenuFixture f;
    f.play(song);
    struct Case {
        QString title;
        QString keyHint;
        bool enabled;
        bool checkable;
    };
    // The track and the version are there to be read, not chosen, hence disabled. The items
    // expected to be checkable are switches; showing, moving and quitting are plain commands.
    const Case cases[] = {
        {QStringLiteral("Blue Monday — New Order"), {}, false, false},
        {QStringLiteral("Hide Lyrics"), QStringLiteral("Alt+Meta+L"), true, false},
        {QStringLiteral("Click-Through"), {}, true, true},
        {QStringLiteral("Karaoke Sweep"), {}, true, true},
        {QStringLiteral("Beat Visualizer"), {}, true, true},
        {QStringLiteral("Move to Bottom Center"), {}, true, false},
        {QStringLiteral("Reset Size"), {}, true, false},
        {QStringLiteral("Preferences…"), {}, true, false},
        {QStringLiteral("Open at Login"), {}, true, true},
        {QStringLiteral("Tunewisp ") + versionText(), {}, false, false},
        {QStringLiteral("Quit Tunewisp"), QStringLiteral("Ctrl+Q"), true, false},
    };
    for (const Case& c : cases) {
        const QAction* item = itemTitled(f.menu, c.title);
        // Takes what follows the first tab, which is empty for an item without a key.
        EXPECT_EQ(item->text().section(u'\t', 1), c.keyHint) << c.title.toStdString();
        EXPECT_EQ(item->isEnabled(), c.enabled) << c.title.toStdString();
        EXPECT_EQ(item->isCheckable(), c.checkable) << c.title.toStdString();
    }
    // The hint is the hot key of the settings, whichever it is.
    f.settings.setHotKey(QStringLiteral("Ctrl+Alt+K"));
    EXPECT_EQ(itemTitled(f.menu, QStringLiteral("Hide Lyrics"))->text().section(u'\t', 1), QStringLiteral("Ctrl+Alt+K"));
    f.actions.setShown(false);
    // The item's text is made anew when its title changes, and the new hot key must still be in
    // it.
    EXPECT_EQ(itemTitled(f.menu, QStringLiteral("Show Lyrics"))->text().section(u'\t', 1), QStringLiteral("Ctrl+Alt+K"));
}

TEST(OverlayMenu, TheTrayAndThePanelShowTheSameItems)
{
    MenuFixture f;
    QMenu second;
    // Both menus are built over one set of actions, which is what keeps them alike.
    buildOverlayMenu(second, f.actions);
    f.play(song);
    f.settings.setKaraoke(false);
    EXPECT_EQ(titles(second), titles(f.menu));
    // The change was made after both menus were built, so the second has to follow it without
    // being built again.
    EXPECT_FALSE(itemTitled(second, QStringLiteral("Karaoke Sweep"))->isChecked());
    // The way back runs through the other menu: a click in the second changes the setting, and the
    // first shows the check mark.
    itemTitled(second, QStringLiteral("Karaoke Sweep"))->trigger();
    EXPECT_TRUE(f.settings.karaoke());
    EXPECT_TRUE(itemTitled(f.menu, QStringLiteral("Karaoke Sweep"))->isChecked());
}

// Choosing needs a song to choose for, syncing lines to sync, saving synced lyrics on screen to save.
TEST(OverlayMenu, LyricsItemsFollowTheSong)
{
    MenuFixture f;
    for (const char* item : {"Choose Lyrics…", "Sync Lyrics…", "Save Lyrics as .lrc…"})
        EXPECT_FALSE(itemTitled(f.menu, QString::fromUtf8(item))->isEnabled()) << item;
    // Plain lyrics without a text: there is a song to choose for, but no line to sync and no timed
    // line to save.
    f.play(song, LyricsState::plain());
    EXPECT_TRUE(itemTitled(f.menu, QStringLiteral("Choose Lyrics…"))->isEnabled());
    EXPECT_FALSE(itemTitled(f.menu, QStringLiteral("Sync Lyrics…"))->isEnabled()) << "plain lyrics without words";
    EXPECT_FALSE(itemTitled(f.menu, QStringLiteral("Save Lyrics as .lrc…"))->isEnabled());
    // A different track id makes this a new song for the model, so the lyrics given with it are
    // asked for. Now there is a line of words to sync by hand.
    f.play(TrackInfo{QStringLiteral("spotify:track:3"), QStringLiteral("True Faith"), QStringLiteral("New Order"), {}, 355, {}},
           LyricsState::plain(QStringLiteral("I used to think")));
    EXPECT_TRUE(itemTitled(f.menu, QStringLiteral("Sync Lyrics…"))->isEnabled()) << "plain lyrics to sync";
    // One timed line is enough for both syncing again and saving.
    f.play(TrackInfo{QStringLiteral("spotify:track:2"), QStringLiteral("Age of Consent"), QStringLiteral("New Order"), {}, 315, {}},
           LyricsState::synced({LyricLine{.start = 1, .text = QStringLiteral("One")}}, false));
    EXPECT_TRUE(itemTitled(f.menu, QStringLiteral("Sync Lyrics…"))->isEnabled()) << "synced lyrics to time again";
    EXPECT_TRUE(itemTitled(f.menu, QStringLiteral("Save Lyrics as .lrc…"))->isEnabled());
}

// Publishing is for the user's own synced .lrc lines on screen, reporting for the service's
// lyrics with their record; neither without a song.
TEST(OverlayMenu, PublishAndReportFollowWhereTheLyricsCameFrom)
{
    // Stamps a copy of the state with its source and record number, so one set of synced lyrics
    // can serve several cases.
    const auto from = [](LyricsState state, LyricsState::Source source, std::optional<qint64> record = std::nullopt) {
        state = state.from(source);
        state.recordId = record;
        return state;
    };
    const LyricsState synced = LyricsState::synced({LyricLine{.start = 1, .text = QStringLiteral("One")}}, false);
    // Publishing depends on the source as well as on the timing: the same synced line may be
    // published from a file or a folder but not from tags. Reporting goes with a record number, so
    // it is offered for a cached answer and for an instrumental one that has no lines.
    const struct {
        const char* name;
        LyricsState lyrics;
        bool publish;
        bool report;
    } cases[] = {
        {"a song's own .lrc", from(synced, LyricsState::Source::file), true, false},
        {"an .lrc in a lyrics folder", from(synced, LyricsState::Source::folder), true, false},
        {"lyrics in the file's tags", from(synced, LyricsState::Source::tags), false, false},
        {"the service's synced lyrics", from(synced, LyricsState::Source::service, 4711), false, true},
        {"the service's, from the cache", from(synced, LyricsState::Source::cache, 4711), false, true},
        {"the service says instrumental", from(LyricsState::instrumental(), LyricsState::Source::service, 12), false, true},
        {"no lyrics", LyricsState::notFound(), false, false},
    };
    MenuFixture f;
    EXPECT_FALSE(itemTitled(f.menu, QStringLiteral("Publish These Lyrics…"))->isEnabled()) << "no song";
    EXPECT_FALSE(itemTitled(f.menu, QStringLiteral("Report Wrong Lyrics"))->isEnabled()) << "no song";
    int id = 0;
    for (const auto& c : cases) {
        // The values in braces are evaluated from left to right, so the id raised in the first is
        // the one the title uses: "spotify:track:1" goes with "Song 1". A new id in each round
        // makes the model ask for that round's lyrics.
        f.play(TrackInfo{QStringLiteral("spotify:track:%1").arg(++id), QStringLiteral("Song %1").arg(id), QStringLiteral("New Order"), {}, 300, {}},
               c.lyrics);
        f.refresh();
        EXPECT_EQ(itemTitled(f.menu, QStringLiteral("Publish These Lyrics…"))->isEnabled(), c.publish) << c.name;
        EXPECT_EQ(itemTitled(f.menu, QStringLiteral("Report Wrong Lyrics"))->isEnabled(), c.report) << c.name;
    }
    f.play(TrackInfo{QStringLiteral("spotify:track:wrong"), QStringLiteral("Wrong"), QStringLiteral("New Order"), {}, 300, {}},
           from(synced, LyricsState::Source::service, 4711));
    // The spy starts after the song is set up, so what it counts is the click alone.
    QSignalSpy chosen(&f.actions, &OverlayActions::chosen);
    itemTitled(f.menu, QStringLiteral("Report Wrong Lyrics"))->trigger();
    // The test has to stop on any other count, because the next line reads the first signal.
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toString(), QStringLiteral("reportLyrics")) << "named for the log";

    // Synced by hand and saved, the song's lyrics are the user's own file: theirs to publish.
    const TrackInfo plainSong{QStringLiteral("spotify:track:plain"), QStringLiteral("Plain"), QStringLiteral("New Order"), {}, 300, {}};
    // The starting point is plain lyrics with a record from the service, so both expectations
    // after the save are changes brought about by the save.
    f.play(plainSong, from(LyricsState::plain(), LyricsState::Source::service, 12));
    EXPECT_FALSE(itemTitled(f.menu, QStringLiteral("Publish These Lyrics…"))->isEnabled());
    const QByteArray path = QFile::encodeName(f.data.filePath(QStringLiteral("New Order - Plain.lrc")));
    // This writes a real file into the temporary folder. The song is still playing, so
    // saveSynced() hands the file's lines to the model, and the menu changes without a new lookup.
    ASSERT_EQ(f.corrections.saveSynced(plainSong, {LyricLine{.start = 2, .text = QStringLiteral("Synced by hand")}}, 0, path, false).kind,
              LrcSave::Outcome::Kind::saved);
    EXPECT_TRUE(itemTitled(f.menu, QStringLiteral("Publish These Lyrics…"))->isEnabled()) << "after a sync";
    // The lines on screen now come from the user's file and no longer from the service's record.
    EXPECT_FALSE(itemTitled(f.menu, QStringLiteral("Report Wrong Lyrics"))->isEnabled());
}

TEST(OverlayMenu, Submenus)
{
    MenuFixture f;
    // The titles include the separators and the values do not, so Text Size has five titles but
    // four values.
    struct Case {
        QString submenu;
        QStringList titles;
        QStringList values; // of the items, in order
        QString logName;
    };
    const Case cases[] = {
        {QStringLiteral("Text Size"),
         {QStringLiteral("Scale with Window"), QStringLiteral("---"), QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")},
         {QStringLiteral("window"), QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large")},
         QStringLiteral("pickTextSize")},
        {QStringLiteral("Resize"),
         {QStringLiteral("Width & Height"), QStringLiteral("Width Only"), QStringLiteral("Height Only"), QStringLiteral("Locked")},
         {QStringLiteral("both"), QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("locked")},
         QStringLiteral("pickResizeMode")},
        {QStringLiteral("Style"), {QStringLiteral("Album Colors"), QStringLiteral("Frosted Glass"), QStringLiteral("Solid"), QStringLiteral("None")},
         {QStringLiteral("album"), QStringLiteral("glass"), QStringLiteral("solid"), QStringLiteral("none")}, QStringLiteral("pickStyle")},
        {QStringLiteral("Romanization"),
         {QStringLiteral("Off"), QStringLiteral("---"), QStringLiteral("Below Each Line"), QStringLiteral("Instead of the Lyrics")},
         {QStringLiteral("off"), QStringLiteral("belowEachLine"), QStringLiteral("instead")},
         QStringLiteral("pickRomanization")},
        {QStringLiteral("Second Line"),
         {QStringLiteral("Next Line"), QStringLiteral("---"), QStringLiteral("Romanization"), QStringLiteral("Translation")},
         {QStringLiteral("nextLine"), QStringLiteral("romanization"), QStringLiteral("translation")},
         QStringLiteral("pickSecondLine")},
    };
    for (const Case& c : cases) {
        const QMenu& sub = submenu(f.menu, c.submenu);
        EXPECT_EQ(titles(sub), c.titles) << c.submenu.toStdString();
        QStringList values;
        for (const QAction* item : sub.actions()) {
            // A separator has neither a value nor a log name to compare.
            if (item->isSeparator())
                continue;
            values << item->data().toString();
            // The items of one submenu share a single log name; the value tells which of them was
            // picked.
            EXPECT_EQ(item->objectName(), c.logName) << titleOf(item).toStdString();
            EXPECT_TRUE(item->isCheckable()) << titleOf(item).toStdString();
        }
        EXPECT_EQ(values, c.values) << c.submenu.toStdString();
    }
}

TEST(OverlayMenu, TheOffsetsGlobalAndThisSongs)
{
    MenuFixture f;
    // Builds the full list of titles, in which only the two readouts vary.
    const auto expected = [&](const QString& global, const QString& song) {
        return QStringList{QStringLiteral("Show Lyrics Earlier (+0.25s)"), QStringLiteral("Show Lyrics Later (") + minus + QStringLiteral("0.25s)"),
                           QStringLiteral("---"), global, QStringLiteral("---"),
                           QStringLiteral("This Song Earlier (+0.1s)"), QStringLiteral("This Song Later (") + minus + QStringLiteral("0.1s)"),
                           song};
    };
    QMenu& offsets = submenu(f.menu, QStringLiteral("Sync Offset"));
    // The same actions are used to the end of the test, so their texts have to change in place. By
    // index: 0 and 1 nudge the global offset and 3 resets it, 5 and 6 nudge the song's and 7
    // resets that, with separators at 2 and 4.
    const QList<QAction*> items = offsets.actions();
    // The indexes below reach up to 7, so a shorter list must end the test here.
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(titles(offsets), expected(QStringLiteral("Reset (now +0.00s)"), QStringLiteral("Reset This Song (now +0.00s)")));
    // Without a song that can keep an offset, only the global items.
    for (int i = 5; i < 8; ++i)
        EXPECT_FALSE(items[i]->isEnabled()) << titleOf(items[i]).toStdString();
    EXPECT_TRUE(items[0]->isEnabled() && items[1]->isEnabled() && items[3]->isEnabled()) << "the global items always";

    // Two nudges earlier, then three later, give the readouts as the player hears them.
    items[0]->trigger();
    items[0]->trigger();
    EXPECT_EQ(titleOf(items[3]), QStringLiteral("Reset (now +0.50s)"));
    // Five steps of 0.25 take +0.50 to -0.75, so the readout also has to change its sign.
    for (int i = 0; i < 5; ++i)
        items[1]->trigger();
    EXPECT_EQ(titleOf(items[3]), QStringLiteral("Reset (now -0.75s)"));
    // An exact comparison works because multiples of 0.25 have no rounding error in binary.
    EXPECT_EQ(f.settings.syncOffset(), -0.75);
    items[3]->trigger();
    EXPECT_EQ(titleOf(items[3]), QStringLiteral("Reset (now +0.00s)"));

    f.play(song);
    // A playing song with a title enables the three items, with no lyrics needed.
    for (int i = 5; i < 8; ++i)
        EXPECT_TRUE(items[i]->isEnabled()) << titleOf(items[i]).toStdString();
    // Steps of 0.1 do carry a rounding error, so the readout with its two decimals is compared
    // here and not the number. Three steps up give +0.30, and the four down that follow give
    // -0.10.
    for (int i = 0; i < 3; ++i)
        items[5]->trigger();
    EXPECT_EQ(titleOf(items[7]), QStringLiteral("Reset This Song (now +0.30s)"));
    items[6]->trigger();
    items[6]->trigger();
    items[6]->trigger();
    items[6]->trigger();
    EXPECT_EQ(titleOf(items[7]), QStringLiteral("Reset This Song (now -0.10s)"));
    items[7]->trigger();
    // The reset must put back 0 itself, not take steps towards it, which could leave a small
    // remainder.
    EXPECT_EQ(f.model.offsets().song(), 0);
}

TEST(OverlayMenu, OffsetReadout)
{
    MenuFixture f;
    const QList<QAction*> items = submenu(f.menu, QStringLiteral("Sync Offset")).actions();
    // The offsets are set directly, because some of them, such as 0.125, cannot be reached with
    // nudges of 0.25.
    struct Case {
        double offset;
        QString readout;
    };
    // Zero carries a plus sign like the positive values. 0.125 lies exactly between two readouts,
    // and the expected one is the lower, +0.12.
    for (const Case& c : {Case{0, QStringLiteral("Reset (now +0.00s)")}, Case{0.25, QStringLiteral("Reset (now +0.25s)")},
                          Case{-0.5, QStringLiteral("Reset (now -0.50s)")}, Case{10, QStringLiteral("Reset (now +10.00s)")},
                          Case{-10, QStringLiteral("Reset (now -10.00s)")}, Case{0.125, QStringLiteral("Reset (now +0.12s)")}}) {
        f.settings.setSyncOffset(c.offset);
        EXPECT_EQ(titleOf(items[3]), c.readout) << c.offset;
    }
}

TEST(OverlayMenu, ChecksFollowTheSettings)
{
    MenuFixture f;
    // One row of settings with the check marks it must lead to, first in the top menu and then in
    // the four submenus.
    struct Case {
        bool clickThrough;
        bool karaoke;
        bool beats;
        TextSize textSize;
        ResizeMode resize;
        FloaterStyle style;
        RomanizationMode romanization;
        QStringList checkedToggles;
        QStringList values; // of the checked items of Text Size, Resize, Style and Romanization
    };
    // Between them the rows use each text size, resize mode and style in the menu, and each switch
    // both on and off.
    const Case cases[] = {
        {false, true, true, TextSize::window, ResizeMode::both, FloaterStyle::album, RomanizationMode::off,
         {QStringLiteral("Karaoke Sweep"), QStringLiteral("Beat Visualizer")}, {"window", "both", "album", "off"}},
        {true, false, false, TextSize::small, ResizeMode::width, FloaterStyle::glass, RomanizationMode::instead,
         {QStringLiteral("Click-Through")}, {"small", "width", "glass", "instead"}},
        {false, true, false, TextSize::medium, ResizeMode::height, FloaterStyle::album, RomanizationMode::belowEachLine,
         {QStringLiteral("Karaoke Sweep")}, {"medium", "height", "album", "belowEachLine"}},
        {false, false, true, TextSize::large, ResizeMode::locked, FloaterStyle::none, RomanizationMode::off,
         {QStringLiteral("Beat Visualizer")}, {"large", "locked", "none", "off"}},
        {false, false, true, TextSize::large, ResizeMode::locked, FloaterStyle::solid, RomanizationMode::off,
         {QStringLiteral("Beat Visualizer")}, {"large", "locked", "solid", "off"}},
    };
    for (const Case& c : cases) {
        // The rows share one fixture, so each sets all seven values; a setting left out would keep
        // what the row before gave it.
        f.settings.setClickThrough(c.clickThrough);
        f.settings.setKaraoke(c.karaoke);
        f.settings.setBeats(c.beats);
        f.settings.setTextSize(c.textSize);
        f.settings.setResizeMode(c.resize);
        f.settings.setStyle(c.style);
        f.settings.setRomanization(c.romanization);
        QStringList checked;
        for (const QAction* item : f.menu.actions()) {
            // Open at Login is checkable too, but the rows set nothing that concerns it, so its
            // state is left out of the comparison.
            if (item->isChecked() && item != &f.actions.command(Command::toggleLogin))
                checked << titleOf(item);
        }
        EXPECT_EQ(checked, c.checkedToggles) << text(checked);
        QStringList values;
        // The order must be that of the values in the rows. Each submenu should add exactly one,
        // so a second check mark or a missing one makes the lists differ.
        for (const char* name : {"Text Size", "Resize", "Style", "Romanization"})
            values += checkedValues(submenu(f.menu, QString::fromLatin1(name)));
        EXPECT_EQ(values, c.values) << text(values);
    }
    // Hiding or showing is an action, not a setting with a check mark.
    EXPECT_FALSE(itemTitled(f.menu, QStringLiteral("Hide Lyrics"))->isCheckable());
}

TEST(OverlayMenu, ChoosingAnItemChangesTheSettingAndSaysSoForTheLog)
{
    MenuFixture f;
    QSignalSpy chosen(&f.actions, &OverlayActions::chosen);
    // Index 2, because Scale with Window and a separator come first.
    submenu(f.menu, QStringLiteral("Text Size")).actions()[2]->trigger(); // Small
    itemTitled(f.menu, QStringLiteral("Beat Visualizer"))->trigger();
    // Resize has no separator, so its fourth item is at index 3.
    submenu(f.menu, QStringLiteral("Resize")).actions()[3]->trigger(); // Locked
    submenu(f.menu, QStringLiteral("Sync Offset")).actions()[0]->trigger();
    // Choosing the marked size again says so and changes nothing.
    submenu(f.menu, QStringLiteral("Text Size")).actions()[2]->trigger();
    EXPECT_EQ(f.settings.textSize(), TextSize::small);
    EXPECT_FALSE(f.settings.beats());
    EXPECT_EQ(f.settings.resizeMode(), ResizeMode::locked);
    // The store has the word that the menu item carries as its value.
    EXPECT_EQ(f.store.value(QStringLiteral("resizeMode")), QVariant(QStringLiteral("locked")));
    QStringList lines;
    // The signal carries a name and a value. Switches and nudges have no value, and trimming
    // removes the space that would be left at the end.
    for (const QList<QVariant>& signal : chosen)
        lines << (signal[0].toString() + u' ' + signal[1].toString()).trimmed();
    // Five clicks give five entries, with the repeated size among them.
    EXPECT_EQ(lines, (QStringList{"pickTextSize small", "toggleBeats", "pickResizeMode locked", "nudgeEarlier", "pickTextSize small"}));
    // The names the log has always used.
    for (const auto& [command, name] : {std::pair{Command::toggleVisible, "toggleVisible"}, {Command::resetSongOffset, "resetSongOffset"},
                                        {Command::chooseLyrics, "chooseLyrics"}, {Command::syncLyrics, "syncLyrics"},
                                        {Command::saveLyrics, "saveLyrics"}, {Command::resetPosition, "resetPosition"},
                                        {Command::preferences, "preferences"}, {Command::toggleLogin, "toggleLogin"}, {Command::quit, "quit"}})
        EXPECT_EQ(f.actions.command(command).objectName(), QString::fromLatin1(name));
    EXPECT_EQ(f.actions.toggle(SettingKey::clickThrough).objectName(), QStringLiteral("toggleClickThrough"));
}

TEST(OverlayMenu, ThePlayersBetweenAutomaticAndAnyWithTheFollowedOneChecked)
{
    // The last two values say whether the player is followed and whether it is there. Both start
    // as not followed, and the helper below marks a copy.
    const AvailablePlayer vlc{"vlc", "VLC media player", false, true};
    const AvailablePlayer mpv{"mpv", "mpv Media Player", false, true};
    const auto followed = [](AvailablePlayer player) {
        player.followed = true;
        return player;
    };
    struct Case {
        const char* name;
        QString player;
        QList<AvailablePlayer> players;
        QStringList expected;
    };
    // A check mark shows either the setting or the followed player, so automatic and "any" can
    // have two. A chosen player that is not open is checked although it is not followed. With no
    // players, one separator is left and not two in a row.
    const Case cases[] = {
        {"nothing open", "", {}, {"[x] Automatic=automatic", "---", "Any Player=any"}},
        {"automatic follows mpv", "", {followed(mpv), vlc},
         {"[x] Automatic=automatic", "---", "[x] mpv Media Player=mpv", "VLC media player=vlc", "---", "Any Player=any"}},
        {"vlc chosen", "vlc", {mpv, followed(vlc)},
         {"Automatic=automatic", "---", "mpv Media Player=mpv", "[x] VLC media player=vlc", "---", "Any Player=any"}},
        {"chosen one not open", "strawberry", {mpv, {"strawberry", "Strawberry", false, false}},
         {"Automatic=automatic", "---", "mpv Media Player=mpv", "[x] Strawberry (not open)=strawberry", "---", "Any Player=any"}},
        {"any", "any", {followed(vlc)}, {"Automatic=automatic", "---", "[x] VLC media player=vlc", "---", "[x] Any Player=any"}},
    };
    for (const Case& c : cases) {
        // A fixture for each row, so players listed by one row cannot linger in the next.
        MenuFixture f;
        f.settings.setPlayer(c.player);
        f.bridge.available = c.players;
        f.refresh();
        QStringList described;
        for (const QAction* item : f.players().actions()) {
            if (item->isSeparator()) {
                described << QStringLiteral("---");
                continue;
            }
            EXPECT_EQ(item->objectName(), QStringLiteral("pickPlayer"));
            EXPECT_TRUE(item->isCheckable() && item->isEnabled()) << titleOf(item).toStdString();
            // Packs an item into one string: "[x] VLC media player=vlc" is a checked item with its
            // title and its value.
            described << (item->isChecked() ? QStringLiteral("[x] ") : QString()) + titleOf(item) + u'=' + item->data().toString();
        }
        EXPECT_EQ(described, c.expected) << c.name << ": " << text(described);
    }
    MenuFixture f;
    f.bridge.available = {vlc};
    f.refresh();
    // Automatic and a separator come first, so index 2 is the only player.
    f.players().actions()[2]->trigger();
    EXPECT_EQ(f.settings.player(), QStringLiteral("vlc"));
    // The click has to reach the bridge through the setting and the model, without the menu being
    // opened again.
    EXPECT_EQ(f.bridge.player(), QStringLiteral("vlc")) << "followed at once";
}

TEST(VersionText, ReleaseNameThenVersionThenDev)
{
    struct Case {
        QString releaseName;
        QString version;
        QString text;
    };
    // The release name wins even when there is a version, the version stands in when there is no
    // name, and "dev" is left when both are empty.
    for (const Case& c : {Case{QStringLiteral("Lantern"), QStringLiteral("0.1.0"), QStringLiteral("Lantern")},
                          Case{{}, QStringLiteral("0.1.0"), QStringLiteral("0.1.0")},
                          Case{QStringLiteral("Lantern"), {}, QStringLiteral("Lantern")},
                          Case{{}, {}, QStringLiteral("dev")}}) {
        EXPECT_EQ(versionText(c.releaseName, c.version), c.text);
    }
    // Called without arguments the text depends on the build, so only its not being empty can be
    // checked; the menu puts it after the program's name.
    EXPECT_FALSE(versionText().isEmpty());
}
