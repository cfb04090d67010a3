/*
 * Checks that Hangul::romanize spells Korean as it is sung, with the sound changes between
 * syllables, and not letter by letter. A single parameterized test compares each Hangul text with
 * its Latin spelling, and the tables that feed it are grouped by sound rule. Several tables also
 * hold words where the rule must not apply or where two rules meet. The last one mixes Hangul with
 * Latin text.
 */
#include "Hangul.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

struct Case {
    const char16_t* hangul;
    const char* latin;

    // GoogleTest finds this through the type of its argument and uses it to show the Hangul text
    // as the parameter's value.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << QString::fromUtf16(c.hangul).toStdString(); }
};

class HangulRomanization : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(HangulRomanization, WritesTheWordsAsSung)
{
    EXPECT_EQ(Hangul::romanize(GetParam().hangul), QString::fromUtf8(GetParam().latin));
}

// A final ㄷ or ㅌ before 이 turns into j or ch, as in gachi. Before another vowel it just moves
// over, so 같은 keeps its t: gateun.
INSTANTIATE_TEST_SUITE_P(Palatalisation, HangulRomanization,
                         ::testing::Values(Case{u"같이", "gachi"}, Case{u"굳이", "guji"}, Case{u"해돋이", "haedoji"},
                                           Case{u"끝이", "kkeuchi"}, Case{u"밭이", "bachi"}, Case{u"같은", "gateun"}));

// A final consonant moves to a following syllable that starts with a vowel: 한국어 is han-gu-geo. Of
// a double final just the second part moves, so 읽어 is il-geo, while the single letter ㄲ of 밖에
// moves whole. The final ng of 고양이 stays where it is.
INSTANTIATE_TEST_SUITE_P(Liaison, HangulRomanization,
                         ::testing::Values(Case{u"한국어", "hangugeo"}, Case{u"물이", "muri"}, Case{u"발음", "bareum"},
                                           Case{u"꽃이", "kkochi"}, Case{u"밖에", "bakke"}, Case{u"낮에", "naje"},
                                           Case{u"앞으로", "apeuro"}, Case{u"꿈을", "kkumeul"}, Case{u"있어", "isseo"},
                                           Case{u"안아", "ana"}, Case{u"일요일", "iryoil"}, Case{u"고양이", "goyangi"},
                                           Case{u"읽어", "ilgeo"}, Case{u"앉아", "anja"}, Case{u"없어", "eopseo"},
                                           Case{u"넓은", "neolbeun"}, Case{u"젊은", "jeolmeun"}, Case{u"읊어", "eulpeo"}));

// A final ㅎ vanishes before a vowel. In a double final the other consonant then moves over, so 많이
// is mani and 싫어 is sireo, with its l turned into r.
INSTANTIATE_TEST_SUITE_P(SilentH, HangulRomanization,
                         ::testing::Values(Case{u"좋아요", "joayo"}, Case{u"좋은", "joeun"}, Case{u"넣어", "neoeo"},
                                           Case{u"괜찮아", "gwaenchana"}, Case{u"많이", "mani"}, Case{u"싫어", "sireo"}));

// ㅎ merges with a neighbouring consonant from either side: 좋다 gives jota and 잡혀 japyeo, with no h
// written. After the nasal finals of 안녕 and 사랑 it remains an h.
INSTANTIATE_TEST_SUITE_P(Aspiration, HangulRomanization,
                         ::testing::Values(Case{u"좋다", "jota"}, Case{u"놓고", "noko"}, Case{u"좋지", "jochi"},
                                           Case{u"많다", "manta"}, Case{u"싫다", "silta"}, Case{u"잡혀", "japyeo"},
                                           Case{u"맞히다", "machida"}, Case{u"축하해", "chukahae"},
                                           Case{u"안녕하세요", "annyeonghaseyo"}, Case{u"사랑해", "saranghae"}));

// A stop before n or m becomes the nasal made in the same place: k to ng, p to m, t to n. The
// final is reduced first, so ㅊ in 꽃말 goes by way of t to n, and ㅄ in 없는 by way of p to m.
INSTANTIATE_TEST_SUITE_P(Nasalisation, HangulRomanization,
                         ::testing::Values(Case{u"국물", "gungmul"}, Case{u"합니다", "hamnida"}, Case{u"감사합니다", "gamsahamnida"},
                                           Case{u"믿는", "minneun"}, Case{u"먹는", "meongneun"}, Case{u"꽃말", "kkonmal"},
                                           Case{u"빛나는", "binnaneun"}, Case{u"첫눈", "cheonnun"}, Case{u"없는", "eomneun"},
                                           Case{u"놓는", "nonneun"}, Case{u"입니다", "imnida"}));

// Next to ㄴ both sounds become ll, in either order: silla, seollal. After ㅁ or ㅇ the ㄹ becomes n,
// as in simni and jongno. After a stop both change: 백로 is baengno.
INSTANTIATE_TEST_SUITE_P(Rieul, HangulRomanization,
                         ::testing::Values(Case{u"신라", "silla"}, Case{u"설날", "seollal"}, Case{u"한라산", "hallasan"},
                                           Case{u"빨리", "ppalli"}, Case{u"종로", "jongno"}, Case{u"심리", "simni"},
                                           Case{u"음료", "eumnyo"}, Case{u"대통령", "daetongnyeong"}, Case{u"정류장", "jeongnyujang"},
                                           Case{u"백로", "baengno"}, Case{u"독립", "dongnip"}, Case{u"라면", "ramyeon"},
                                           Case{u"별", "byeol"}));

// At the end of a word or before a consonant, finals reduce to a few sounds, so ㅊ is written t.
// Which part of a double final remains depends on the pair: 값 keeps its first, 닭 its last.
INSTANTIATE_TEST_SUITE_P(FinalConsonants, HangulRomanization,
                         ::testing::Values(Case{u"꽃", "kkot"}, Case{u"부엌", "bueok"}, Case{u"몇", "myeot"}, Case{u"닭", "dak"},
                                           Case{u"값", "gap"}, Case{u"흙", "heuk"}, Case{u"여덟", "yeodeol"}, Case{u"읽다", "ikda"},
                                           Case{u"잊지 마", "itji ma"}));

// ㅢ is written ui in all three words that have it, even after a consonant as in huimang.
INSTANTIATE_TEST_SUITE_P(Vowels, HangulRomanization,
                         ::testing::Values(Case{u"나의 노래", "naui norae"}, Case{u"의사", "uisa"}, Case{u"희망", "huimang"},
                                           Case{u"왜 그래", "wae geurae"}, Case{u"뭐해", "mwohae"}, Case{u"예뻐", "yeppeo"}));

// Latin letters, spaces and punctuation pass through unchanged, and Hangul directly after Latin is
// still romanized: Babyga. Empty text stays empty.
INSTANTIATE_TEST_SUITE_P(MixedLines, HangulRomanization,
                         ::testing::Values(Case{u"I love you 사랑해", "I love you saranghae"}, Case{u"Oh 나의 baby", "Oh naui baby"},
                                           Case{u"Baby가 좋아", "Babyga joa"}, Case{u"같이 가요, baby!", "gachi gayo, baby!"},
                                           Case{u"", ""}, Case{u"Only Latin here", "Only Latin here"}));
