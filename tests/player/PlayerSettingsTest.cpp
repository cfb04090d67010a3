/*
 * Checks how loosely typed stored settings become usable values, and how commands and sync offsets
 * become text. The readers take an optional QVariant, so an absent key and a present but unusable
 * value are separate inputs, and both must end in a default instead of an error. Where a rule has
 * many inputs, the test loops over a local table, so covering another input means adding a row.
 * The tests share no changing state and can run in any order.
 */
#include "OffsetNotice.h"
#include "PlayerCommand.h"
#include "PlayerSettings.h"

#include <gtest/gtest.h>

#include <limits>

using namespace PlayerSettings;

namespace {
constexpr double infinity = std::numeric_limits<double>::infinity();
// The result is engaged even for an invalid QVariant, so stored(QVariant()) stands for a key that
// exists without a value, unlike missing.
std::optional<QVariant> stored(QVariant value) { return value; }
const std::optional<QVariant> missing;
} // namespace

TEST(PlayerSettings, OffsetReading)
{
    struct Case {
        std::optional<QVariant> value;
        double offset;
    };
    // Numbers and numeric strings are both accepted, then limited to -10..10: 25 and "25" give 10,
    // and "inf" parses as infinity and also gives 10. A bool must give 0, although QVariant itself
    // would convert true to 1.
    for (const Case& c : {Case{missing, 0}, Case{stored(1.5), 1.5}, Case{stored(25), 10}, Case{stored(-12.5), -10},
                          Case{stored(QStringLiteral("1.5")), 1.5}, Case{stored(QStringLiteral("-0.25")), -0.25},
                          Case{stored(QStringLiteral("25")), 10}, Case{stored(QStringLiteral("abc")), 0},
                          Case{stored(QStringLiteral("nan")), 0}, Case{stored(QStringLiteral("inf")), 10},
                          Case{stored(true), 0}, Case{stored(QVariant()), 0},
                          Case{stored(std::numeric_limits<double>::quiet_NaN()), 0}}) {
        EXPECT_EQ(readOffset(c.value), c.offset) << (c.value ? c.value->toString().toStdString() : "missing");
    }
}

