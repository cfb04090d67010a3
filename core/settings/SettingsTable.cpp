/*
 * Describes each setting in one table row: its key, its default, the functions that convert it and
 * the texts that present it. A row's read function turns a stored value into the typed one,
 * accepted checks a value offered by the program, and stored turns the typed value into the form
 * that is written. The first two give nothing for a value they refuse, and mostly lean on
 * SettingReading. The functions at the end look rows up or translate their titles, except cases(),
 * which asks the meta-object of OverlaySettings instead. The table is constant once built.
 */
#include "SettingsTable.h"

#include "GeometryText.h"
#include "SettingReading.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace SettingsTable {
namespace {

using Stored = std::optional<QVariant>;

// Lifts a typed result into the common Stored form, so that rules with different result types fit
// the same function pointer. Nothing stays nothing.
template <typename T>
Stored some(const std::optional<T>& value)
{
    return value ? Stored(QVariant::fromValue(*value)) : std::nullopt;
}

// For settings whose typed value can be written as it is.
QVariant same(const QVariant& value) { return value; }

Stored readFlag(const QVariant& stored) { return some(SettingReading::flag(stored)); }
// Stricter than readFlag: the text "true" is fine in a file, but the program has to pass a real
// bool.
Stored acceptFlag(const QVariant& value) { return value.typeId() == QMetaType::Bool ? Stored(value) : std::nullopt; }

Stored readOffset(const QVariant& stored) { return some(SettingReading::offset(stored)); }

Stored readOutline(const QVariant& stored)
{
    const std::optional<double> pixels = SettingReading::number(stored);
    // Infinity is refused here, whereas readOffset clamps it to the limit. A finite number is
    // pulled into range, so -3 gives 0.
    return pixels && std::isfinite(*pixels) ? Stored(std::clamp(*pixels, 0.0, OverlaySettings::outlineWidthMaximum)) : std::nullopt;
}

Stored readPercent(const QVariant& stored)
{
    const std::optional<double> percent = SettingReading::number(stored);
    // Clamping comes before rounding, so a huge number cannot overflow the integer conversion:
    // 84.6 gives 85 and 250 gives 100. The result is an int, like the default in the table.
    return percent && std::isfinite(*percent) ? Stored(int(std::lround(std::clamp(*percent, 0.0, 100.0)))) : std::nullopt;
}

Stored acceptOffset(const QVariant& value)
{
    bool ok = false;
    // QVariant's own conversion decides what counts as a number here, not
    // SettingReading::number(). The clamp is the same as when reading, so 12 becomes 10 and NaN
    // becomes 0.
    const double seconds = value.toDouble(&ok);
    return ok ? Stored(SettingReading::clampedOffset(seconds)) : std::nullopt;
}

Stored readReactionTime(const QVariant& stored) { return some(SettingReading::reactionTime(stored)); }
Stored acceptReactionTime(const QVariant& value)
{
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    // Out-of-range values are adjusted, not refused: 1.4 gives 1 and -0.2 gives 0.
    return ok ? Stored(SettingReading::clampedReactionTime(seconds)) : std::nullopt;
}

template <typename Enum>
Stored readChoice(const QVariant& stored)
{
    // fromType() needs the enumeration to be registered with Qt's meta-object system. The result
    // carries the Enum type itself rather than an int, which is what storedChoice later takes out
    // of it.
    const std::optional<int> value = SettingReading::choice(stored, QMetaEnum::fromType<Enum>());
    return value ? Stored(QVariant::fromValue(Enum(*value))) : std::nullopt;
}

// The enumeration itself, or the number of one of its cases (as a menu item carries it).
template <typename Enum>
Stored acceptChoice(const QVariant& value)
{
    bool ok = false;
    // When the value is the enumeration itself, toInt() is not called and ok stays false. That is
    // why the next test checks the type again before treating ok as a failure.
    const int number = value.metaType() == QMetaType::fromType<Enum>() ? int(value.value<Enum>()) : value.toInt(&ok);
    if (value.metaType() != QMetaType::fromType<Enum>() && !ok)
        return std::nullopt;
    // valueToKey() gives null for a number that belongs to no case, so a stray integer is refused
    // instead of being cast into the enumeration.
    return QMetaEnum::fromType<Enum>().valueToKey(number) ? Stored(QVariant::fromValue(Enum(number))) : std::nullopt;
}

template <typename Enum>
QVariant storedChoice(const QVariant& value)
{
    // Writes the name of the case, because readChoice looks up names and not numbers. Renumbering
    // the cases therefore leaves existing files readable, while renaming one makes its stored
    // value unreadable. The value has to be one that acceptChoice or readChoice let through.
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value.value<Enum>())));
}

