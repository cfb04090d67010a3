/*
 * Checks how settings are read from a store, changed, and written back. The reading tests put one
 * raw value under a key and look at what a fresh OverlaySettings makes of it: usable values are
 * normalised or clamped, others give way to a default. The setter tests keep the store at hand, to
 * compare the value the settings report with the form left in the store. The last two tests hold
 * the settings table against the Qt properties and reopen the settings from the file on disk,
 * which needs XDG_CONFIG_HOME to be set.
 */
#include "OverlaySettings.h"
#include "SettingReading.h"
#include "SettingsTable.h"

#include <QFile>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <limits>
#include <set>

using SettingReading::clampedOffset;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Wraps even an invalid QVariant in a filled optional, so stored(QVariant()) is a key that is
// present with an unusable value, while `missing` leaves the key out of the store altogether.
std::optional<QVariant> stored(QVariant value) { return value; }
const std::optional<QVariant> missing;

// The settings as they read a store holding `value` (or nothing) under `key`.
QVariant readBack(SettingKey key, const std::optional<QVariant>& value)
{
    // Each call gets its own store and settings object, so no case can see a value left by the one
    // before it. The result is a copy and outlives both.
    MemorySettingsStore store;
    if (value)
        store.setValue(OverlaySettings::keyName(key), *value);
    return OverlaySettings(store).value(key);
}

std::string shown(const std::optional<QVariant>& value)
{
    // Text for failure messages only. An invalid variant prints as an empty text, which keeps it
    // apart from "missing".
    return value ? value->toString().toStdString() : "missing";
}

} // namespace

// These values are also what the reading tests below expect whenever a stored value is refused, so
// a changed default has to be changed in those tables too.
TEST(OverlaySettings, WithNothingStoredEverySettingIsItsDefault)
{
    MemorySettingsStore store;
    const OverlaySettings settings(store);
    EXPECT_EQ(settings.syncOffset(), 0);
    EXPECT_TRUE(settings.karaoke());
    EXPECT_TRUE(settings.beats());
    EXPECT_EQ(settings.textSize(), TextSize::window);
    EXPECT_EQ(settings.style(), FloaterStyle::album);
    EXPECT_EQ(settings.romanization(), RomanizationMode::off);
    EXPECT_EQ(settings.secondLine(), SecondLine::nextLine);
    EXPECT_EQ(settings.reactionTime(), 0.15);
    EXPECT_EQ(settings.player(), QString());
    EXPECT_FALSE(settings.clickThrough());
    EXPECT_EQ(settings.resizeMode(), ResizeMode::both);
    EXPECT_TRUE(settings.visible());
    EXPECT_EQ(settings.size(), QSize(600, 92));
    // The origin is the one setting here checked for absence instead of a default value: without a
    // saved one there is no position to report.
    EXPECT_FALSE(settings.hasOrigin());
    EXPECT_EQ(settings.originByScreens(), QStringList());
    EXPECT_EQ(settings.chooserSize(), QSize(640, 420));
    EXPECT_EQ(settings.syncSize(), QSize(560, 560));
    EXPECT_EQ(settings.lyricsServiceURL(), QString());
    EXPECT_EQ(settings.lyricsFolders(), QStringList{QStringLiteral("~/.lyrics")});
    EXPECT_EQ(settings.solidColor(), QStringLiteral("#1c1c1e"));
    EXPECT_EQ(settings.solidOpacity(), 85);
    EXPECT_EQ(settings.fontFamily(), QString());
    EXPECT_EQ(settings.fontWeight(), FontWeight::medium);
    for (const QString& color : {settings.sungColor(), settings.unsungColor(), settings.nextLineColor()})
        EXPECT_EQ(color, QStringLiteral("#ffffff")) << "today's white";
    EXPECT_EQ(settings.outlineWidth(), 0);
    EXPECT_EQ(settings.outlineColor(), QStringLiteral("#000000"));
    EXPECT_FALSE(settings.shadow());
    EXPECT_EQ(settings.preferencesSize(), QSize(640, 660));
    EXPECT_EQ(settings.hotKey(), QStringLiteral("Alt+Meta+L"));
}

