/*
 * Compares the letter-by-letter Hepburn of a kana string with a reading written by hand. One
 * parameterized test does the comparison, and each table below runs it under its own prefix, so a
 * failure names the group of rules that broke. No dictionary takes part, so words are neither
 * split nor recognized.
 */
#include "Kana.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

struct Case {
    const char16_t* kana;
    const char* hepburn;

    // GoogleTest finds this friend by argument-dependent lookup and prints the kana in failures
    // instead of the struct's bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << QString::fromUtf16(c.kana).toStdString(); }
};

class KanaHepburn : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(KanaHepburn, Romanizes)
{
    EXPECT_EQ(Kana::hepburn(GetParam().kana), QString::fromUtf8(GetParam().hepburn));
}

INSTANTIATE_TEST_SUITE_P(
    Words, KanaHepburn,
    ::testing::Values(Case{u"しゃしん", "shashin"}, Case{u"ちゅうい", "chuui"}, Case{u"つづく", "tsuzuku"}, Case{u"ふじ", "fuji"},
                      Case{u"はなぢ", "hanaji"}, Case{u"を", "o"}, Case{u"ジェット", "jetto"}, Case{u"ヴァイオリン", "vaiorin"},
                      Case{u"フォーク", "fōku"}, Case{u"ティーカップ", "tīkappu"}, Case{u"パーティー", "pātī"}));

// A reader marks long vowels with ー; plain kana keep their letters.
INSTANTIATE_TEST_SUITE_P(LongVowels, KanaHepburn,
                         ::testing::Values(Case{u"トーキョー", "tōkyō"}, Case{u"ラーメン", "rāmen"}, Case{u"ねー", "nē"},
                                           Case{u"きょう", "kyou"}, Case{u"おもう", "omou"}, Case{u"せんせい", "sensei"}));

// The small tsu doubles the next consonant but becomes t before ch, and vanishes at the end of the
// text, where nothing follows to double.
INSTANTIATE_TEST_SUITE_P(SmallTsu, KanaHepburn,
                         ::testing::Values(Case{u"がっこう", "gakkou"}, Case{u"まっちゃ", "matcha"}, Case{u"ずっと", "zutto"},
                                           Case{u"いっしょ", "issho"}, Case{u"あっ", "a"}));

// The apostrophe appears only before a vowel or y, where "genin" could also be read げにん. Before p
// the letter stays n, not m.
INSTANTIATE_TEST_SUITE_P(SyllabicN, KanaHepburn,
                         ::testing::Values(Case{u"げんいん", "gen'in"}, Case{u"ほんや", "hon'ya"}, Case{u"さんぽ", "sanpo"},
                                           Case{u"ふんいき", "fun'iki"}, Case{u"ほん", "hon"}));

INSTANTIATE_TEST_SUITE_P(OtherText, KanaHepburn, ::testing::Values(Case{u"", ""}, Case{u"abcカナ", "abckana"}));
