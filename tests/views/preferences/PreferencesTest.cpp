// The Preferences' rules and state, without their window: each control changes its setting at
// once, and what changes elsewhere shows.
#include "CachedLyrics.h"
#include "HotKeyRecording.h"
#include "PreferencesFixture.h"
#include "ServiceAddress.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using Kind = HotKeyRecording::Step::Kind;

TEST(HotKeyRecording, AKeyWithCtrlAltOrSuperIsTheNewKey)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        HotKeyRecording::Step step;
    };
    const Case cases[] = {
        {Qt::Key_J, Qt::ControlModifier | Qt::AltModifier, {Kind::recorded, "Ctrl+Alt+J"}},
        {Qt::Key_L, Qt::AltModifier | Qt::MetaModifier, {Kind::recorded, "Meta+Alt+L"}}, // Qt's order
        {Qt::Key_F9, Qt::MetaModifier | Qt::KeypadModifier, {Kind::recorded, "Meta+F9"}},
        {Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, {Kind::recorded, "Ctrl+Shift+!"}},
        {Qt::Key_Control, Qt::ControlModifier, {Kind::waiting, {}}},
        {Qt::Key_Super_L, Qt::MetaModifier, {Kind::waiting, {}}},
        {Qt::Key_Alt, Qt::NoModifier, {Kind::waiting, {}}},
        {0, Qt::NoModifier, {Kind::waiting, {}}},
        {Qt::Key_Escape, Qt::NoModifier, {Kind::cancelled, {}}},
        {Qt::Key_Escape, Qt::ControlModifier, {Kind::recorded, "Ctrl+Esc"}},
        {Qt::Key_K, Qt::NoModifier, {Kind::refused, {}}},
        {Qt::Key_K, Qt::ShiftModifier, {Kind::refused, {}}},
        {Qt::Key_Tab, Qt::NoModifier, {Kind::refused, {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HotKeyRecording::step(c.key, c.modifiers), c.step) << c.key << " " << int(c.modifiers) << " " << c.step.keys.toStdString();
}

TEST(ServiceAddress, TakesWhatTheServiceCanBeAskedAtAndSaysWhyNot)
{
    struct Case {
        const char* text;
        const char* refusal; // a word of the reason; empty when taken
    };
    for (const Case& c : {Case{"https://lrclib.net", ""}, Case{"https://mirror.example:8443/lyrics", ""}, Case{"http://127.0.0.1:8080", ""},
                          Case{"http://localhost:3000", ""}, Case{"", ""}, Case{"   ", ""},
                          Case{"lrclib.net", "not a web address"}, Case{"https://", "not a web address"},
                          Case{"http://mirror.example", "https://"}, Case{"ftp://mirror.example", "https://"},
                          Case{"https://user:secret@mirror.example", "password"}, Case{"https://mirror.example/?key=1", "query"},
                          Case{"https://mirror.example/#top", "fragment"}}) {
        const std::optional<QString> refusal = ServiceAddress::refusal(QString::fromLatin1(c.text));
        if (*c.refusal == '\0')
            EXPECT_FALSE(refusal) << c.text << ": " << refusal.value_or(QString()).toStdString();
        else
            EXPECT_TRUE(refusal && refusal->contains(QLatin1String(c.refusal))) << c.text << ": " << refusal.value_or(QString()).toStdString();
    }
}

TEST(Preferences, ControlsChangeTheirSettingAtOnceAndShowChangesMadeElsewhere)
{
    PreferencesFixture f;
    Preferences& p = f.preferences;
    EXPECT_EQ(p.style()->titles(), (QStringList{"Album Colors", "Frosted Glass", "Solid", "None"}));
    EXPECT_EQ(p.fontWeight()->titles(), (QStringList{"Light", "Regular", "Medium", "Semibold", "Bold"}));
    EXPECT_EQ(p.fontWeight()->index(), 2);
    QSignalSpy style(p.style(), &PreferenceChoice::changed);
    QSignalSpy solid(&p, &Preferences::styleChanged);
    p.style()->setIndex(2);
    EXPECT_EQ(f.settings.style(), FloaterStyle::solid);
    EXPECT_TRUE(p.solidStyle());
    f.settings.setStyle(FloaterStyle::none); // the menu
    EXPECT_EQ(p.style()->index(), 3);
    EXPECT_EQ(style.count(), 2);
    EXPECT_EQ(solid.count(), 2);
    p.style()->setIndex(9);
    EXPECT_EQ(f.settings.style(), FloaterStyle::none) << "no such case";

    EXPECT_EQ(p.secondLine()->titles(), (QStringList{"Next Line", "Romanization", "Translation"}));
    p.secondLine()->setIndex(2);
    EXPECT_EQ(f.settings.secondLine(), SecondLine::translation);

    p.shadow()->setOn(true);
    EXPECT_TRUE(f.settings.shadow());
    EXPECT_EQ(p.shadow()->title(), QStringLiteral("Shadow"));

    p.outlineWidth()->setNumber(2.5);
    EXPECT_EQ(f.settings.outlineWidth(), 2.5);
    EXPECT_EQ(p.outlineWidth()->readout(), QStringLiteral("2.5 px"));
    p.solidOpacity()->setNumber(40);
    EXPECT_EQ(p.solidOpacity()->readout(), QStringLiteral("40 %"));
    EXPECT_EQ(p.outlineWidth()->property("maximum").toDouble(), 4);
}

TEST(Preferences, AColorIsAHexTripletOrTheAlbumsAndGoesBackToTheLastOwnOne)
{
    PreferencesFixture f;
    PreferenceColor& sung = *f.preferences.sungColor();
    EXPECT_TRUE(sung.albumAllowed());
    EXPECT_FALSE(f.preferences.outlineColor()->albumAllowed());
    EXPECT_TRUE(sung.apply(QStringLiteral("FF8800")));
    EXPECT_EQ(f.settings.sungColor(), QStringLiteral("#ff8800"));
    EXPECT_EQ(sung.color(), QColor(0xff, 0x88, 0x00));
    for (const char* refused : {"#ff88", "orange", "#ff8800aa", ""}) {
        EXPECT_FALSE(sung.apply(QString::fromLatin1(refused))) << refused;
        EXPECT_EQ(f.settings.sungColor(), QStringLiteral("#ff8800")) << refused;
    }
    sung.setFromAlbum(true);
    EXPECT_EQ(f.settings.sungColor(), QStringLiteral("album"));
    EXPECT_EQ(sung.text(), QStringLiteral("#ff8800")) << "the colour it goes back to";
    sung.setFromAlbum(false);
    EXPECT_EQ(f.settings.sungColor(), QStringLiteral("#ff8800"));
    f.preferences.outlineColor()->setFromAlbum(true);
    EXPECT_EQ(f.settings.outlineColor(), QStringLiteral("#000000")) << "the outline has no album colour";
}

TEST(Preferences, FontsAreSearchedAndChosenInTheList)
{
    PreferencesFixture f;
    FontFamiliesModel& fonts = *f.preferences.fonts();
    ASSERT_EQ(fonts.rowCount(), 4);
    EXPECT_EQ(fonts.index(0).data(FontFamiliesModel::titleRole).toString(), QStringLiteral("Tunewisp’s Own (Inter)"));
    EXPECT_EQ(fonts.current(), 0);
    fonts.setSearch(QStringLiteral("dejavu"));
    ASSERT_EQ(fonts.rowCount(), 3) << "the own font and the two that match, regardless of case";
    fonts.move(1);
    fonts.move(1);
    EXPECT_EQ(f.settings.fontFamily(), QStringLiteral("DejaVu Serif"));
    fonts.move(1);
    EXPECT_EQ(f.settings.fontFamily(), QStringLiteral("DejaVu Serif")) << "the list's end holds";
    EXPECT_EQ(fonts.family(), QStringLiteral("DejaVu Serif"));
    fonts.setSearch(QStringLiteral("cjk"));
    EXPECT_EQ(fonts.current(), -1) << "the chosen family is not listed";
    fonts.move(1);
    EXPECT_EQ(f.settings.fontFamily(), QString()) << "a move from nowhere starts at the top";
    EXPECT_EQ(fonts.family(), QStringLiteral("Inter"));
}

TEST(Preferences, FoldersAreAddedRemovedAndReorderedInTheSetting)
{
    PreferencesFixture f;
    Preferences& p = f.preferences;
    EXPECT_EQ(p.folders(), QStringList{"~/.lyrics"});
    p.addFolder(QDir::homePath() + QStringLiteral("/Music/lyrics/"));
    p.addFolder(QStringLiteral("/srv/lyrics"));
    p.addFolder(QDir::homePath() + QStringLiteral("/.lyrics"));
    EXPECT_EQ(f.settings.lyricsFolders(), (QStringList{"~/.lyrics", "~/Music/lyrics", "/srv/lyrics"})) << "in home from ~, none twice";
    EXPECT_EQ(p.currentFolder(), 0) << "the one already listed is selected";
    p.setCurrentFolder(2);
    p.moveFolder(-1);
    EXPECT_EQ(f.settings.lyricsFolders(), (QStringList{"~/.lyrics", "/srv/lyrics", "~/Music/lyrics"}));
    EXPECT_EQ(p.currentFolder(), 1);
    p.setCurrentFolder(0);
    p.moveFolder(-1);
    EXPECT_EQ(f.settings.lyricsFolders(), (QStringList{"~/.lyrics", "/srv/lyrics", "~/Music/lyrics"})) << "the top holds";
    p.selectFolder(5);
    EXPECT_EQ(p.currentFolder(), 2);
    p.removeFolder();
    EXPECT_EQ(f.settings.lyricsFolders(), (QStringList{"~/.lyrics", "/srv/lyrics"}));
    EXPECT_EQ(p.currentFolder(), 1) << "the one before the last is selected";
    p.removeFolder();
    p.removeFolder();
    EXPECT_EQ(f.settings.lyricsFolders(), QStringList());
    EXPECT_EQ(p.currentFolder(), -1);
}

TEST(Preferences, ARefusedServiceAddressSaysWhyAndChangesNothing)
{
    PreferencesFixture f;
    Preferences& p = f.preferences;
    p.applyServiceAddress(QStringLiteral("http://mirror.example"));
    EXPECT_TRUE(p.serviceProblem().startsWith(QStringLiteral("Only https://"))) << p.serviceProblem().toStdString();
    EXPECT_EQ(f.settings.lyricsServiceURL(), QString());
    EXPECT_FALSE(f.store.value(QStringLiteral("lyricsServiceURL")));
    p.applyServiceAddress(QStringLiteral(" https://mirror.example "));
    EXPECT_EQ(p.serviceProblem(), QString());
    EXPECT_EQ(f.settings.lyricsServiceURL(), QStringLiteral("https://mirror.example"));
    p.applyServiceAddress(QString());
    EXPECT_FALSE(f.store.value(QStringLiteral("lyricsServiceURL"))) << "empty: the default service";
    EXPECT_EQ(p.defaultServiceAddress(), QStringLiteral("https://lrclib.net"));
}

TEST(Preferences, TheOffsetGoesThroughTheModelsOffsetsInHundredths)
{
    PreferencesFixture f;
    Preferences& p = f.preferences;
    QSignalSpy byUser(&f.model.offsets(), &LyricsOffsets::changedByUser);
    p.setOffsetSteps(35);
    EXPECT_EQ(f.settings.syncOffset(), 0.35) << "as written, not 0.35000000000000003";
    EXPECT_EQ(byUser.count(), 1) << "the panel says where the lyrics stand";
    EXPECT_EQ(p.offsetText(-125), QStringLiteral("-1.25 s"));
    EXPECT_EQ(p.offsetText(0), QStringLiteral("+0.00 s"));
    for (const auto& [text, steps] : {std::pair{"+0.25 s", 25}, {"-1.5", -150}, {"0,3", 30}, {"−0.05 s", -5}, {"99", 1000}, {"", 0}})
        EXPECT_EQ(p.offsetStepsOf(QString::fromUtf8(text)), steps) << text;
    EXPECT_EQ(p.offsetLimit(), 1000);
    f.settings.setSyncOffset(-0.5);
    EXPECT_EQ(p.offsetSteps(), -50);
}

TEST(Preferences, ThePlayersAsTheMenuListsThemWithTheChoiceChecked)
{
    PreferencesFixture f;
    Preferences& p = f.preferences;
    f.bridge.available = {{"mpv", "mpv Media Player", true, true}, {"vlc", "VLC media player", false, true}};
    p.refreshPlayers();
    EXPECT_EQ(p.players(), (QStringList{"Automatic", "mpv Media Player", "VLC media player", "Any Player"}));
    EXPECT_EQ(p.player(), 0) << "automatic, which follows mpv";
    p.setPlayer(2);
    EXPECT_EQ(f.settings.player(), QStringLiteral("vlc"));
    f.bridge.available = {{"mpv", "mpv Media Player", false, true}, {"vlc", "VLC media player", true, true}};
    p.refreshPlayers();
    EXPECT_EQ(p.player(), 2);
    p.setPlayer(3);
    EXPECT_EQ(f.settings.player(), QStringLiteral("any"));
    EXPECT_EQ(p.player(), 3);
    f.settings.setPlayer(QStringLiteral("strawberry"));
    f.bridge.available = {{"strawberry", "Strawberry", false, false}};
    p.refreshPlayers();
    EXPECT_EQ(p.players(), (QStringList{"Automatic", "Strawberry (not open)", "Any Player"}));
    EXPECT_EQ(p.player(), 1);
    p.setPlayer(0);
    EXPECT_EQ(f.settings.player(), QString());
}

TEST(Preferences, OpenAtLoginIsTheMenusItem)
{
    PreferencesFixture f;
    EXPECT_FALSE(f.preferences.openAtLogin());
    EXPECT_EQ(f.preferences.openAtLoginTitle(), QStringLiteral("Open at Login"));
    QSignalSpy changed(&f.preferences, &Preferences::openAtLoginChanged);
    f.preferences.toggleOpenAtLogin();
    EXPECT_EQ(f.loginTriggers, 1);
    EXPECT_TRUE(f.preferences.openAtLogin());
    EXPECT_GE(changed.count(), 1);
}

TEST(Preferences, ARecordedKeyIsBoundAndOneAnotherProgramHoldsIsRefusedWithTheOldKeyKept)
{
    PreferencesFixture f;
    Preferences& p = f.preferences;
    f.hotKey.taken = {QStringLiteral("Ctrl+Alt+K")};
    EXPECT_TRUE(p.canRecordHotKey());
    EXPECT_EQ(p.hotKeyText(), QStringLiteral("Alt+Meta+L"));

    p.startRecording();
    EXPECT_TRUE(p.recording());
    EXPECT_EQ(f.hotKey.pauses, QList<bool>{true}) << "the old key reaches the window meanwhile";
    EXPECT_EQ(p.hotKeyText(), QStringLiteral("Press the new keys…"));
    p.record(Qt::Key_Control, int(Qt::ControlModifier));
    p.record(Qt::Key_K, int(Qt::NoModifier));
    EXPECT_TRUE(p.recording());
    EXPECT_EQ(p.hotKeyNote(), QStringLiteral("Hold Ctrl, Alt or Super with the key."));
    p.record(Qt::Key_K, int(Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(p.recording());
    EXPECT_EQ(p.hotKeyNote(), QStringLiteral("Ctrl+Alt+K is taken"));
    EXPECT_EQ(f.settings.hotKey(), QStringLiteral("Alt+Meta+L")) << "the old key stays";
    EXPECT_EQ(f.hotKey.pauses, (QList<bool>{true, false}));

    p.startRecording();
    p.record(Qt::Key_J, int(Qt::ControlModifier | Qt::AltModifier));
    EXPECT_EQ(f.settings.hotKey(), QStringLiteral("Ctrl+Alt+J"));
    EXPECT_EQ(p.hotKeyText(), QStringLiteral("Ctrl+Alt+J"));
    EXPECT_EQ(p.hotKeyNote(), QString());

    p.startRecording();
    p.record(Qt::Key_Escape, int(Qt::NoModifier));
    EXPECT_FALSE(p.recording());
    EXPECT_EQ(f.hotKey.asked, (QStringList{"Ctrl+Alt+K", "Ctrl+Alt+J"})) << "Escape asks for nothing";

    f.hotKey.kindNow = HotKeyBinding::Kind::desktop;
    f.hotKey.desktopText = QStringLiteral("Press Ctrl+Alt+L");
    emit f.hotKey.changed();
    EXPECT_FALSE(p.canRecordHotKey());
    EXPECT_EQ(p.hotKeyText(), QStringLiteral("Press Ctrl+Alt+L"));
    EXPECT_TRUE(p.hotKeyNote().contains(QStringLiteral("desktop’s settings"))) << p.hotKeyNote().toStdString();
    p.startRecording();
    EXPECT_FALSE(p.recording()) << "the desktop's key is the desktop's";
}

TEST(Preferences, ClearingTheCacheSaysHowManyFilesWent)
{
    PreferencesFixture f;
    for (const char* name : {"a.json", "b.json", "record-7.json"}) {
        QFile file(f.cache.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'x'));
    }
    QFile other(f.cache.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    f.preferences.clearCache();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.preferences.clearingCache(); }, 20000));
    EXPECT_TRUE(f.preferences.cacheStatus().startsWith(QStringLiteral("Cleared 3 files of cached lyrics (3.0 kB)."))) << f.preferences.cacheStatus().toStdString();
    EXPECT_EQ(QDir(f.cache.path()).entryList(QDir::Files), QStringList{"notes.txt"}) << "record files only";
    f.preferences.clearCache();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.preferences.clearingCache(); }, 20000));
    EXPECT_EQ(f.preferences.cacheStatus(), QStringLiteral("There were no cached lyrics to clear."));
    EXPECT_EQ(CachedLyrics::clear(f.cache.filePath(QStringLiteral("missing"))), CachedLyrics::Cleared{});
}

// A service without a disk cache (the demo's) has no folder: nothing goes, least of all the
// records of the folder the overlay happens to run in.
TEST(Preferences, ClearingNoFolderDeletesNothing)
{
    QTemporaryDir working;
    QFile record(working.filePath(QStringLiteral("a.json")));
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    const CachedLyrics::Cleared cleared = CachedLyrics::clear(QString());
    QDir::setCurrent(before);
    EXPECT_EQ(cleared, CachedLyrics::Cleared{});
    EXPECT_TRUE(record.exists());
}
