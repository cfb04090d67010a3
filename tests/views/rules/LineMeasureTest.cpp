/*
 * Checks the overlay font and the text widths measured with it. Expected widths come from font
 * metrics, a separate route from the measuring code, so the two check each other. The widest line
 * of a song is remembered in a memo shared by the whole process, while single widths keep just the
 * last result; the tests pin when a remembered value may answer.
 */
#include "LineMeasure.h"
#include "OverlayFont.h"
#include "ViewPrinters.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Index and start time both count up from 0, as the size is read before the line is appended.
LyricLines linesOf(std::initializer_list<const char*> texts)
{
    LyricLines lines;
    for (const char* text : texts)
        lines.append({int(lines.size()), double(lines.size()), {}, QString::fromUtf8(text), {}});
    return lines;
}

// The advance of a text in the medium face, by the font metrics rather than a text layout.
double advance(const char* text, double size) { return QFontMetricsF(OverlayFont::medium(size)).horizontalAdvance(QString::fromUtf8(text)); }

class LineMeasureTest : public ::testing::Test {
protected:
    // The memo outlives a test, so without this the entry counts below would depend on which tests
    // ran before.
    void SetUp() override { LineMeasure::clearForTests(); }
};

struct FontCase {
    double size;
    int pixelSize;
    double spacing; // -size/120 to the nearest 1/64, the unit Qt keeps
};

} // namespace

TEST(OverlayFont, ResolvesToItsFamilyAtBothWeights)
{
    // QFontInfo reports the font really in use, so a silent fallback to another family fails here.
    for (const QFont& font : {OverlayFont::medium(24), OverlayFont::regular(13)})
        EXPECT_EQ(QFontInfo(font).family(), OverlayFont::family());
    EXPECT_EQ(OverlayFont::medium(24).weight(), QFont::Medium);
    EXPECT_EQ(OverlayFont::regular(24).weight(), QFont::Normal);
}

TEST(OverlayFont, TakesWholePixelsButTracksByTheExactSize)
{
    // For 13.6 the spacing is 13.6 / 120 · 64 = 7.25, kept as 7 / 64, although the glyphs are set
    // at 14 pixels. A size of 0.2 is raised to one pixel, and its spacing rounds to 0.
    for (const FontCase c : {FontCase{24, 24, -13 / 64.0}, FontCase{13.6, 14, -7 / 64.0}, FontCase{20.5, 21, -11 / 64.0},
                             FontCase{0.2, 1, 0}}) {
        SCOPED_TRACE(c.size);
        const QFont medium = OverlayFont::medium(c.size);
        EXPECT_EQ(medium.pixelSize(), c.pixelSize);
        EXPECT_EQ(OverlayFont::regular(c.size).pixelSize(), c.pixelSize);
        EXPECT_EQ(medium.letterSpacingType(), QFont::AbsoluteSpacing);
        EXPECT_EQ(medium.letterSpacing(), c.spacing);
        EXPECT_EQ(OverlayFont::regular(c.size).letterSpacing(), 0);
    }
}

TEST_F(LineMeasureTest, WidestIsTheWidestLineRoundedUpPlusEight)
{
    const LyricLines lines = linesOf({"Short", "", "The longest line of them all", "Middle line"});
    for (const double size : {24.0, 13.6}) {
        EXPECT_EQ(LineMeasure::widest(lines, QStringLiteral("song"), size), std::ceil(advance("The longest line of them all", size)) + 8)
            << size;
    }
}

TEST_F(LineMeasureTest, AllEmptyLinesMeasureEight)
{
    EXPECT_EQ(LineMeasure::widest(linesOf({"", ""}), QStringLiteral("gaps"), 24), 8);
    EXPECT_EQ(LineMeasure::widest({}, QStringLiteral("none"), 24), 8);
}

TEST_F(LineMeasureTest, WidestIsRememberedPerSongAndSize)
{
    const double first = LineMeasure::widest(linesOf({"A fairly long first line"}), QStringLiteral("song"), 24);
    // The memo answers for the song and size, whatever lines come with them.
    EXPECT_EQ(LineMeasure::widest(linesOf({"x"}), QStringLiteral("song"), 24), first);
    // A new size or a new song misses the memo and is measured afresh, which with the first call
    // makes three entries.
    EXPECT_NE(LineMeasure::widest(linesOf({"x"}), QStringLiteral("song"), 24.5), first);
    EXPECT_NE(LineMeasure::widest(linesOf({"x"}), QStringLiteral("other"), 24), first);
    EXPECT_EQ(LineMeasure::cachedEntries(), 3);
}

TEST_F(LineMeasureTest, TheSixtySixthEntryEmptiesTheMemoFirst)
{
    const LyricLines lines = linesOf({"la"});
    // Filling to exactly 65 shows that nothing is dropped before the limit. A hit then stores
    // nothing, and the next new key clears everything before it is stored, leaving one entry.
    for (int i = 0; i < 65; ++i)
        LineMeasure::widest(lines, QString::number(i), 24);
    EXPECT_EQ(LineMeasure::cachedEntries(), 65);
    LineMeasure::widest(lines, QStringLiteral("0"), 24); // remembered: nothing stored
    EXPECT_EQ(LineMeasure::cachedEntries(), 65);
    LineMeasure::widest(lines, QStringLiteral("65"), 24);
    EXPECT_EQ(LineMeasure::cachedEntries(), 1);
}

TEST_F(LineMeasureTest, WidthIsTheTextRoundedUpPlusTwoForEachTextAndSize)
{
    // Alternating texts and sizes: the single remembered result never answers for another.
    const struct {
        // The order matters: first a repeat, then a change of size alone, of text alone, and of
        // both at once. The empty text measures 0 + 2.
        const char* text;
        double size;
    } calls[] = {{"Hold on", 24}, {"Hold on", 24}, {"Hold on", 30}, {"Hold on!", 30}, {"Hold on", 24}, {"", 24}};
    for (const auto& call : calls)
        EXPECT_EQ(LineMeasure::width(QString::fromUtf8(call.text), call.size), std::ceil(advance(call.text, call.size)) + 2)
            << call.text << " at " << call.size;
}