// Numbers and numeric texts are both taken, then clamped to -10...10: 25 gives 10 and -12.5 gives
// -10. The text "inf" parses as a number and lands on the upper bound. NaN, a bool and text that
// is no number all read as 0, so true doesn't turn into an offset of 1.
TEST(OverlaySettings, OffsetReading)
{
    struct Case {
        std::optional<QVariant> value;
        double offset;
    };
    for (const Case& c : {Case{missing, 0}, Case{stored(1.5), 1.5}, Case{stored(25), 10}, Case{stored(-12.5), -10},
                          Case{stored(QStringLiteral("1.5")), 1.5}, Case{stored(QStringLiteral("-0.25")), -0.25},
                          Case{stored(QStringLiteral("25")), 10}, Case{stored(QStringLiteral("abc")), 0},
                          Case{stored(QStringLiteral("nan")), 0}, Case{stored(QStringLiteral("inf")), 10},
                          Case{stored(true), 0}, Case{stored(QVariant()), 0},
                          Case{stored(std::numeric_limits<double>::quiet_NaN()), 0}}) {
        EXPECT_EQ(readBack(SettingKey::syncOffset, c.value).toDouble(), c.offset) << shown(c.value);
    }
}

// The range is 0 to 1 second, with 0.15 as the default. Text that is no number and a bool give the
// default, but "nan" does parse as a number, so it goes through the clamp and comes out as 0, not
// 0.15.
TEST(OverlaySettings, ReactionTimeReading)
{
    struct Case {
        std::optional<QVariant> value;
        double seconds;
    };
    for (const Case& c : {Case{missing, 0.15}, Case{stored(0.2), 0.2}, Case{stored(0), 0}, Case{stored(-0.1), 0}, Case{stored(3), 1},
                          Case{stored(QStringLiteral("0.25")), 0.25}, Case{stored(QStringLiteral("soon")), 0.15},
                          Case{stored(QStringLiteral("nan")), 0}, Case{stored(true), 0.15}}) {
        EXPECT_EQ(readBack(SettingKey::reactionTime, c.value).toDouble(), c.seconds) << shown(c.value);
    }
    MemorySettingsStore store;
    OverlaySettings settings(store);
    // The setter clamps before storing: 1.5 becomes 1.0 in the store as well, so the file holds
    // the value that is in use.
    settings.setReactionTime(1.5);
    EXPECT_EQ(settings.reactionTime(), 1);
    EXPECT_EQ(store.value(QStringLiteral("reactionTime")), QVariant(1.0));
}

