/*
 * Pins down how stored settings become a resize mode, a size and an origin, and how sizes and
 * points are written as text. The settings readers take an optional QVariant, so an absent key
 * stays distinct from one holding an unusable value. Unusable input leads to a fallback instead of
 * an error: the mode becomes both, the text reader gives zeros, a size is treated as not saved,
 * and an origin becomes 0, 0.
 */
#include "GeometryText.h"
#include "PanelPrinters.h"
#include "PanelSettings.h"
#include "ResizeMode.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
// Wrapping keeps even an invalid QVariant present: stored(QVariant()) is a value that cannot be
// used, while missing is no value at all.
std::optional<QVariant> stored(QVariant value) { return value; }
const std::optional<QVariant> missing;
} // namespace

TEST(ResizeMode, ReadsExactCaseNamesAndFallsBackToBoth)
{
    struct Case {
        std::optional<QVariant> value;
        ResizeMode mode;
    };
    // Names must match in full and in case, so a capital, a leading space or a type prefix falls
    // back to both, as do an empty string, a number and an invalid QVariant.
    for (const Case& c : {Case{missing, ResizeMode::both}, Case{stored(QStringLiteral("both")), ResizeMode::both},
                          Case{stored(QStringLiteral("width")), ResizeMode::width},
                          Case{stored(QStringLiteral("height")), ResizeMode::height},
                          Case{stored(QStringLiteral("locked")), ResizeMode::locked},
                          Case{stored(QStringLiteral("Width")), ResizeMode::both},
                          Case{stored(QStringLiteral("ResizeMode::locked")), ResizeMode::both},
                          Case{stored(QStringLiteral(" locked")), ResizeMode::both}, Case{stored(QString()), ResizeMode::both},
                          Case{stored(3), ResizeMode::both}, Case{stored(QVariant()), ResizeMode::both}}) {
        EXPECT_EQ(ResizeModes::readResizeMode(c.value), c.mode) << (c.value ? c.value->toString().toStdString() : "missing");
    }
}

TEST(ResizeMode, RawValuesAreTheCaseNamesAndReadBack)
{
    struct Case {
        ResizeMode mode;
        const char* raw;
    };
    for (const Case& c : {Case{ResizeMode::both, "both"}, Case{ResizeMode::width, "width"}, Case{ResizeMode::height, "height"},
                          Case{ResizeMode::locked, "locked"}}) {
        EXPECT_EQ(name(c.mode), QString::fromLatin1(c.raw));
        // What name() writes must be readable again, or a saved mode would come back as both.
        EXPECT_EQ(ResizeModes::readResizeMode(stored(name(c.mode))), c.mode);
    }
}

TEST(GeometryText, WritesBracedPairs)
{
    EXPECT_EQ(GeometryText::fromSize(QSizeF(600, 92)), QStringLiteral("{600, 92}"));
    EXPECT_EQ(GeometryText::fromSize(QSize(2000, 1400)), QStringLiteral("{2000, 1400}"));
    EXPECT_EQ(GeometryText::fromSize(QSizeF(600.5, 92.25)), QStringLiteral("{600.5, 92.25}"));
    EXPECT_EQ(GeometryText::fromPoint(QPoint(-1920, 340)), QStringLiteral("{-1920, 340}"));
    // Negative zero loses its sign on the way out, so the text does not become {-0, 0}.
    EXPECT_EQ(GeometryText::fromPoint(QPointF(-0.0, 0)), QStringLiteral("{0, 0}"));
}

TEST(GeometryText, WrittenFormsReadBack)
{
    // QSizeF and QPointF compare approximately, so values such as 0.1 and 1.0 / 3 have to come
    // back close enough, not bit for bit.
    for (const QSizeF size : {QSizeF(600, 92), QSizeF(260, 36), QSizeF(1234.75, 0.1), QSizeF(1e7, 3)})
        EXPECT_EQ(GeometryText::toSize(GeometryText::fromSize(size)), size) << GeometryText::fromSize(size).toStdString();
    for (const QPointF point : {QPointF(0, 0), QPointF(-2560, -30), QPointF(3840.5, 1080), QPointF(0.1, 1.0 / 3)})
        EXPECT_EQ(GeometryText::toPoint(GeometryText::fromPoint(point)), point) << GeometryText::fromPoint(point).toStdString();
}

