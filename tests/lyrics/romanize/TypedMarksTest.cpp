/*
 * Checks how the modifier marks in a transliteration are turned into what a person would type. One
 * parameterized test compares the output with the expected text, and three tables feed it: marks
 * that vanish, marks that become a plain apostrophe, and text that must come through unchanged.
 */
#include "TypedMarks.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

struct Case {
    const char16_t* transliterated;
    const char* typed;

    // GoogleTest finds this by argument-dependent lookup and prints the text in failures instead
    // of the raw pointers.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << QString::fromUtf16(c.transliterated).toStdString(); }
};

class TypedMarksOf : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(TypedMarksOf, WritesMarksAsAReaderTypesThem)
{
    EXPECT_EQ(TypedMarks::of(GetParam().transliterated), QString::fromUtf8(GetParam().typed));
}

INSTANTIATE_TEST_SUITE_P(
    Signs, TypedMarksOf,
    ::testing::Values(Case{u"Pustʹ", "Pust"}, Case{u"zhiznʹ", "zhizn"}, Case{u"podʺyezd", "podyezd"}, Case{u"PUSTʹ", "PUST"},
                      Case{u"ʺ", ""}, Case{u"simʺya", "simya"}, Case{u"Kˌazakˌstan", "Kazakstan"}));

// Several different characters end up as the same ASCII apostrophe, so the result cannot be turned
// back into the input.
INSTANTIATE_TEST_SUITE_P(Sounds, TypedMarksOf,
                         ::testing::Values(Case{u"ʿyn", "'yn"}, Case{u"mạʾ", "mạ'"}, Case{u"ʼny ʻwlm", "'ny 'wlm"},
                                           Case{u"pʼyat", "p'yat"}, Case{u"S΄agapó", "S'agapó"}));

// Diacritics are part of their letters, and other text is as it was.
INSTANTIATE_TEST_SUITE_P(Kept, TypedMarksOf,
                         ::testing::Values(Case{u"tōkyō", "tōkyō"}, Case{u"wǒ ài nǐ", "wǒ ài nǐ"}, Case{u"saṅgīta", "saṅgīta"},
                                           Case{u"yëzh", "yëzh"}, Case{u"gen'in", "gen'in"}, Case{u"don’t", "don’t"},
                                           Case{u"", ""}));
