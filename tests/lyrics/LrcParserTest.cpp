/*
 * Checks how LRC text becomes a list of timed lines. Each case pairs an input with the lines it
 * must give; parseLRC runs on the input and expectLines compares the result in order. One suite
 * covers time tags, offsets, line breaks and trimming, the other how texts that share a time
 * become a line and its translation.
 */
#include "LyricsParser.h"

#include <gtest/gtest.h>

using LyricsParser::parseLRC;

namespace {

struct Expected {
    double start;
    const char16_t* text;
    // Empty means no translation. Texts are paired by the time in their tags, before the offset is
    // applied: with an offset of 2000 ms, lines at 0.5 and 1.0 s both end at 0 yet stay two lines.
    // From the third text on, translations are joined with " / ".
    const char16_t* translation = u"";
};

// The expected index is the place in the list, so lines have to be numbered after sorting, not in
// the order of the file.
void expectLines(const LyricLines& lines, const std::vector<Expected>& expected)
{
    // A fatal check, because the loop below indexes lines by the expected count.
    ASSERT_EQ(lines.size(), qsizetype(expected.size()));
    int i = 0;
    for (const Expected& e : expected) {
        EXPECT_EQ(lines[i].index, i);
        EXPECT_DOUBLE_EQ(lines[i].start, e.start) << "line " << i;
        EXPECT_EQ(lines[i].text, QString::fromUtf16(e.text)) << "line " << i;
        EXPECT_EQ(lines[i].translation, QString::fromUtf16(e.translation)) << "line " << i;
        // LRC gives only start times here: no line gets an end or timed words, even where the text
        // holds word tags, which stay in the text.
        EXPECT_FALSE(lines[i].end);
        EXPECT_TRUE(lines[i].words.isEmpty());
        ++i;
    }
}

struct LrcCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its suite.
    const char* name;
    const char16_t* input;
    std::vector<Expected> lines;

    // GoogleTest finds this when it prints a parameter; without it a failure would show the raw
    // bytes of the struct.
    friend void PrintTo(const LrcCase& c, std::ostream* os) { *os << c.name; }
};

class LrcParsing : public ::testing::TestWithParam<LrcCase> {};

} // namespace

TEST_P(LrcParsing, GivesTheExpectedLines)
{
    expectLines(parseLRC(QString::fromUtf16(GetParam().input)), GetParam().lines);
}

