#include "Romanization.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <thread>
#include <vector>

// Failures show the text rather than its bytes.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The two lists run in parallel: romanized[i] belongs to song[i], and an empty entry means the
// line has nothing to romanize.
struct Case {
    const char* name;
    QStringList song;
    QStringList romanized;

    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class SongRomanization : public ::testing::TestWithParam<Case> {};

// Decodes the literals as UTF-8. An empty literal gives an empty string, and QString compares that
// equal to a null one, so either form passes as "nothing to do".
QStringList strings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

} // namespace

TEST_P(SongRomanization, WritesEachLineInLatinLetters)
{
    EXPECT_EQ(Romanization::song(GetParam().song), GetParam().romanized);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SongRomanization,
    ::testing::Values(
        // Chinese: pinyin with tone marks, a syllable a word, full-width punctuation as ASCII.
        Case{"chinese",
             strings({"我爱你，中国！", "月亮代表我的心", "", "Just English", "hello世界", "《小幸运》"}),
             strings({"wǒ ài nǐ, zhōng guó!", "yuè liàng dài biǎo wǒ de xīn", "", "", "hello shì jiè", "\"xiǎo xìng yùn\""})},
        // The same kanji read as Japanese once a line of the song has kana.
        Case{"kanjiInAJapaneseSong", strings({"東京", "君の名は"}), strings({"tōkyō", "kimi no na wa"})},
        Case{"kanjiInAChineseSong", strings({"東京"}), strings({"dōng jīng"})},
        Case{"korean", strings({"같이 가요, baby!", "I love you 사랑해", "사랑해요！너"}),
             strings({"gachi gayo, baby!", "I love you saranghae", "saranghaeyo! neo"})},
        Case{"russian", strings({"Привет, мир! Я люблю тебя.", "ПОЕХАЛИ", "Щука и ёж"}),
             strings({"Privet, mir! Ya lyublyu tebya.", "POYEKHALI", "Shchuka i yëzh"})},
        // The soft and hard signs are left out, as song romanizations write them.
        Case{"russianSigns", strings({"Пусть всегда будет солнце", "Жизнь, ПУСТЬ", "Подъезд, объявление"}),
             strings({"Pust vsegda budet solntse", "Zhizn, PUST", "Podyezd, obyavleniye"})},
        Case{"ukrainian", strings({"Я тебе кохаю, Україно!"}), strings({"Ya tebe kokhayu, Ukrayino!"})},
        // Ukrainian's apostrophe stays one, in ASCII when it was typed as a modifier letter.
        Case{"ukrainianSigns", strings({"Пʼять днів, мальви", "сім’я, м'ясо"}), strings({"P'yat dniv, malvy", "sim’ya, m'yaso"})},
        Case{"belarusian", strings({"Беларусь, дзень і ноч"}), strings({"Belarus, dzen i noch"})},
        // Bulgarian's ъ is a vowel.
        Case{"bulgarian", strings({"Обичам те, България!", "ЪГЪЛ"}), strings({"Obicham te, Bŭlgariya!", "ŬGŬL"})},
        // Serbian, Macedonian and Kazakh in their own Latin letters.
        Case{"serbian", strings({"Ја те волим, љубави", "ЂАК"}), strings({"Ja te volim, ljubavi", "ĐAK"})},
        Case{"macedonian", strings({"Ѕвезда, љубов"}), strings({"Dzvezda, ljubov"})},
        Case{"kazakh", strings({"Қазақстан, өмір"}), strings({"Qazaqstan, ömir"})},
        Case{"greek", strings({"Σ΄αγαπώ πολύ, Ελλάδα"}), strings({"S'agapó polí, Elládha"})},
        // Arabic, Hebrew and Thai letter for letter, as ICU's tables write them; the marks for
        // hamza, ayn, alef and ayin as apostrophes.
        Case{"arabic", strings({"حبيبي؟", "عين ماء"}), strings({"ḥbyby?", "'yn mạ'"})},
        Case{"hebrew", strings({"שלום", "אני עולם"}), strings({"şlwm", "'ny 'wlm"})},
        Case{"thai", strings({"สวัสดีครับ"}), strings({"s̄wạs̄dī khrạb"})},
        // Mai yamok says the word before it twice, written next to it or after a space.
        Case{"thaiRepeats", strings({"เด็กๆ ช้า ๆ", "ไปๆมาๆ"}), strings({"dĕk dĕk cĥā cĥā", "pị pị mā mā"})},
        Case{"devanagari", strings({"नमस्ते दुनिया।"}), strings({"namastē duniyā."})},
        Case{"halfWidthKatakana", strings({"ｶﾀｶﾅ ﾃﾞｽ"}), strings({"katakana desu"})},
        Case{"nothingToDo", strings({"", "Only Latin, café", "♪ ♪", "ＬＯＶＥ"}), strings({"", "", "", ""})}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever a transliteration writes, no line is left with a modifier letter no keyboard has.
TEST(Romanization, WritesNoModifierLetters)
{
    const QStringList song = strings({"Пусть жизнь подъезд Ъ Ь", "Пʼять сім’я день", "Беларусь ўсё", "Қазақстан", "Србија љубав",
                                      "България ъгъл", "Σ΄αγαπώ", "عين ماء سماء قرآن", "אני עולם", "नमस्ते हँसी",
                                      "Բարեւ", "გამარჯობა", "ሰላም"});
    for (const QString& line : Romanization::song(song)) {
        for (QChar c : line)
            EXPECT_NE(c.category(), QChar::Letter_Modifier) << line.toStdString();
    }
}

TEST(Romanization, SongsOnSeveralThreadsAtOnceGetTheSameLines)
{
    const QStringList song = strings({"君の名は", "사랑해", "Привет", "我", "ありがとう"});
    const QStringList expected = Romanization::song(song);
    // Sized before the threads start, because each thread keeps a reference to one element and a
    // reallocation would leave it dangling.
    std::vector<QStringList> results(4);
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so the results need no lock. Of the 20 rounds only
    // the last result is kept for the comparison.
    for (QStringList& result : results)
        threads.emplace_back([&] {
            for (int i = 0; i < 20; ++i)
                result = Romanization::song(song);
        });
    // The results may be read only after every join, and destroying a thread that is still
    // joinable would end the program.
    for (std::thread& thread : threads)
        thread.join();
    for (const QStringList& result : results)
        EXPECT_EQ(result, expected);
}
