/*
 * Pins down how lyrics text is classified by script before it is romanized. A line is first judged
 * for whether it needs romanizing, the whole song for whether it is Japanese, and that verdict
 * then goes into the splitting of a line into runs. Cyrillic lines get a further choice of
 * spelling from the letters they contain. The functions are called on literals without any setup,
 * so the cases are independent of each other.
 */
#include "Scripts.h"

#include <gtest/gtest.h>

using Kind = Scripts::Run::Kind;

TEST(Scripts, LinesInLatinNeedNoRomanization)
{
    // Full-width Latin, a lone long vowel mark and a letter with a combining accent all count as
    // readable, so none of them may trigger romanization.
    for (const char16_t* latin : {u"", u"Hello, world!", u"Café ½ ♪ — 42", u"ＬＯＶＥ！", u"ー", u"e\u0301"})
        EXPECT_FALSE(Scripts::needsRomanization(latin)) << QString::fromUtf16(latin).toStdString();
    // One foreign letter is enough, even beside Latin words. The last case lies outside the BMP
    // and takes two UTF-16 units, so a check of single units would miss it.
    for (const char16_t* other : {u"君", u"baby 사랑해", u"Привет", u"Σ", u"שלום", u"ไทย", u"\U00020000"})
        EXPECT_TRUE(Scripts::needsRomanization(other)) << QString::fromUtf16(other).toStdString();
}

TEST(Scripts, ASongWithKanaIsJapanese)
{
    EXPECT_TRUE(Scripts::hasKana(u"カ"));
    EXPECT_TRUE(Scripts::hasKana(u"ｶ"));
    EXPECT_FALSE(Scripts::hasKana(u"ー"));
    EXPECT_FALSE(Scripts::hasKana(u"東京"));
    // One line with kana settles it for the whole song: の in the third line also makes the
    // kanji-only first line Japanese.
    EXPECT_TRUE(Scripts::isJapaneseSong({QStringLiteral("東京"), QString(), QStringLiteral("君の名は")}));
    EXPECT_FALSE(Scripts::isJapaneseSong({QStringLiteral("我爱你"), QStringLiteral("사랑해")}));
    EXPECT_FALSE(Scripts::isJapaneseSong({}));
}

TEST(Scripts, RunsSplitALineByReader)
{
    using Run = Scripts::Run;
    // The script defaults to unknown, so only runs of Kind::other are expected to name one.
    const auto run = [](Kind kind, const char16_t* text, QChar::Script script = QChar::Script_Unknown) {
        return Run{kind, script, QString::fromUtf16(text)};
    };
    // The flag says whether the song is Japanese, and decides if Han characters become a japanese
    // or a chinese run.
    EXPECT_EQ(Scripts::runs(u"Oh 君の名は。", true),
              (QList<Run>{run(Kind::kept, u"Oh"), run(Kind::space, u" "), run(Kind::japanese, u"君の名は"), run(Kind::mark, u"。")}));
    EXPECT_EQ(Scripts::runs(u"東京ー々", true), (QList<Run>{run(Kind::japanese, u"東京ー々")}));
    EXPECT_EQ(Scripts::runs(u"我爱你baby", false), (QList<Run>{run(Kind::chinese, u"我爱你"), run(Kind::kept, u"baby")}));
    // Neighbouring marks are not merged: 」 and 、 each get a run of their own.
    EXPECT_EQ(Scripts::runs(u"「好」、", false),
              (QList<Run>{run(Kind::mark, u"「"), run(Kind::chinese, u"好"), run(Kind::mark, u"」"), run(Kind::mark, u"、")}));
    // The combining accent must not break the Cyrillic word, and the wide space keeps its own
    // character.
    EXPECT_EQ(Scripts::runs(u"사랑해\u3000Приве\u0301т", false),
              (QList<Run>{run(Kind::korean, u"사랑해"), run(Kind::space, u"\u3000"),
                          run(Kind::other, u"Приве\u0301т", QChar::Script_Cyrillic)}));
    EXPECT_EQ(Scripts::runs(u"Σα\u05e9", false),
              (QList<Run>{run(Kind::other, u"Σα", QChar::Script_Greek), run(Kind::other, u"\u05e9", QChar::Script_Hebrew)}));
    // Mai yamok stays with the Thai word it repeats, even after a space.
    EXPECT_EQ(Scripts::runs(u"เด็ก ๆ เล่น", false),
              (QList<Run>{run(Kind::other, u"เด็กๆ", QChar::Script_Thai), run(Kind::space, u" "), run(Kind::other, u"เล่น", QChar::Script_Thai)}));
    EXPECT_TRUE(Scripts::runs(u"", false).isEmpty());
}

TEST(Scripts, CyrillicSpellingByItsLetters)
{
    using Spelling = Scripts::CyrillicSpelling;
    // Letters decide, not the language: the Ukrainian "Я тебе кохаю" has no telling letter and
    // falls to Russian, as the empty line does. The hard sign counts as Russian before е, ё or я
    // (съёмка) but as Bulgarian before a consonant (съм). Stronger letters override shared ones:
    // "сені сүйемін" has the і of Ukrainian, yet ү makes it Kazakh, and ѕ makes a line with љ
    // Macedonian.
    const std::pair<const char16_t*, Spelling> cases[] = {
        {u"Привет, мир", Spelling::russian},      {u"Подъезд, объявление, съёмка", Spelling::russian},
        {u"ПОДЪЕЗД", Spelling::russian},          {u"Я тебе кохаю", Spelling::russian},
        {u"Україно", Spelling::ukrainian},        {u"Ґанок", Spelling::ukrainian},
        {u"дзень і ноч", Spelling::ukrainian},    {u"България", Spelling::bulgarian},
        {u"съм", Spelling::bulgarian},            {u"ЪГЪЛ", Spelling::bulgarian},
        {u"Съешь ещё этих булок", Spelling::russian}, {u"Србија, љубав", Spelling::serbian},
        {u"Ја те волим", Spelling::serbian},         {u"ѕвезда, љубов", Spelling::macedonian},
        {u"Қазақстан", Spelling::kazakh},            {u"сені сүйемін", Spelling::kazakh},
        {u"", Spelling::russian},
    };
    for (const auto& [line, spelling] : cases)
        EXPECT_EQ(Scripts::cyrillicSpelling(line), spelling) << QString::fromUtf16(line).toStdString();
}