TEST(PlayerSettings, OffsetClamping)
{
    EXPECT_EQ(clampedOffset(-12.5), -10);
    EXPECT_EQ(clampedOffset(10.25), 10);
    EXPECT_EQ(clampedOffset(infinity), 10);
    EXPECT_EQ(clampedOffset(-infinity), -10);
    // NaN compares false with both bounds, so limiting alone would let it through; it has to be
    // turned into 0 explicitly.
    EXPECT_EQ(clampedOffset(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(clampedOffset(0.25), 0.25);
}

TEST(PlayerSettings, FlagReading)
{
    struct Case {
        std::optional<QVariant> value;
        bool fallback;
        bool flag;
    };
    // Only real bools and the exact strings "true" and "false" count; anything else yields the
    // fallback. Understood values are paired with the opposite fallback, so a reader that merely
    // returned the fallback would fail. The numbers show that no conversion happens: 0 with
    // fallback true stays true, and 1.0 with fallback false stays false.
    for (const Case& c : {Case{missing, true, true}, Case{stored(false), true, false}, Case{stored(true), false, true},
                          Case{stored(QStringLiteral("false")), true, false}, Case{stored(QStringLiteral("true")), false, true},
                          Case{stored(QStringLiteral("False")), true, true}, Case{stored(QStringLiteral("no")), true, true},
                          Case{stored(0), true, true}, Case{stored(1.0), false, false}}) {
        EXPECT_EQ(readFlag(c.value, c.fallback), c.flag)
            << (c.value ? c.value->toString().toStdString() : "missing") << " fallback " << c.fallback;
    }
}

TEST(PlayerSettings, TextSizeStyleAndRomanizationReading)
{
    EXPECT_EQ(readTextSize(missing), TextSize::window);
    EXPECT_EQ(readTextSize(stored(QStringLiteral("large"))), TextSize::large);
    EXPECT_EQ(readTextSize(stored(QStringLiteral("small"))), TextSize::small);
    EXPECT_EQ(readTextSize(stored(QStringLiteral("medium"))), TextSize::medium);
    // Unknown words, other capitalisation and a qualified enumerator name all fall back to window,
    // since matching is exact.
    EXPECT_EQ(readTextSize(stored(QStringLiteral("huge"))), TextSize::window);
    EXPECT_EQ(readTextSize(stored(QStringLiteral("Large"))), TextSize::window);
    EXPECT_EQ(readTextSize(stored(QStringLiteral("TextSize::large"))), TextSize::window);
    // A number is not taken as an enumerator's index, so reordering the enum cannot change what a
    // stored value means.
    EXPECT_EQ(readTextSize(stored(2)), TextSize::window);

    EXPECT_EQ(readStyle(missing), FloaterStyle::album);
    EXPECT_EQ(readStyle(stored(QStringLiteral("glass"))), FloaterStyle::glass);
    EXPECT_EQ(readStyle(stored(QStringLiteral("Glass"))), FloaterStyle::album);
    EXPECT_EQ(readStyle(stored(QStringLiteral("album"))), FloaterStyle::album);
    EXPECT_EQ(readStyle(stored(1)), FloaterStyle::album);

    EXPECT_EQ(readRomanization(missing), RomanizationMode::off);
    EXPECT_EQ(readRomanization(stored(QStringLiteral("belowEachLine"))), RomanizationMode::belowEachLine);
    EXPECT_EQ(readRomanization(stored(QStringLiteral("instead"))), RomanizationMode::instead);
    EXPECT_EQ(readRomanization(stored(QStringLiteral("off"))), RomanizationMode::off);
    EXPECT_EQ(readRomanization(stored(QStringLiteral("Instead"))), RomanizationMode::off);
    EXPECT_EQ(readRomanization(stored(1)), RomanizationMode::off);
}

TEST(PlayerSettings, RawValuesAreTheCaseNames)
{
    // These spellings are the ones the readers above accept. Changing one here without the reader
    // would make a value written with name() read back as the default.
    EXPECT_EQ(name(TextSize::window), QStringLiteral("window"));
    EXPECT_EQ(name(TextSize::small), QStringLiteral("small"));
    EXPECT_EQ(name(TextSize::medium), QStringLiteral("medium"));
    EXPECT_EQ(name(TextSize::large), QStringLiteral("large"));
    EXPECT_EQ(name(FloaterStyle::album), QStringLiteral("album"));
    EXPECT_EQ(name(FloaterStyle::glass), QStringLiteral("glass"));
    EXPECT_EQ(name(RomanizationMode::off), QStringLiteral("off"));
    EXPECT_EQ(name(RomanizationMode::belowEachLine), QStringLiteral("belowEachLine"));
    EXPECT_EQ(name(RomanizationMode::instead), QStringLiteral("instead"));
}

TEST(PlayerCommand, WordsAndTheCommandsTheyName)
{
    using PlayerCommand::Command;
    struct Case {
        Command command;
        const char* word;
    };
    // Each row is checked in both directions, so word() and commandNamed() must stay inverses of
    // each other.
    for (const Case& c : {Case{Command::playPause, "playpause"}, Case{Command::next, "next track"}, Case{Command::previous, "previous track"}}) {
        EXPECT_EQ(PlayerCommand::word(c.command), QString::fromLatin1(c.word));
        EXPECT_EQ(PlayerCommand::commandNamed(QString::fromLatin1(c.word)), c.command) << c.word;
    }
    // The whole phrase is needed: "next" alone names no command, while "next track" does.
    EXPECT_EQ(PlayerCommand::commandNamed(QStringLiteral("next")), std::nullopt);
}

TEST(OffsetNotice, TheTotalAndTheSongsPart)
{
    struct Case {
        double global;
        double song;
        const char* text;
    };
    // The first figure is the sum of both offsets, and the bracketed part appears only when the
    // song's own is not zero: 0.25 and -0.3 give -0.05 with -0.30 in brackets. The sum is not held
    // to the limit of a single offset, so 10 and 10 give +20.00. Zero carries a plus sign.
    for (const Case& c : {Case{0, 0, "Sync offset +0.00s"}, Case{0.25, 0, "Sync offset +0.25s"}, Case{-0.5, 0, "Sync offset -0.50s"},
                          Case{0.25, 0.1, "Sync offset +0.35s (this song +0.10s)"},
                          Case{0.25, -0.3, "Sync offset -0.05s (this song -0.30s)"},
                          Case{0, -0.1, "Sync offset -0.10s (this song -0.10s)"},
                          Case{10, 10, "Sync offset +20.00s (this song +10.00s)"}}) {
        EXPECT_EQ(offsetNotice(c.global, c.song), QString::fromLatin1(c.text)) << c.global << " " << c.song;
    }
}
