/*
 * Checks characterCount and the boundary-aware prefix and suffix tests against text where one
 * visible character is made of several UTF-16 units. A table of texts and counts runs through one
 * parameterised test, and separate assertions cover matches that would cut a character in two.
 */
#include "Characters.h"

#include <gtest/gtest.h>

#include <QString>

struct CountCase {
    const char16_t* text;
    int characters;

    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << QString::fromUtf16(c.text).toStdString(); }
};

class CharacterCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(CharacterCount, CountsGraphemeClusters)
{
    EXPECT_EQ(characterCount(QString::fromUtf16(GetParam().text)), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(Texts, CharacterCount,
                         ::testing::Values(CountCase{u"", 0}, CountCase{u"Hello", 5}, CountCase{u"a\r\nb", 3},
                                           CountCase{u"\r\r\n", 2}, CountCase{u"e\u0301te\u0301", 3},
                                           CountCase{u"caf\u00e9", 4}, CountCase{u"\U0001F469\u200D\U0001F467", 1},
                                           CountCase{u"\U0001F1EF\U0001F1F5!", 2}, CountCase{u"\u304B\u3099", 1},
                                           CountCase{u"\uAC00\u11A8", 1}));

TEST(CharacterBoundary, PrefixMustEndOnABoundary)
{
    EXPECT_TRUE(startsWithCharacters(u"- text", u"- "));
    // The accent combines with the space before it, so "- " would end inside a character although
    // the code units match.
    EXPECT_FALSE(startsWithCharacters(u"- \u0301text", u"- "));
    EXPECT_TRUE(endsWithCharacters(u"'abc'", u"'"));
    EXPECT_FALSE(endsWithCharacters(u"abc\r\n", u"\n"));
}