// Calls the clamp directly, without a store. Infinities end at the bounds, while NaN needs an
// answer of its own, since it compares as neither below nor above a bound. 0.25 shows that a value
// within the range passes unrounded.
TEST(OverlaySettings, OffsetClamping)
{
    EXPECT_EQ(clampedOffset(-12.5), -10);
    EXPECT_EQ(clampedOffset(10.25), 10);
    EXPECT_EQ(clampedOffset(infinity), 10);
    EXPECT_EQ(clampedOffset(-infinity), -10);
    EXPECT_EQ(clampedOffset(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(clampedOffset(0.25), 0.25);
}

// A flag is a real bool or exactly the text "true" or "false". "False", "no" and numbers are
// refused and leave the setting at its fallback, so 0 doesn't switch karaoke off and 1.0 doesn't
// switch click-through on.
TEST(OverlaySettings, FlagReading)
{
    struct Case {
        std::optional<QVariant> value;
        bool fallback;
        bool flag;
    };
    // The real bools and the two accepted texts are paired with the opposite fallback, so a reader
    // that ignored the stored value would fail there. The refused values are expected to equal
    // their fallback.
    for (const Case& c : {Case{missing, true, true}, Case{stored(false), true, false}, Case{stored(true), false, true},
                          Case{stored(QStringLiteral("false")), true, false}, Case{stored(QStringLiteral("true")), false, true},
                          Case{stored(QStringLiteral("False")), true, true}, Case{stored(QStringLiteral("no")), true, true},
                          Case{stored(0), true, true}, Case{stored(1.0), false, false}}) {
        // karaoke is on unless it says otherwise, click-through off.
        const SettingKey key = c.fallback ? SettingKey::karaoke : SettingKey::clickThrough;
        EXPECT_EQ(readBack(key, c.value).toBool(), c.flag) << shown(c.value) << " fallback " << c.fallback;
    }
    // Only a stored false hides the panel at launch.
    for (const auto& [value, shows] : {std::pair{missing, true}, {stored(true), true}, {stored(QStringLiteral("yes")), true},
                                       {stored(false), false}, {stored(QStringLiteral("false")), false}}) {
        EXPECT_EQ(readBack(SettingKey::visible, value).toBool(), shows) << shown(value);
    }
}

// A choice is kept as the bare name of its enum case. Another letter case, a scope such as
// "TextSize::large", a leading space or a number is refused, and the default is read instead.
TEST(OverlaySettings, ChoicesReadExactCaseNamesOnly)
{
    struct Case {
        SettingKey key;
        std::optional<QVariant> value;
        // An int, so that one table can hold cases of several enum types. The setting's own value
        // is turned into an int for the comparison.
        int expected;
    };
    const Case cases[] = {
        {SettingKey::textSize, missing, int(TextSize::window)},
        {SettingKey::textSize, stored(QStringLiteral("large")), int(TextSize::large)},
        {SettingKey::textSize, stored(QStringLiteral("small")), int(TextSize::small)},
        {SettingKey::textSize, stored(QStringLiteral("medium")), int(TextSize::medium)},
        {SettingKey::textSize, stored(QStringLiteral("huge")), int(TextSize::window)},
        {SettingKey::textSize, stored(QStringLiteral("Large")), int(TextSize::window)},
        {SettingKey::textSize, stored(QStringLiteral("TextSize::large")), int(TextSize::window)},
        {SettingKey::textSize, stored(2), int(TextSize::window)},
        {SettingKey::style, missing, int(FloaterStyle::album)},
        {SettingKey::style, stored(QStringLiteral("glass")), int(FloaterStyle::glass)},
        {SettingKey::style, stored(QStringLiteral("Glass")), int(FloaterStyle::album)},
        {SettingKey::style, stored(QStringLiteral("album")), int(FloaterStyle::album)},
        {SettingKey::style, stored(1), int(FloaterStyle::album)},
        {SettingKey::style, stored(QStringLiteral("solid")), int(FloaterStyle::solid)},
        {SettingKey::style, stored(QStringLiteral("none")), int(FloaterStyle::none)},
        {SettingKey::fontWeight, missing, int(FontWeight::medium)},
        {SettingKey::fontWeight, stored(QStringLiteral("semibold")), int(FontWeight::semibold)},
        {SettingKey::fontWeight, stored(QStringLiteral("light")), int(FontWeight::light)},
        {SettingKey::fontWeight, stored(QStringLiteral("700")), int(FontWeight::medium)},
        {SettingKey::romanization, missing, int(RomanizationMode::off)},
        {SettingKey::romanization, stored(QStringLiteral("belowEachLine")), int(RomanizationMode::belowEachLine)},
        {SettingKey::romanization, stored(QStringLiteral("instead")), int(RomanizationMode::instead)},
        {SettingKey::romanization, stored(QStringLiteral("off")), int(RomanizationMode::off)},
        {SettingKey::romanization, stored(QStringLiteral("Instead")), int(RomanizationMode::off)},
        {SettingKey::romanization, stored(1), int(RomanizationMode::off)},
        {SettingKey::secondLine, missing, int(SecondLine::nextLine)},
        {SettingKey::secondLine, stored(QStringLiteral("translation")), int(SecondLine::translation)},
        {SettingKey::secondLine, stored(QStringLiteral("romanization")), int(SecondLine::romanization)},
        {SettingKey::secondLine, stored(QStringLiteral("next")), int(SecondLine::nextLine)},
        {SettingKey::resizeMode, missing, int(ResizeMode::both)},
        {SettingKey::resizeMode, stored(QStringLiteral("both")), int(ResizeMode::both)},
        {SettingKey::resizeMode, stored(QStringLiteral("width")), int(ResizeMode::width)},
        {SettingKey::resizeMode, stored(QStringLiteral("height")), int(ResizeMode::height)},
        {SettingKey::resizeMode, stored(QStringLiteral("locked")), int(ResizeMode::locked)},
        {SettingKey::resizeMode, stored(QStringLiteral("Width")), int(ResizeMode::both)},
        {SettingKey::resizeMode, stored(QStringLiteral("ResizeMode::locked")), int(ResizeMode::both)},
        {SettingKey::resizeMode, stored(QStringLiteral(" locked")), int(ResizeMode::both)},
        {SettingKey::resizeMode, stored(QString()), int(ResizeMode::both)},
        {SettingKey::resizeMode, stored(3), int(ResizeMode::both)},
        {SettingKey::resizeMode, stored(QVariant()), int(ResizeMode::both)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readBack(c.key, c.value).toInt(), c.expected) << OverlaySettings::keyName(c.key).toStdString() << " " << shown(c.value);
}

// Setting takes either the enum value or its number, and the store receives the case's name both
// times. Storing names keeps a saved choice valid when the enum's cases are renumbered.
TEST(OverlaySettings, ChoicesAreStoredByTheirCaseNames)
{
    MemorySettingsStore store;
    OverlaySettings settings(store);
    struct Case {
        SettingKey key;
        QVariant value;
        const char* name;
    };
    for (const Case& c : {Case{SettingKey::textSize, QVariant::fromValue(TextSize::medium), "medium"},
                          Case{SettingKey::style, QVariant::fromValue(FloaterStyle::glass), "glass"},
                          Case{SettingKey::romanization, QVariant::fromValue(RomanizationMode::belowEachLine), "belowEachLine"},
                          Case{SettingKey::resizeMode, QVariant::fromValue(ResizeMode::height), "height"},
                          Case{SettingKey::secondLine, QVariant::fromValue(SecondLine::translation), "translation"},
                          // A menu item carries its case by number.
                          Case{SettingKey::resizeMode, QVariant(int(ResizeMode::locked)), "locked"}}) {
        settings.setValue(c.key, c.value);
        EXPECT_EQ(store.value(OverlaySettings::keyName(c.key)), QVariant(QString::fromLatin1(c.name)));
        // Closes the circle: the name just written, read by a separate settings object, has to
        // give the case that this one now holds.
        EXPECT_EQ(readBack(c.key, QVariant(QString::fromLatin1(c.name))).toInt(), settings.value(c.key).toInt());
    }
    EXPECT_EQ(SettingsTable::caseName(TextSize::window), QStringLiteral("window"));
    EXPECT_EQ(SettingsTable::caseName(RomanizationMode::instead), QStringLiteral("instead"));
    // A number that names no case changes nothing.
    settings.setValue(SettingKey::textSize, 17);
    // Still medium from the first case of the loop above. The refused 17 neither resets the
    // setting to window nor picks a nearby case.
    EXPECT_EQ(settings.textSize(), TextSize::medium);
}

// The name is trimmed, blank text and "automatic" in any letter case become the empty text, "ANY"
// becomes "any", and the MPRIS bus prefix is dropped, so "org.mpris.MediaPlayer2.mpv" reads as
// "mpv". Other names keep their letter case, as "VLC media player" does.
TEST(OverlaySettings, ThePlayerSettingIsReadAndStoredAsTheBridgesFollowIt)
{
    struct Case {
        std::optional<QVariant> stored;
        const char* player;
    };
    for (const Case& c : {Case{std::nullopt, ""}, Case{QVariant(""), ""}, Case{QVariant("  "), ""}, Case{QVariant("automatic"), ""},
                          Case{QVariant("Automatic"), ""}, Case{QVariant("  vlc "), "vlc"}, Case{QVariant("any"), "any"},
                          Case{QVariant("ANY"), "any"}, Case{QVariant("org.mpris.MediaPlayer2.mpv"), "mpv"},
                          Case{QVariant("VLC media player"), "VLC media player"}}) {
        EXPECT_EQ(readBack(SettingKey::player, c.stored).toString(), QString::fromUtf8(c.player)) << shown(c.stored);
    }
    MemorySettingsStore store;
    OverlaySettings settings(store);
    // The setter normalises just as reading does, so the store gets "vlc" and not the full bus
    // name.
    settings.setPlayer(QStringLiteral("org.mpris.MediaPlayer2.vlc"));
    EXPECT_EQ(settings.player(), QStringLiteral("vlc"));
    EXPECT_EQ(store.value(QStringLiteral("player")), QVariant(QStringLiteral("vlc")));
    // Automatic is no setting at all.
    settings.setPlayer(QStringLiteral("automatic"));
    EXPECT_EQ(settings.player(), QString());
    // Tests the optional itself: the "vlc" stored above has been removed from the store, not
    // overwritten with an empty text.
    EXPECT_FALSE(store.value(QStringLiteral("player")));
}

// Size and origin treat bad input differently. A size that can't be read, or is below 260 x 36 in
// either direction, is replaced by the whole default. An origin that can't be read becomes (0, 0)
// and still counts as saved; only a missing key means that there is none.
TEST(OverlaySettings, ThePanelsSizeAtLeastTheMinimumAndItsOriginOnlyWhenSaved)
{
    struct SizeCase {
        const char* name;
        std::optional<QVariant> value;
        QSize size;
    };
    // Too small a size is not raised to the minimum: {259.9, 92} gives 600 x 92, not 260 x 92. The
    // minimum itself, {260, 36}, is accepted.
    for (const SizeCase& c : {SizeCase{"missing", missing, {600, 92}}, SizeCase{"default", stored(QStringLiteral("{600, 92}")), {600, 92}},
                              SizeCase{"minimum", stored(QStringLiteral("{260, 36}")), {260, 36}},
                              SizeCase{"large", stored(QStringLiteral("{1800, 400}")), {1800, 400}},
                              SizeCase{"too narrow", stored(QStringLiteral("{259.9, 92}")), {600, 92}},
                              SizeCase{"too low", stored(QStringLiteral("{600, 35}")), {600, 92}},
                              SizeCase{"unparsable", stored(QStringLiteral("600x92")), {600, 92}},
                              SizeCase{"hand-written, unquoted", stored(QStringList{QStringLiteral("{700"), QStringLiteral("120}")}), {700, 120}},
                              SizeCase{"a number", stored(600), {600, 92}}}) {
        EXPECT_EQ(readBack(SettingKey::size, c.value).toSize(), c.size) << c.name;
    }
    struct OriginCase {
        const char* name;
        std::optional<QVariant> value;
        std::optional<QPoint> origin;
    };
    // Negative coordinates are ordinary here, since a screen left of or above the primary one has
    // them. They must not be taken for a missing origin.
    for (const OriginCase& c : {OriginCase{"missing", missing, std::nullopt}, OriginCase{"saved", stored(QStringLiteral("{660, 918}")), QPoint(660, 918)},
                                OriginCase{"left of the primary", stored(QStringLiteral("{-1500, -20}")), QPoint(-1500, -20)},
                                OriginCase{"unparsable", stored(QStringLiteral("bottom centre")), QPoint(0, 0)},
                                OriginCase{"hand-written, unquoted", stored(QStringList{QStringLiteral("{5"), QStringLiteral("6}")}), QPoint(5, 6)},
                                OriginCase{"a number", stored(5), QPoint(0, 0)}}) {
        const QVariant origin = readBack(SettingKey::origin, c.value);
        // An invalid variant stands for "no origin". Calling toPoint() on it would give (0, 0),
        // which is also a possible saved position, so validity is asked first.
        EXPECT_EQ(origin.isValid() ? std::optional(origin.toPoint()) : std::nullopt, c.origin) << c.name;
    }
    EXPECT_EQ(OverlaySettings::panelDefaultSize, QSize(600, 92));
    EXPECT_EQ(OverlaySettings::panelMinimumSize, QSize(260, 36));
    EXPECT_EQ(OverlaySettings::panelMaximumSize, QSize(2000, 1400));

    MemorySettingsStore store;
    OverlaySettings settings(store);
    // Both setters write the braced text form, not a QSize or QPoint variant, which keeps the file
    // readable and editable by hand.
    settings.setSize(QSize(700, 120));
    settings.setOrigin(QPoint(-1920, 340));
    EXPECT_EQ(store.value(QStringLiteral("size")), QVariant(QStringLiteral("{700, 120}")));
    EXPECT_EQ(store.value(QStringLiteral("origin")), QVariant(QStringLiteral("{-1920, 340}")));
}

// A single text reads as a list of one folder, so a file with one path works without list syntax.
// A number under a text setting is not converted: 42 gives the default, not "42".
TEST(OverlaySettings, ListsAndTexts)
{
    EXPECT_EQ(readBack(SettingKey::lyricsFolders, stored(QStringLiteral("/music/lyrics"))).toStringList(), QStringList{"/music/lyrics"});
    EXPECT_EQ(readBack(SettingKey::lyricsFolders, stored(QStringList{"~/a", "/b"})).toStringList(), (QStringList{"~/a", "/b"}));
    EXPECT_EQ(readBack(SettingKey::lyricsFolders, stored(QString())).toStringList(), QStringList{QString()}) << "an empty text: no folder";
    EXPECT_EQ(readBack(SettingKey::lyricsServiceURL, stored(QStringLiteral("https://mirror.example"))).toString(), "https://mirror.example");
    EXPECT_EQ(readBack(SettingKey::lyricsServiceURL, stored(42)).toString(), QString()) << "not a text: the default";

    // No folders is kept as an empty text, which reads back as no folders.
    MemorySettingsStore store;
    OverlaySettings settings(store);
    // An empty list can't be expressed by removing the key, because a missing key reads as the
    // default ~/.lyrics. The empty text is what tells "no folders" from "never set".
    settings.setLyricsFolders({});
    EXPECT_EQ(store.value(QStringLiteral("lyricsFolders")), QVariant(QString()));
    settings.setLyricsFolders({QStringLiteral("/a"), QStringLiteral("/b")});
    // Read through a second settings object on the same store, so the list must have come from the
    // store and not from what the first object remembers.
    EXPECT_EQ(OverlaySettings(store).lyricsFolders(), (QStringList{"/a", "/b"}));
}

// A colour is "#" and exactly six hex digits, and is read in lower case: "#FF8800" gives
// "#ff8800". Three or eight digits, a missing "#" or a number give the setting's default. The word
// "album" is taken only by the sung, unsung and next-line colours, and only in lower case; the
// outline and solid colours refuse it.
TEST(OverlaySettings, ColorsAreHexTripletsAndTheLyricsMayTakeTheAlbumsColor)
{
    struct Case {
        SettingKey key;
        std::optional<QVariant> value;
        const char* reads;
    };
    for (const Case& c : {Case{SettingKey::sungColor, stored(QStringLiteral("#FF8800")), "#ff8800"},
                          Case{SettingKey::sungColor, stored(QStringLiteral("album")), "album"},
                          Case{SettingKey::unsungColor, stored(QStringLiteral("Album")), "#ffffff"},
                          Case{SettingKey::nextLineColor, stored(QStringLiteral("#abc")), "#ffffff"},
                          Case{SettingKey::nextLineColor, stored(QStringLiteral("ff8800")), "#ffffff"},
                          Case{SettingKey::nextLineColor, stored(QStringLiteral("#ff8800aa")), "#ffffff"},
                          Case{SettingKey::nextLineColor, stored(QStringLiteral("#gg0000")), "#ffffff"},
                          Case{SettingKey::outlineColor, stored(QStringLiteral("#102030")), "#102030"},
                          Case{SettingKey::outlineColor, stored(QStringLiteral("album")), "#000000"},
                          Case{SettingKey::solidColor, stored(QStringLiteral("album")), "#1c1c1e"},
                          Case{SettingKey::solidColor, stored(0xff0000), "#1c1c1e"}}) {
        EXPECT_EQ(readBack(c.key, c.value).toString(), QString::fromLatin1(c.reads))
            << OverlaySettings::keyName(c.key).toStdString() << " " << shown(c.value);
    }
    MemorySettingsStore store;
    OverlaySettings settings(store);
    settings.setNextLineColor(OverlaySettings::fromAlbum);
    // The order matters: the valid colour goes in first, so that the refused "green" has something
    // to leave untouched. The store must still hold the first one, in lower case.
    settings.setOutlineColor(QStringLiteral("#00FF00"));
    settings.setOutlineColor(QStringLiteral("green"));
    EXPECT_EQ(store.value(QStringLiteral("nextLineColor")), QVariant(QStringLiteral("album")));
    EXPECT_EQ(store.value(QStringLiteral("outlineColor")), QVariant(QStringLiteral("#00ff00"))) << "a word is no colour";
}

// The outline width is kept within 0 to 4 and may be a fraction. The opacity is kept within 0 to
// 100 and rounded to a whole number, so "62.6" reads as 63. Text that is no number gives the
// default instead of a bound: "half" reads as 85.
TEST(OverlaySettings, TheOutlineAndTheOpacityAreKeptInTheirRanges)
{
    struct Case {
        SettingKey key;
        std::optional<QVariant> value;
        double reads;
    };
    for (const Case& c : {Case{SettingKey::outlineWidth, stored(1.5), 1.5}, Case{SettingKey::outlineWidth, stored(QStringLiteral("2")), 2},
                          Case{SettingKey::outlineWidth, stored(9), 4}, Case{SettingKey::outlineWidth, stored(-1), 0},
                          Case{SettingKey::outlineWidth, stored(QStringLiteral("thick")), 0},
                          Case{SettingKey::outlineWidth, stored(QStringLiteral("nan")), 0},
                          Case{SettingKey::solidOpacity, stored(40), 40}, Case{SettingKey::solidOpacity, stored(QStringLiteral("62.6")), 63},
                          Case{SettingKey::solidOpacity, stored(150), 100}, Case{SettingKey::solidOpacity, stored(-5), 0},
                          Case{SettingKey::solidOpacity, stored(QStringLiteral("half")), 85}}) {
        EXPECT_EQ(readBack(c.key, c.value).toDouble(), c.reads) << OverlaySettings::keyName(c.key).toStdString() << " " << shown(c.value);
    }
    MemorySettingsStore store;
    OverlaySettings settings(store);
    // The setters apply the same bounds before storing: 7.5 becomes 4.0, and 101 becomes 100,
    // stored as an int.
    settings.setOutlineWidth(7.5);
    settings.setSolidOpacity(101);
    EXPECT_EQ(store.value(QStringLiteral("outlineWidth")), QVariant(4.0));
    EXPECT_EQ(store.value(QStringLiteral("solidOpacity")), QVariant(100));
}

// A combination is one or more different modifiers followed by one key, and at least one modifier
// must be Ctrl, Alt or Meta. Shift alone is not enough, a repeated modifier is refused, and letter
// case is free. In "Ctrl++" the first plus separates and the second is the key, whereas "Ctrl+"
// has no key at all.
TEST(OverlaySettings, TheHotKeyIsAKeyWithCtrlAltOrMeta)
{
    struct Case {
        const char* text;
        bool reads;
    };
    for (const Case& c : {Case{"Alt+Meta+L", true}, Case{"Ctrl+Alt+K", true}, Case{"ctrl+shift+F9", true}, Case{"Meta+F12", true},
                          Case{"Ctrl++", true}, Case{"Ctrl+Alt+Space", true},
                          Case{"L", false}, Case{"Shift+L", false}, Case{"Ctrl+Ctrl+L", false}, Case{"Hyper+L", false},
                          Case{"Ctrl+Alt", false}, Case{"Ctrl+", false}, Case{"+L", false}, Case{"", false}}) {
        // The parser is asked directly as well, because "Alt+Meta+L" equals the default: reading
        // it back would give the same text whether it was accepted or refused.
        EXPECT_EQ(SettingReading::keyCombination(QString::fromLatin1(c.text)).has_value(), c.reads) << c.text;
        // An accepted text comes back exactly as written, so "ctrl+shift+F9" is not respelled.
        EXPECT_EQ(readBack(SettingKey::hotKey, QVariant(QString::fromLatin1(c.text))).toString(),
                  c.reads ? QString::fromLatin1(c.text) : QStringLiteral("Alt+Meta+L")) << c.text;
    }
}

TEST(OverlaySettings, AChangeIsStoredAndAnnouncedOnceAndTheSameValueChangesNothing)
{
    MemorySettingsStore store;
    OverlaySettings settings(store);
    // The spies have to exist before the first change, since a QSignalSpy counts only what is
    // emitted after it was made.
    QSignalSpy karaoke(&settings, &OverlaySettings::karaokeChanged);
    QSignalSpy offset(&settings, &OverlaySettings::syncOffsetChanged);
    QSignalSpy any(&settings, &OverlaySettings::changed);

    settings.setKaraoke(false);
    settings.setKaraoke(false);
    EXPECT_EQ(karaoke.count(), 1);
    EXPECT_EQ(store.value(QStringLiteral("karaoke")), QVariant(false));

    settings.setSyncOffset(-12.5);
    EXPECT_EQ(settings.syncOffset(), -10);
    EXPECT_EQ(store.value(QStringLiteral("syncOffset")), QVariant(-10.0));
    // The new value is compared after clamping: -12.5 was stored as -10, so setting -10 is no
    // change and sends no second signal.
    settings.setSyncOffset(-10);
    EXPECT_EQ(offset.count(), 1);
    // One signal for karaoke and one for the offset. This has to be an ASSERT, as the next line
    // indexes the second entry.
    ASSERT_EQ(any.count(), 2);
    EXPECT_EQ(any[1][0].value<SettingKey>(), SettingKey::syncOffset);

    // Through the property system, as QML sets them.
    QSignalSpy styles(&settings, &OverlaySettings::styleChanged);
    EXPECT_TRUE(settings.setProperty("style", QVariant::fromValue(FloaterStyle::glass)));
    EXPECT_EQ(styles.count(), 1);
    EXPECT_EQ(store.value(QStringLiteral("style")), QVariant(QStringLiteral("glass")));

    // A value of another type is refused, and nothing changes.
    settings.setValue(SettingKey::karaoke, QStringLiteral("yes"));
    EXPECT_FALSE(settings.karaoke());
    // Two signals from before plus the one for the style. The refused text added none.
    EXPECT_EQ(any.count(), 3);
}

// Ties three things together that must be extended as one when a setting is added: the key enum,
// the settings table, and the Qt property that carries the key's name.
TEST(OverlaySettings, EachPropertyIsNamedAsItsKeyAndTheTableHoldsEveryKeyOnce)
{
    const QMetaObject& meta = OverlaySettings::staticMetaObject;
    std::set<SettingKey> seen;
    for (const SettingsTable::Setting& setting : SettingsTable::all()) {
        EXPECT_TRUE(seen.insert(setting.key).second) << "twice: " << OverlaySettings::keyName(setting.key).toStdString();
        // indexOfProperty gives -1 for an unknown name, and property(-1) is invalid, so the ASSERT
        // below stops at a key without a property before anything else is asked of it.
        const QMetaProperty property = meta.property(meta.indexOfProperty(OverlaySettings::keyName(setting.key).toLatin1().constData()));
        ASSERT_TRUE(property.isValid()) << OverlaySettings::keyName(setting.key).toStdString();
        EXPECT_TRUE(property.hasNotifySignal() && property.isWritable());
        if (SettingsTable::isChoice(setting.key)) {
            // A case added to the enum without a title makes the two counts differ.
            EXPECT_EQ(qsizetype(setting.caseTitles.size()), SettingsTable::cases(setting.key).keyCount())
                << "a title for every case of " << OverlaySettings::keyName(setting.key).toStdString();
        }
        if (setting.inMenu) {
            EXPECT_FALSE(SettingsTable::title(setting.key).isEmpty());
        }
    }
    // Duplicates are ruled out by the inserts above, so an equal count means that no key is left
    // out, as long as keyCount follows the enum.
    EXPECT_EQ(int(seen.size()), OverlaySettings::keyCount);
    EXPECT_EQ(SettingsTable::caseTitle(SettingKey::resizeMode, int(ResizeMode::width)), QStringLiteral("Width Only"));
    EXPECT_EQ(SettingsTable::title(SettingKey::karaoke), QStringLiteral("Karaoke Sweep"));
    EXPECT_EQ(SettingsTable::caseTitle(SettingKey::style, int(FloaterStyle::none)), QStringLiteral("None"));
    EXPECT_EQ(SettingsTable::caseTitle(SettingKey::fontWeight, int(FontWeight::semibold)), QStringLiteral("Semibold"));
    EXPECT_STREQ(SettingsTable::of(SettingKey::fontWeight).caseContext, "FontWeight") << "its Medium is not the text size's";
}

// The restart is played within one process: the first store and settings are destroyed at the end
// of the inner block, then the file is checked as bytes, and new objects read it.
TEST(OverlaySettings, SettingsSurviveARestartThroughTheFile)
{
    {
        QSettingsStore store;
        OverlaySettings settings(store);
        settings.setSyncOffset(0.75);
        settings.setKaraoke(false);
        settings.setBeats(false);
        settings.setTextSize(TextSize::medium);
        settings.setStyle(FloaterStyle::glass);
        // This value has a comma of its own and is the list's only entry. It must come back as one
        // text, not split at the comma.
        settings.setOriginByScreens({QStringLiteral("A 0,0 1920x1080 => {10, 20}")});
    }
    QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tunewisp/Tunewisp.conf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("[General]\n")) << text.toStdString();
    // The newlines on both sides make this match a whole line, so a key that merely ends in
    // "style" wouldn't pass.
    EXPECT_TRUE(text.contains("\nstyle=glass\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nsyncOffset=0.75\n")) << text.toStdString();

    QSettingsStore store;
    const OverlaySettings second(store);
    EXPECT_EQ(second.syncOffset(), 0.75);
    EXPECT_FALSE(second.karaoke());
    EXPECT_FALSE(second.beats());
    EXPECT_EQ(second.textSize(), TextSize::medium);
    EXPECT_EQ(second.style(), FloaterStyle::glass);
    EXPECT_EQ(second.originByScreens(), QStringList{QStringLiteral("A 0,0 1920x1080 => {10, 20}")});
}