Stored readText(const QVariant& stored) { return some(SettingReading::text(stored)); }
// No conversion takes place: a number is refused even though QVariant could turn it into text.
Stored acceptText(const QVariant& value) { return value.typeId() == QMetaType::QString ? Stored(value) : std::nullopt; }
// An empty text is no setting at all.
QVariant storedText(const QVariant& value) { return value.toString().isEmpty() ? QVariant() : value; }

// The table holds plain function pointers, which cannot carry the album argument, so each setting
// of it gets its own wrapper.
Stored readColor(const QVariant& stored) { return some(SettingReading::color(stored, false)); }
Stored readLyricsColor(const QVariant& stored) { return some(SettingReading::color(stored, true)); }

Stored readKeys(const QVariant& stored)
{
    // The type is checked first because toString() would turn other types, such as a number, into
    // text before keyCombination() saw them.
    return stored.typeId() == QMetaType::QString ? some(SettingReading::keyCombination(stored.toString())) : std::nullopt;
}

Stored readPlayer(const QVariant& stored)
{
    // Any text names a player; a number written by hand does too.
    return QVariant(SettingReading::playerChoice(stored.toString()));
}
// Unlike readPlayer this can refuse a value, namely one that is not text. Text gets the same
// clean-up as when read, so " Any " becomes "any".
Stored acceptPlayer(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? Stored(SettingReading::playerChoice(value.toString())) : std::nullopt;
}

Stored readTexts(const QVariant& stored) { return some(SettingReading::texts(stored)); }
// A single text is refused here, although readTexts takes one as a list of one entry.
Stored acceptTexts(const QVariant& value) { return value.typeId() == QMetaType::QStringList ? Stored(value) : std::nullopt; }
// An empty list is written as an empty text, which reads back as no entries.
QVariant storedTexts(const QVariant& value)
{
    const QStringList list = value.toStringList();
    return list.isEmpty() ? QVariant(QString()) : QVariant(list);
}

Stored readPanelSize(const QVariant& stored)
{
    const std::optional<QSizeF> size = SettingReading::size(stored);
    const QSize least = OverlaySettings::panelMinimumSize;
    // The sides are compared before rounding: with a minimum of {260, 36}, a stored {259.9, 36} is
    // refused although it would round up to fit. Malformed text arrives as zeros and fails here as
    // well, so it counts as unreadable and not as a tiny panel.
    return size && size->width() >= least.width() && size->height() >= least.height() ? Stored(size->toSize()) : std::nullopt;
}
Stored readWindowSize(const QVariant& stored)
{
    const std::optional<QSizeF> size = SettingReading::size(stored);
    // The test for emptiness is made on the rounded size, so a side of 0.4 becomes 0 and is
    // refused. This also catches malformed text, which arrives as zeros.
    return size && !size->toSize().isEmpty() ? Stored(size->toSize()) : std::nullopt;
}
Stored acceptSize(const QVariant& value)
{
    // Takes only a real QSize with both sides above zero.
    return value.typeId() == QMetaType::QSize && !value.toSize().isEmpty() ? Stored(value) : std::nullopt;
}
// Written as the text form that SettingReading::size() reads back, not as Qt's own encoding of a
// QSize.
QVariant storedSize(const QVariant& value) { return GeometryText::fromSize(value.toSize()); }

