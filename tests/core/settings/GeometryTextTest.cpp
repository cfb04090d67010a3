/*
 * Checks the braced text form of sizes and points: writing it, reading it back, and reading text
 * that doesn't follow it. Reading has no error result. It gives zeros, so a caller can't tell a
 * bad text from a written {0, 0}.
 */
#include "GeometryText.h"

#include <gtest/gtest.h>

TEST(GeometryText, WritesBracedPairs)
{
    EXPECT_EQ(GeometryText::fromSize(QSizeF(600, 92)), QStringLiteral("{600, 92}"));
    EXPECT_EQ(GeometryText::fromSize(QSize(2000, 1400)), QStringLiteral("{2000, 1400}"));
    EXPECT_EQ(GeometryText::fromSize(QSizeF(600.5, 92.25)), QStringLiteral("{600.5, 92.25}"));
    EXPECT_EQ(GeometryText::fromPoint(QPoint(-1920, 340)), QStringLiteral("{-1920, 340}"));
    // Negative zero loses its sign, so no "-0" gets into the text.
    EXPECT_EQ(GeometryText::fromPoint(QPointF(-0.0, 0)), QStringLiteral("{0, 0}"));
}

TEST(GeometryText, WrittenFormsReadBack)
{
    // 1e7, 0.1 and 1.0 / 3 are the hard ones: whatever notation and digits the writer picks, the
    // reader must get an equal number from them.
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
    // One bad part zeroes both numbers: "{600, }" gives {0, 0}, not {600, 0}. Spaces around braces
    // and numbers are free. 1e999 overflows a double and is refused like inf and nan.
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