TEST(GeometryText, ReadsTheFormAndAnythingElseAsZeros)
{
    struct Case {
        const char* text;
        QPointF numbers;
    };
    // Spaces around the braces and numbers are optional and exponents count, so 1e3 reads as 1000.
    // A fault in one half rejects the whole pair: {600, } gives 0, 0 and not 600, 0. The words nan
    // and inf and the overflowing 1e999 are refused too, which keeps non-finite numbers out of the
    // geometry.
    for (const Case& c : {Case{"{600, 92}", {600, 92}}, Case{"{-20.5, 1e3}", {-20.5, 1000}}, Case{"{600,92}", {600, 92}},
                          Case{" { 600 ,  92 } ", {600, 92}}, Case{"", {0, 0}}, Case{"600, 92", {0, 0}},
                          Case{"{600 92}", {0, 0}}, Case{"{600, 92", {0, 0}}, Case{"600, 92}", {0, 0}},
                          Case{"{600, 92}!", {0, 0}}, Case{"({600, 92})", {0, 0}}, Case{"{600, 92, 3}", {0, 0}},
                          Case{"{600, }", {0, 0}}, Case{"{, 92}", {0, 0}}, Case{"{}", {0, 0}}, Case{"{", {0, 0}},
                          Case{"{six, 92}", {0, 0}}, Case{"{600px, 92}", {0, 0}}, Case{"{nan, 92}", {0, 0}},
                          Case{"{600, inf}", {0, 0}}, Case{"{1e999, 92}", {0, 0}}, Case{"{600; 92}", {0, 0}}}) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(GeometryText::toPoint(text), c.numbers) << c.text;
        EXPECT_EQ(GeometryText::toSize(text), QSizeF(c.numbers.x(), c.numbers.y())) << c.text;
    }
}

TEST(PanelSettings, SavedSizeAtLeastTheMinimum)
{
    struct Case {
        const char* name;
        std::optional<QVariant> value;
        std::optional<QSize> size;
    };
    // Both limits are inclusive, and a size below either one is dropped, not raised: 259.9 wide
    // gives no size although 92 is high enough. An unquoted comma makes QSettings split a value
    // into a string list, so the pieces {700 and 120} have to be put together again before they
    // read as 700 x 120.
    for (const Case& c : {Case{"missing", missing, std::nullopt}, Case{"default", stored(QStringLiteral("{600, 92}")), QSize(600, 92)},
                          Case{"minimum", stored(QStringLiteral("{260, 36}")), QSize(260, 36)},
                          Case{"large", stored(QStringLiteral("{1800, 400}")), QSize(1800, 400)},
                          Case{"too narrow", stored(QStringLiteral("{259.9, 92}")), std::nullopt},
                          Case{"too low", stored(QStringLiteral("{600, 35}")), std::nullopt},
                          Case{"unparsable", stored(QStringLiteral("600x92")), std::nullopt},
                          Case{"hand-written, unquoted", stored(QStringList{QStringLiteral("{700"), QStringLiteral("120}")}), QSize(700, 120)},
                          Case{"a number", stored(600), std::nullopt}}) {
        EXPECT_EQ(PanelSettings::savedSize(c.value), c.size) << c.name;
    }
}

TEST(PanelSettings, SavedOriginIsAbsentOnlyWhenNeverSaved)
{
    struct Case {
        const char* name;
        std::optional<QVariant> value;
        std::optional<QPoint> origin;
    };
    // Unlike a size, a present but unreadable origin still counts as saved and gives 0, 0.
    // Negative coordinates are kept as they are, since a screen may lie left of the primary or
    // above it.
    for (const Case& c : {Case{"missing", missing, std::nullopt}, Case{"saved", stored(QStringLiteral("{660, 918}")), QPoint(660, 918)},
                          Case{"left of the primary", stored(QStringLiteral("{-1500, -20}")), QPoint(-1500, -20)},
                          Case{"unparsable", stored(QStringLiteral("bottom centre")), QPoint(0, 0)},
                          Case{"hand-written, unquoted", stored(QStringList{QStringLiteral("{5"), QStringLiteral("6}")}), QPoint(5, 6)},
                          Case{"a number", stored(5), QPoint(0, 0)}}) {
        EXPECT_EQ(PanelSettings::savedOrigin(c.value), c.origin) << c.name;
    }
}

TEST(PanelSettings, SizeLimits)
{
    EXPECT_EQ(PanelSettings::defaultSize, QSize(600, 92));
    EXPECT_EQ(PanelSettings::minimumSize, QSize(260, 36));
    EXPECT_EQ(PanelSettings::maximumSize, QSize(2000, 1400));
    EXPECT_EQ(GeometryText::fromSize(PanelSettings::defaultSize), QStringLiteral("{600, 92}"));
}