// Text in any other form reads as (0, 0), as the text form says.
Stored readPoint(const QVariant& stored) { return QVariant(SettingReading::point(stored).value_or(QPoint())); }
// Any position is taken, negative coordinates included; only the type is checked.
Stored acceptPoint(const QVariant& value) { return value.typeId() == QMetaType::QPoint ? Stored(value) : std::nullopt; }
QVariant storedPoint(const QVariant& value) { return GeometryText::fromPoint(value.toPoint()); }

// caseTitle() uses the number of a case as the index into these arrays, so their order has to
// follow the enumeration's values: 2 gives "Medium" here. Reordering either side alone would
// mislabel the choices. QT_TRANSLATE_NOOP only marks the texts for translation and leaves them in
// the source language.
constexpr std::array textSizeTitles{
    QT_TRANSLATE_NOOP("OverlaySettings", "Scale with Window"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Small"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Medium"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Large"),
};
constexpr std::array resizeModeTitles{
    QT_TRANSLATE_NOOP("OverlaySettings", "Width & Height"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Width Only"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Height Only"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Locked"),
};
constexpr std::array styleTitles{
    QT_TRANSLATE_NOOP("OverlaySettings", "Album Colors"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Frosted Glass"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Solid"),
    QT_TRANSLATE_NOOP("OverlaySettings", "None"),
};
// Marked in the context "FontWeight", so the row that uses these must set caseContext to the same
// name, or the translations would not be found.
constexpr std::array fontWeightTitles{
    QT_TRANSLATE_NOOP("FontWeight", "Light"),
    QT_TRANSLATE_NOOP("FontWeight", "Regular"),
    QT_TRANSLATE_NOOP("FontWeight", "Medium"),
    QT_TRANSLATE_NOOP("FontWeight", "Semibold"),
    QT_TRANSLATE_NOOP("FontWeight", "Bold"),
};
constexpr std::array romanizationTitles{
    QT_TRANSLATE_NOOP("OverlaySettings", "Off"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Below Each Line"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Instead of the Lyrics"),
};
constexpr std::array secondLineTitles{
    QT_TRANSLATE_NOOP("OverlaySettings", "Next Line"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Romanization"),
    QT_TRANSLATE_NOOP("OverlaySettings", "Translation"),
};

// Shared by toggle() and the row for visible, which is written out by hand.
constexpr const char* aFlag = "true or false";

// Builds a row for an enumeration; the type of fallback picks the three conversion functions.
// caseTitles is only a view, so it must refer to an array that lives as long as the table, as the
// ones above do. separatorAfter takes the number of a case, and its default of -1 matches no index
// into the titles.
template <typename Enum>
Setting choice(SettingKey key, Enum fallback, const char* title, std::span<const char* const> caseTitles, int separatorAfter = -1)
{
    return Setting{.key = key,
                   .fallback = QVariant::fromValue(fallback),
                   .read = &readChoice<Enum>,
                   .accepted = &acceptChoice<Enum>,
                   .stored = &storedChoice<Enum>,
                   .title = title,
                   .caseTitles = caseTitles,
                   .inMenu = true,
                   .separatorAfter = separatorAfter};
}

// The default is stored as a bool, the type readFlag and acceptFlag also give. Passing false for
// inMenu, as the shadow row does, keeps the title but clears the menu mark.
Setting toggle(SettingKey key, bool fallback, const char* title, bool inMenu = true)
{
    return Setting{.key = key, .fallback = fallback, .read = &readFlag, .accepted = &acceptFlag, .stored = &same, .expected = aFlag,
                   .title = title, .inMenu = inMenu};
}

// "album" too for the lyrics' own colours.
Setting color(SettingKey key, const char* fallback, const char* title, bool fromAlbum = false)
{
    // The same function serves for reading and accepting, so a colour set by the program is
    // checked and lower-cased just like one from the file.
    return Setting{.key = key, .fallback = QString::fromLatin1(fallback), .read = fromAlbum ? &readLyricsColor : &readColor,
                   .accepted = fromAlbum ? &readLyricsColor : &readColor, .stored = &same,
                   .expected = fromAlbum ? "a colour as #rrggbb, or album" : "a colour as #rrggbb", .title = title};
}

// The table is built on the first call and lives until the program ends, so references and spans
// into it stay valid.
const std::array<Setting, OverlaySettings::keyCount>& table()
{
    using enum SettingKey;
    // The size is fixed by keyCount: one row too many does not compile, but a missing row would
    // leave a default-made Setting at the end, so add a row along with each new key. The default
    // of origin is an invalid QVariant, which sets a panel without a stored position apart from
    // one at (0, 0). The rows for player and origin have no expected text, and their read
    // functions give a value for anything stored.
    static const std::array<Setting, OverlaySettings::keyCount> settings{{
        {.key = player, .fallback = QString(), .read = &readPlayer, .accepted = &acceptPlayer, .stored = &storedText,
         .title = QT_TRANSLATE_NOOP("OverlaySettings", "Player")},
        toggle(clickThrough, false, QT_TRANSLATE_NOOP("OverlaySettings", "Click-Through")),
        toggle(karaoke, true, QT_TRANSLATE_NOOP("OverlaySettings", "Karaoke Sweep")),
        toggle(beats, true, QT_TRANSLATE_NOOP("OverlaySettings", "Beat Visualizer")),
        // Scaling with the window is the odd one out among the fixed sizes.
        choice(textSize, TextSize::window, QT_TRANSLATE_NOOP("OverlaySettings", "Text Size"), textSizeTitles, int(TextSize::window)),
        choice(resizeMode, ResizeMode::both, QT_TRANSLATE_NOOP("OverlaySettings", "Resize"), resizeModeTitles),
        choice(style, FloaterStyle::album, QT_TRANSLATE_NOOP("OverlaySettings", "Style"), styleTitles),
        color(solidColor, "#1c1c1e", QT_TRANSLATE_NOOP("OverlaySettings", "Panel Color")),
        {.key = solidOpacity, .fallback = 85, .read = &readPercent, .accepted = &readPercent, .stored = &same,
         .expected = "a percentage", .title = QT_TRANSLATE_NOOP("OverlaySettings", "Opacity")},
        {.key = fontFamily, .fallback = QString(), .read = &readText, .accepted = &acceptText, .stored = &storedText,
         .expected = "a text", .title = QT_TRANSLATE_NOOP("OverlaySettings", "Font")},
        {.key = fontWeight, .fallback = QVariant::fromValue(FontWeight::medium), .read = &readChoice<FontWeight>,
         .accepted = &acceptChoice<FontWeight>, .stored = &storedChoice<FontWeight>,
         .title = QT_TRANSLATE_NOOP("OverlaySettings", "Weight"), .caseTitles = fontWeightTitles, .caseContext = "FontWeight"},
        color(sungColor, "#ffffff", QT_TRANSLATE_NOOP("OverlaySettings", "Sung Text"), true),
        color(unsungColor, "#ffffff", QT_TRANSLATE_NOOP("OverlaySettings", "Text to Sing"), true),
        color(nextLineColor, "#ffffff", QT_TRANSLATE_NOOP("OverlaySettings", "Next Line"), true),
        {.key = outlineWidth, .fallback = 0.0, .read = &readOutline, .accepted = &readOutline, .stored = &same,
         .expected = "a number of pixels", .title = QT_TRANSLATE_NOOP("OverlaySettings", "Outline")},
        color(outlineColor, "#000000", QT_TRANSLATE_NOOP("OverlaySettings", "Outline Color")),
        toggle(shadow, false, QT_TRANSLATE_NOOP("OverlaySettings", "Shadow"), false),
        // The ways to show it come after the way not to.
        choice(romanization, RomanizationMode::off, QT_TRANSLATE_NOOP("OverlaySettings", "Romanization"), romanizationTitles,
               int(RomanizationMode::off)),
        // The line to come first, as the panel has always shown it.
        choice(secondLine, SecondLine::nextLine, QT_TRANSLATE_NOOP("OverlaySettings", "Second Line"), secondLineTitles,
               int(SecondLine::nextLine)),
        {.key = syncOffset, .fallback = 0.0, .read = &readOffset, .accepted = &acceptOffset, .stored = &same,
         .expected = "a number of seconds", .title = QT_TRANSLATE_NOOP("OverlaySettings", "Sync Offset")},
        {.key = reactionTime, .fallback = 0.15, .read = &readReactionTime, .accepted = &acceptReactionTime, .stored = &same,
         .expected = "a number of seconds", .title = QT_TRANSLATE_NOOP("OverlaySettings", "Reaction Time")},
        {.key = visible, .fallback = true, .read = &readFlag, .accepted = &acceptFlag, .stored = &same, .expected = aFlag},
        {.key = size, .fallback = OverlaySettings::panelDefaultSize, .read = &readPanelSize, .accepted = &acceptSize,
         .stored = &storedSize, .expected = "a size of at least {260, 36}"},
        {.key = origin, .fallback = QVariant(), .read = &readPoint, .accepted = &acceptPoint, .stored = &storedPoint},
        {.key = originByScreens, .fallback = QStringList(), .read = &readTexts, .accepted = &acceptTexts, .stored = &same,
         .expected = "a list"},
        {.key = chooserSize, .fallback = QSize(640, 420), .read = &readWindowSize, .accepted = &acceptSize, .stored = &storedSize,
         .expected = "a size"},
        {.key = preferencesSize, .fallback = QSize(640, 660), .read = &readWindowSize, .accepted = &acceptSize,
         .stored = &storedSize, .expected = "a size"},
        {.key = syncSize, .fallback = QSize(560, 560), .read = &readWindowSize, .accepted = &acceptSize, .stored = &storedSize,
         .expected = "a size"},
        {.key = lyricsServiceURL, .fallback = QString(), .read = &readText, .accepted = &acceptText, .stored = &storedText,
         .expected = "a text", .title = QT_TRANSLATE_NOOP("OverlaySettings", "Lyrics Service")},
        {.key = lyricsFolders, .fallback = QStringList{QStringLiteral("~/.lyrics")}, .read = &readTexts, .accepted = &acceptTexts,
         .stored = &storedTexts, .expected = "a list of folders", .title = QT_TRANSLATE_NOOP("OverlaySettings", "Lyrics Folders")},
        {.key = hotKey, .fallback = OverlaySettings::defaultHotKey, .read = &readKeys, .accepted = &readKeys, .stored = &same,
         .expected = "a key combination such as Alt+Meta+L", .title = QT_TRANSLATE_NOOP("OverlaySettings", "Show or Hide Lyrics")},
    }};
    return settings;
}

} // namespace

std::span<const Setting> all()
{
    // A view of the static table, in row order; nothing is copied.
    return table();
}

const Setting& of(SettingKey key)
{
    const auto& settings = table();
    // Searches by key, so rows may stand in any order. The result is dereferenced without a check,
    // which makes a row for every key a precondition.
    return *std::find_if(settings.begin(), settings.end(), [key](const Setting& s) { return s.key == key; });
}

QMetaEnum cases(SettingKey key)
{
    const QMetaObject& meta = OverlaySettings::staticMetaObject;
    // Relies on the property having the same name as the key. For an unknown name the index is -1,
    // which gives an invalid property, and that is no enumeration, so the result is an invalid
    // QMetaEnum.
    const QMetaProperty property = meta.property(meta.indexOfProperty(OverlaySettings::keyName(key).toLatin1().constData()));
    return property.isEnumType() ? property.enumerator() : QMetaEnum();
}

bool isChoice(SettingKey key)
{
    // cases() gives an invalid QMetaEnum for flags, numbers and texts, so validity alone answers
    // this.
    return cases(key).isValid();
}

QString title(SettingKey key)
{
    // Translated on each call and not when the table is built, so a translator installed later
    // still takes effect.
    return QCoreApplication::translate("OverlaySettings", of(key).title);
}

QString caseTitle(SettingKey key, int caseValue)
{
    const std::span<const char* const> titles = of(key).caseTitles;
    // The range check covers numbers outside the titles: with the four text sizes, 3 gives "Large"
    // and 4 an empty text. The context comes from the row because the font weights use their own.
    return caseValue >= 0 && caseValue < qsizetype(titles.size()) ? QCoreApplication::translate(of(key).caseContext, titles[caseValue]) : QString();
}

} // namespace SettingsTable