// Digits after the point are a decimal fraction: .5 is half a second and .05 a twentieth. A
// positive offset makes lines earlier, so 10.00 with +500 starts at 9.5, and 0.20 stops at 0
// instead of going negative. The last offset in the file counts for all lines, those before it
// included: 1000 then 2000 puts 10.00 at 8. Text without a time tag is dropped, such as the c
// after a bare carriage return.
INSTANTIATE_TEST_SUITE_P(
    Cases, LrcParsing,
    ::testing::Values(
        LrcCase{"simple", u"[00:12.50]Hello", {{12.5, u"Hello"}}},
        LrcCase{"colonFraction", u"[01:02:50] Hi ", {{62.5, u"Hi"}}},
        LrcCase{"shortFraction", u"[00:05.5]a\n[00:05.50]b\n[00:05.05]c", {{5.05, u"c"}, {5.5, u"a", u"b"}}},
        LrcCase{"repeatedTags", u"[00:10.00][00:30.00]Chorus", {{10, u"Chorus"}, {30, u"Chorus"}}},
        LrcCase{"textBetweenTagsDropped", u"[00:01.00]a[00:02.00]b", {{1, u"b"}, {2, u"b"}}},
        LrcCase{"blankLine", u"[00:20.00]", {{20, u""}}},
        LrcCase{"offsetEarlier", u"[00:00.20]a\n[offset:+500]\n[00:10.00]b", {{0, u"a"}, {9.5, u"b"}}},
        LrcCase{"offsetLaterAnyCase", u"[OFFSET: -250]\n[00:10.00]b", {{10.25, u"b"}}},
        LrcCase{"lastOffsetWins", u"[offset:1000]\n[00:10.00]b\n[offset:2000]", {{8, u"b"}}},
        LrcCase{"sortedStable", u"[00:09.00]late\n[00:01.00]x\n[00:01.00]y", {{1, u"x", u"y"}, {9, u"late"}}},
        LrcCase{"byteOrderMark", u"\uFEFF[00:01.00]first", {{1, u"first"}}},
        LrcCase{"metadataOnly", u"[ar:Someone]\nplain words\n[ti:Title]", {}},
        LrcCase{"wordTagsStayText", u"[00:01.00]<00:01.00>Hi <00:01.50>there", {{1, u"<00:01.00>Hi <00:01.50>there"}}},
        LrcCase{"everyNewline", u"[00:01]a\r\n[00:02]b\rc\v[00:03]d\f[00:04]e\u0085[00:05]f\u2028[00:06]g\u2029[00:07]h",
                {{1, u"a"}, {2, u"b"}, {3, u"d"}, {4, u"e"}, {5, u"f"}, {6, u"g"}, {7, u"h"}}},
        LrcCase{"threeDigitMinutes", u"[100:00.001]x", {{6000.001, u"x"}}},
        LrcCase{"onlySpacesAndTabsTrimmed", u"[00:01.00]\t a\u00A0 ", {{1, u"a\u00A0"}}},
        LrcCase{"nonAsciiDigitsMatchButReadAsZero", u"[\uFF10\uFF11:00.00]x", {{0, u"x"}}},
        LrcCase{"fourDigitFractionIsNoTag", u"[00:01.0000]x", {}},
        LrcCase{"unicodeSpaceInOffset", u"[offset:\u3000500\u2003]\n[00:01.00]a", {{0.5, u"a"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Bilingual LRC gives a line's translation as a second line with the same time.
INSTANTIATE_TEST_SUITE_P(
    Translations, LrcParsing,
    ::testing::Values(
        LrcCase{"bilingual", u"[00:12.00]君の名は\n[00:12.00]Your name\n[00:15.00]さよなら\n[00:15.00]Goodbye",
                {{12, u"君の名は", u"Your name"}, {15, u"さよなら", u"Goodbye"}}},
        LrcCase{"translationsInABlockOfTheirOwn", u"[00:01.00]a\n[00:02.00]b\n[00:01.00]A\n[00:02.00]B", {{1, u"a", u"A"}, {2, u"b", u"B"}}},
        LrcCase{"someLinesUntranslated", u"[00:01.00]a\n[00:01.00]A\n[00:02.00]b\n[00:03.00]c\n[00:03.00]C",
                {{1, u"a", u"A"}, {2, u"b"}, {3, u"c", u"C"}}},
        LrcCase{"ordinaryLinesUnchanged", u"[00:01.00]a\n[00:02.00]b\n[00:02.50]\n[00:03.00]c", {{1, u"a"}, {2, u"b"}, {2.5, u""}, {3, u"c"}}},
        LrcCase{"threeTextsToATime", u"[00:01.00]君の名は\n[00:01.00]kimi no na wa\n[00:01.00]Your name\n[00:04.00]x",
                {{1, u"君の名は", u"kimi no na wa / Your name"}, {4, u"x"}}},
        LrcCase{"fourTextsToATime", u"[00:01.00]a\n[00:01.00]b\n[00:01.00]c\n[00:01.00]d", {{1, u"a", u"b / c / d"}}},
        LrcCase{"anEmptyTranslationIsNone", u"[00:01.00]a\n[00:01.00]\n[00:02.00]b", {{1, u"a"}, {2, u"b"}}},
        LrcCase{"anEmptyLineBeforeItsText", u"[00:01.00]\n[00:01.00]a", {{1, u"a"}}},
        LrcCase{"anEmptyTextBetweenTwo", u"[00:01.00]a\n[00:01.00]\n[00:01.00]A", {{1, u"a", u"A"}}},
        LrcCase{"aPauseGivenTwice", u"[00:01.00]a\n[00:05.00]\n[00:05.00]", {{1, u"a"}, {5, u""}}},
        LrcCase{"aRepeatedTextIsNoTranslation", u"[00:01.00]la la\n[00:01.00]la la", {{1, u"la la"}}},
        LrcCase{"aRepeatedTranslationOnce", u"[00:01.00]a\n[00:01.00]A\n[00:01.00]A", {{1, u"a", u"A"}}},
        LrcCase{"oneTagTwiceOnALine", u"[00:10.00][00:10.00]x", {{10, u"x"}}},
        LrcCase{"repeatedTagsTranslated", u"[00:10.00][00:30.00]Chorus\n[00:10.00][00:30.00]Refrain",
                {{10, u"Chorus", u"Refrain"}, {30, u"Chorus", u"Refrain"}}},
        LrcCase{"theSameTimeSpelledTwoWays", u"[0:05.5]a\n[00:05.500]A", {{5.5, u"a", u"A"}}},
        LrcCase{"aHundredthApartAreTwoLines", u"[00:05.50]a\n[00:05.51]b", {{5.5, u"a"}, {5.51, u"b"}}},
        LrcCase{"theOffsetMovesTheLineWithItsTranslation", u"[offset:+500]\n[00:10.00]a\n[00:10.00]A", {{9.5, u"a", u"A"}}},
        LrcCase{"timesTheOffsetTakesToZeroStayTwoLines", u"[offset:+2000]\n[00:00.50]a\n[00:01.00]b", {{0, u"a"}, {0, u"b"}}},
        LrcCase{"wordTagsStayTextInBoth", u"[00:01.00]<00:01.00>Hi\n[00:01.00]<00:01.00>Salut",
                {{1, u"<00:01.00>Hi", u"<00:01.00>Salut"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LrcParser, EmptyAndTaglessTextGiveNoLines)
{
    // A null string takes the same path as text without tags: an empty list, not an error.
    EXPECT_TRUE(parseLRC(QString()).isEmpty());
    EXPECT_TRUE(parseLRC(QStringLiteral("just words\nmore words")).isEmpty());
}
