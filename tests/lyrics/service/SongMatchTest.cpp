#include "SongMatch.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* name;
    const char16_t* input;
    const char16_t* expected;
};

struct PairCase {
    const char* name;
    const char16_t* candidate;
    const char16_t* wanted;
    int expected;
};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

std::string caseName(const char* name)
{
    return name;
}

class Normalize : public ::testing::TestWithParam<TextCase> {};
class BaseTitle : public ::testing::TestWithParam<TextCase> {};
class TitleScore : public ::testing::TestWithParam<PairCase> {};
class SameArtist : public ::testing::TestWithParam<PairCase> {};

} // namespace

TEST_P(Normalize, FoldsCaseAccentsAndWidthIntoPlainWords)
{
    EXPECT_EQ(SongMatch::normalize(text(GetParam().input)), text(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    RealNames, Normalize,
    ::testing::Values(
        TextCase{"ampersandAndHyphen", u"Beyoncé & JAY-Z", u"beyonce and jay z"},
        TextCase{"typographicApostrophe", u"Don’t Stop Me Now", u"dont stop me now"},
        TextCase{"asciiApostrophe", u"Don't Stop Me Now", u"dont stop me now"},
        TextCase{"graveAndOpeningQuote", u"Rock ‘n` Roll", u"rock n roll"},
        TextCase{"fullWidthLetters", u"ＹＯＡＳＯＢＩ", u"yoasobi"},
        TextCase{"fullWidthWithIdeographicSpace", u"Ｌｅｔ\u3000Ｉｔ\u3000Ｇｏ", u"let it go"},
        TextCase{"acuteAccent", u"Sigur Rós", u"sigur ros"},
        TextCase{"umlauts", u"Mötley Crüe", u"motley crue"},
        TextCase{"sharpS", u"Straße", u"strasse"},
        TextCase{"cedillaAndTilde", u"Ça Plane Pour Moi – Señor", u"ca plane pour moi senor"},
        TextCase{"punctuationRunsAndEnds", u"  AC/DC -- Back in Black!!  ", u"ac dc back in black"},
        TextCase{"digitsStay", u"blink-182", u"blink 182"},
        TextCase{"japaneseScriptStays", u"夜に駆ける", u"夜に駆ける"},
        TextCase{"halfWidthKatakanaWithVoicingMark", u"ｶﾞｰﾙ", u"カール"},
        TextCase{"fullWidthKatakanaWithVoicingMark", u"ガール", u"カール"},
        TextCase{"cyrillicCase", u"Кино", u"кино"},
        TextCase{"hangulStaysSyllables", u"한국어 노래", u"한국어 노래"},
        TextCase{"hangulFullWidthPunctuation", u"밤양갱！", u"밤양갱"},
        TextCase{"devanagariSpacingVowelSignsStay", u"भारत माता", u"भारत माता"},
        TextCase{"fullWidthAmpersand", u"Simon ＆ Garfunkel", u"simon and garfunkel"},
        TextCase{"empty", u"", u""},
        TextCase{"onlyPunctuation", u"?!", u""}),
    [](const auto& info) { return caseName(info.param.name); });

TEST_P(BaseTitle, DropsSuffixesAndBracketedParts)
{
    EXPECT_EQ(SongMatch::baseTitle(text(GetParam().input)), text(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    RealTitles, BaseTitle,
    ::testing::Values(
        TextCase{"remasterSuffix", u"Yesterday - Remastered 2009", u"Yesterday"},
        TextCase{"remasterInParentheses", u"Bohemian Rhapsody (Remastered 2011)", u"Bohemian Rhapsody"},
        TextCase{"liveInBrackets", u"Blinding Lights [Live]", u"Blinding Lights"},
        TextCase{"leadingParenthesis", u"(I Can't Get No) Satisfaction", u"Satisfaction"},
        TextCase{"dashThenFeaturing", u"Song - Live at Wembley (feat. X)", u"Song"},
        TextCase{"unspacedHyphenStays", u"Anti-Hero", u"Anti-Hero"},
        TextCase{"allInBracketsStays", u"(Untitled)", u"(Untitled)"}),
    [](const auto& info) { return caseName(info.param.name); });

TEST_P(TitleScore, RatesHowSureTheTitlesMatch)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(SongMatch::titleScore(text(c.candidate), text(c.wanted)), c.expected);
    EXPECT_EQ(SongMatch::titleScore(text(c.wanted), text(c.candidate)), c.expected) << "the order must not matter";
}

INSTANTIATE_TEST_SUITE_P(
    RealTitles, TitleScore,
    ::testing::Values(
        PairCase{"remasterInParentheses", u"Song (Remastered 2011)", u"Song", 2},
        PairCase{"radioEdit", u"Song - Radio Edit", u"Song", 2},
        PairCase{"remasterSuffix", u"Here Comes the Sun - Remastered 2009", u"Here Comes The Sun", 2},
        PairCase{"featuringCredit", u"Crazy In Love (feat. Jay-Z)", u"Crazy in Love", 2},
        PairCase{"differentSuffixesSameBase", u"Despacito - Remix", u"Despacito (feat. Justin Bieber)", 2},
        PairCase{"apostropheVariants", u"Don’t Start Now", u"Don't Start Now", 2},
        PairCase{"fullWidthTitle", u"Ｓｈｉｎｅ", u"Shine", 2},
        PairCase{"accentDropped", u"Café", u"Cafe", 2},
        PairCase{"japaneseAgainstRomaji", u"夜に駆ける", u"Yoru ni Kakeru", 1},
        PairCase{"containedLongEnough", u"Glove", u"Love", 1},
        PairCase{"containedTooShort", u"Songbird", u"Song", 0},
        PairCase{"longerTitleOfAnotherSong", u"Yellow Submarine", u"Yellow", 0},
        PairCase{"differentSong", u"Hey Jude", u"Let It Be", 0},
        PairCase{"emptyTitle", u"", u"Halo", 1}),
    [](const auto& info) { return caseName(info.param.name); });

TEST(SongMatchArtists, SplitsCreditsIntoNormalisedNames)
{
    const auto names = [](const char16_t* credit) { return SongMatch::artists(text(credit)); };
    EXPECT_EQ(names(u"Artist A feat. Artist B & C"), QStringList({"artist a", "artist b", "c"}));
    EXPECT_EQ(names(u"Macklemore & Ryan Lewis ft. Wanz"), QStringList({"macklemore", "ryan lewis", "wanz"}));
    EXPECT_EQ(names(u"Calvin Harris, Dua Lipa"), QStringList({"calvin harris", "dua lipa"}));
    EXPECT_EQ(names(u"Marshmello x Bastille"), QStringList({"marshmello", "bastille"}));
    EXPECT_EQ(names(u"Daft Punk featuring Pharrell Williams"), QStringList({"daft punk", "pharrell williams"}));
    EXPECT_EQ(names(u"Tiësto vs. Dzeko + Preme; Post Malone / Someone"),
              QStringList({"tiesto", "dzeko", "preme", "post malone", "someone"}));
    EXPECT_EQ(names(u"Earth, Wind AND Fire"), QStringList({"earth", "wind", "fire"}));
    EXPECT_EQ(names(u"Featurist"), QStringList({"featurist"})) << "feat needs white space after it";
    EXPECT_EQ(names(u"Lil Nas X"), QStringList({"lil nas"})) << "a lone x separates, even at the end";
    EXPECT_EQ(names(u""), QStringList());
}

TEST_P(SameArtist, TellsWhetherTheCreditsShareAnArtist)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(SongMatch::sameArtist(text(c.candidate), text(c.wanted)), bool(c.expected));
    EXPECT_EQ(SongMatch::sameArtist(text(c.wanted), text(c.candidate)), bool(c.expected)) << "the order must not matter";
}

INSTANTIATE_TEST_SUITE_P(
    RealArtists, SameArtist,
    ::testing::Values(
        PairCase{"containment", u"The Beatles", u"Beatles", 1},
        PairCase{"sharedNameInLists", u"Alpha, Beta", u"Beta & Gamma", 1},
        PairCase{"reorderedCredit", u"Calvin Harris, Dua Lipa", u"Dua Lipa & Calvin Harris", 1},
        PairCase{"featuredArtistContained", u"Daft Punk feat. Pharrell Williams", u"Pharrell Williams", 1},
        PairCase{"accentAndCase", u"BEYONCÉ", u"Beyonce", 1},
        PairCase{"scriptAgainstRomaji", u"宇多田ヒカル", u"Hikaru Utada", 1},
        PairCase{"emptyCredit", u"", u"Adele", 1},
        PairCase{"different", u"Adele", u"Madonna", 0},
        PairCase{"differentBands", u"Coldplay", u"Radiohead", 0}),
    [](const auto& info) { return caseName(info.param.name); });

TEST(SongMatchComparable, NeedsTwoNonEmptyTextsOfTheSameKind)
{
    EXPECT_TRUE(SongMatch::comparable("abc", "xyz"));
    EXPECT_TRUE(SongMatch::comparable(text(u"夜に駆ける"), text(u"café")));
    EXPECT_FALSE(SongMatch::comparable(text(u"夜に駆ける"), "yoru ni kakeru"));
    EXPECT_FALSE(SongMatch::comparable("", ""));
    EXPECT_FALSE(SongMatch::comparable("abc", ""));
}
