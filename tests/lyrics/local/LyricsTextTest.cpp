/*
 * Checks how lyrics text is read, from raw bytes to timed lines. Bytes are first decoded to text,
 * then the text is parsed into lines that may carry word timing, an end and a translation, with
 * the file's offset applied. A last group builds lines from pairs of start and text instead of
 * from LRC. Times are in seconds, offset tags in milliseconds, and word positions in characters as
 * a reader sees them.
 */
#include "LyricsText.h"

#include <QStringEncoder>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

QByteArray encoded(QStringConverter::Encoding encoding, const QString& text, bool bom)
{
    // A QStringEncoder writes no byte order mark unless asked, so the flag decides whether the
    // decoder gets that hint. The bytes are produced on return, while the encoder still exists.
    QStringEncoder encoder(encoding, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

// The star is outside Latin-1, which is why the latin1 row below brings its own text.
const QString lrc = QStringLiteral("[00:01.00]Déjà vu ☆\n");

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString expected;
};

class DecodeLyrics : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeLyrics, ReadsTheEncodingsLyricsFilesComeIn)
{
    // UTF-16 has to be recognised even without a mark. Bytes that are not UTF-8 are read as
    // Latin-1, so \xe9 becomes é. A file that merely breaks off inside a character is still UTF-8:
    // the lone \xc3 at the end is dropped, and the complete é before it is not turned into two
    // Latin-1 characters.
    EXPECT_EQ(LyricsText::decode(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeLyrics, testing::Values(
    DecodeCase{"utf8", lrc.toUtf8(), lrc},
    DecodeCase{"utf8WithBom", "\xef\xbb\xbf" + lrc.toUtf8(), lrc},
    DecodeCase{"utf16LittleEndianWithBom", encoded(QStringConverter::Utf16LE, lrc, true), lrc},
    DecodeCase{"utf16BigEndianWithBom", encoded(QStringConverter::Utf16BE, lrc, true), lrc},
    DecodeCase{"utf16LittleEndianWithoutBom", encoded(QStringConverter::Utf16LE, lrc, false), lrc},
    DecodeCase{"latin1", "[00:01.00]D\xe9j\xe0 vu\n", QStringLiteral("[00:01.00]Déjà vu\n")},
    DecodeCase{"utf8CutInACharacter", "[00:01.00]Caf\xc3\xa9\n[00:02.00]Caf\xc3", QStringLiteral("[00:01.00]Café\n[00:02.00]Caf")},
    DecodeCase{"empty", QByteArray(), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SyncedLines, NeedAtLeastOneLineWithWords)
{
    // An empty timed line is a pause and is kept, provided some other line has words.
    EXPECT_EQ(LyricsText::syncedLines("[00:01.00]Hi\n[00:02.00]\n").size(), 2);
    EXPECT_TRUE(LyricsText::syncedLines("[00:01.00]\n[00:02.00]   \n").isEmpty()) << "only pauses";
    EXPECT_TRUE(LyricsText::syncedLines("words without times\n").isEmpty());
    // The literal is split because the hex escape would otherwise swallow the E. The length of 9
    // is given since the data contains zero bytes, at which a plain C string would end.
    EXPECT_TRUE(LyricsText::syncedLines(QString::fromLatin1("\x7f" "ELF\x01\x02\x00\x00\xff", 9)).isEmpty()) << "binary";
}

// The offset tag of the user's own files moves their lines: positive earlier, as other lyrics
// programs write it.
TEST(SyncedLines, TheOffsetTagMovesTheLines)
{
    struct Case {
        const char* name;
        const char* tag;
        double first; // start of the line at 12 s
    };
    // Offsets are whole milliseconds: +500 moves 12 s to 11.5 s. With +12500 the line would start
    // at -0.5 s and is held at 0. A value that is no whole number, such as +1.5, leaves the lines
    // where they are, and a later tag replaces an earlier one instead of adding to it.
    for (const Case& c : {Case{"absent", "", 12}, Case{"positive", "[offset:+500]", 11.5}, Case{"unsigned", "[offset:250]", 11.75},
                          Case{"negative", "[offset:-250]", 12.25}, Case{"spaced and in capitals", " [OFFSET: -1000 ]", 13},
                          Case{"past the start", "[offset:+12500]", 0}, Case{"fraction", "[offset:+1.5]", 12},
                          Case{"no number", "[offset:soon]", 12}, Case{"empty", "[offset:]", 12},
                          Case{"the last of two wins", "[offset:+100]\n[offset:-100]", 12.1}}) {
        const QString text = QString::fromLatin1(c.tag)
            + QStringLiteral("\n[00:12.00]Hello\n[00:15.00]<00:15.00>Word <00:15.50>timed\n");
        const LyricLines lines = LyricsText::syncedLines(text);
        // Two lines, whatever the tag: one that cannot be used does not turn up as lyrics either.
        ASSERT_EQ(lines.size(), 2) << c.name;
        EXPECT_DOUBLE_EQ(lines[0].start, c.first) << c.name;
        EXPECT_EQ(lines[0].text, QStringLiteral("Hello")) << c.name << ": a tag line is no lyric line";
        ASSERT_EQ(lines[1].words.size(), 2) << c.name;
        // Compares the distance to the line rather than a fixed time, because the line itself
        // starts elsewhere in each case.
        EXPECT_DOUBLE_EQ(lines[1].words[1].start - lines[1].start, 0.5) << c.name << ": word tags move with their line";
    }
}

struct Word {
    double start;
    int charStart;
    int charCount;
};

// One LRC text and what a single line of the result must look like. The last two fields have
// defaults, so a row checks the first line and expects no translation unless it says otherwise.
struct WordTagCase {
    const char* name;
    const char* lrc;
    double start;
    const char16_t* text;
    QList<Word> words;
    // Set when a tag with no text after it closes the line; empty when the last tag opens a word.
    std::optional<double> end;
    int line = 0; // which line of the result
    const char16_t* translation = u"";
};

class EnhancedWordTags : public testing::TestWithParam<WordTagCase> {};

TEST_P(EnhancedWordTags, ReadAsWordTiming)
{
    const WordTagCase& c = GetParam();
    const LyricLines lines = LyricsText::syncedLines(QString::fromUtf8(c.lrc));
    // Guards the indexing below; c.line counts from 0.
    ASSERT_GT(lines.size(), c.line);
    const LyricLine& line = lines[c.line];
    EXPECT_DOUBLE_EQ(line.start, c.start);
    EXPECT_EQ(line.text, QString::fromUtf16(c.text));
    ASSERT_EQ(line.words.size(), c.words.size());
    for (qsizetype i = 0; i < c.words.size(); ++i) {
        EXPECT_DOUBLE_EQ(line.words[i].start, c.words[i].start) << "word " << i;
        EXPECT_EQ(line.words[i].charStart, c.words[i].charStart) << "word " << i;
        EXPECT_EQ(line.words[i].charCount, c.words[i].charCount) << "word " << i;
    }
    EXPECT_EQ(line.end, c.end);
    EXPECT_EQ(line.translation, QString::fromUtf16(c.translation));
    // This question is about the lyrics as a whole: in "aLineWithoutTags" the checked line has no
    // words, yet the answer is true because of the line before it.
    EXPECT_EQ(LyricsText::hasWordTiming(lines), std::any_of(lines.cbegin(), lines.cend(), [](const LyricLine& l) { return !l.words.isEmpty(); }));
}

// Text ahead of the first tag becomes a word at the line's start, so in "Hello <00:11.80>world"
// the tag runs backwards from 12. One misplaced tag costs the line all its words and its end, but
// never its text. Half a second before the line is accepted, one and a half is not, nor is a word
// at the next line's start. A malformed tag stays as text and counts: its 10 characters and "Hi "
// make 13, where "you" begins.
INSTANTIATE_TEST_SUITE_P(Cases, EnhancedWordTags, testing::Values(
    // Well-formed.
    WordTagCase{"wellFormed", "[00:12.00]<00:12.00>Hello <00:12.40>world<00:13.10>", 12, u"Hello world", {{12, 0, 6}, {12.4, 6, 5}}, 13.1},
    WordTagCase{"spacesAfterTheTags", "[00:12.00]<00:12.00> Hello <00:12.40> world <00:13.10>", 12, u"Hello world", {{12, 0, 6}, {12.4, 6, 5}}, 13.1},
    WordTagCase{"spacesBeforeTheTags", "[00:12.00]<00:12.00>Hello<00:12.40> world", 12, u"Hello world", {{12, 0, 5}, {12.4, 5, 6}}, std::nullopt},
    WordTagCase{"insideAWord", "[00:12.00]<00:12.00>Hel<00:12.20>lo", 12, u"Hello", {{12, 0, 3}, {12.2, 3, 2}}, std::nullopt},
    WordTagCase{"equalTimes", "[00:12.00]<00:12.00>a <00:12.00>b", 12, u"a b", {{12, 0, 2}, {12, 2, 1}}, std::nullopt},
    WordTagCase{"graphemes", "[00:12.00]<00:12.00>e\u0301te\u0301 <00:12.50>\u2606", 12, u"e\u0301te\u0301 \u2606", {{12, 0, 4}, {12.5, 4, 1}}, std::nullopt},
    WordTagCase{"withTheFilesOffset", "[offset:+500]\n[00:12.00]<00:12.00>Hello <00:12.40>world", 11.5, u"Hello world", {{11.5, 0, 6}, {11.9, 6, 5}}, std::nullopt},
    WordTagCase{"aLittleBeforeItsLine", "[00:12.00]<00:11.50>Hello", 12, u"Hello", {{11.5, 0, 5}}, std::nullopt},
    // Partial.
    WordTagCase{"textBeforeTheFirstTag", "[00:12.00]Hello <00:12.40>world", 12, u"Hello world", {{12, 0, 6}, {12.4, 6, 5}}, std::nullopt},
    WordTagCase{"aLineWithoutTags", "[00:12.00]<00:12.00>Hello\n[00:14.00]Plain line", 14, u"Plain line", {}, std::nullopt, 1},
    WordTagCase{"aMalformedTagIsText", "[00:12.00]<00:1a.00>Hi <00:12.40>you", 12, u"<00:1a.00>Hi you", {{12, 0, 13}, {12.4, 13, 3}}, std::nullopt},
    WordTagCase{"onlyAnEnd", "[00:20.00]<00:20.00>\n[00:25.00]x", 20, u"", {}, std::nullopt},
    // Out of order: the tags go, the words with them.
    WordTagCase{"backInTime", "[00:12.00]<00:12.40>Hello <00:12.00>world", 12, u"Hello world", {}, std::nullopt},
    WordTagCase{"anEndBeforeTheLastWord", "[00:12.00]<00:12.00>Hello <00:12.40>world<00:12.20>", 12, u"Hello world", {}, std::nullopt},
    WordTagCase{"wellBeforeItsLine", "[00:12.00]<00:10.50>Hello <00:11.00>world", 12, u"Hello world", {}, std::nullopt},
    WordTagCase{"atTheNextLine", "[00:12.00]<00:15.00>Hello\n[00:15.00]Next", 12, u"Hello", {}, std::nullopt},
    WordTagCase{"textBeforeAnEarlierTag", "[00:12.00]Hello <00:11.80>world", 12, u"Hello world", {}, std::nullopt},
    WordTagCase{"aRepeatedLineKeepsItsWordsOnce", "[00:10.00][00:30.00]<00:10.00>Chorus <00:11.00>again", 10, u"Chorus again", {{10, 0, 7}, {11, 7, 5}}, std::nullopt},
    WordTagCase{"andNotWhereItComesAgain", "[00:10.00][00:30.00]<00:10.00>Chorus <00:11.00>again", 30, u"Chorus again", {}, std::nullopt, 1},
    // Bilingual: the line keeps its words, its translation is text alone.
    WordTagCase{"aTranslatedLineKeepsItsWords", "[00:12.00]<00:12.00>Hello <00:12.40>world\n[00:12.00]Bonjour le monde\n[00:14.00]Next",
                12, u"Hello world", {{12, 0, 6}, {12.4, 6, 5}}, std::nullopt, 0, u"Bonjour le monde"},
    WordTagCase{"aTranslationLosesItsTags", "[00:12.00]<00:12.00>Hello <00:12.40>world<00:13.10>\n[00:12.00]<00:12.00>Bonjour <00:12.40> le monde<00:13.10>",
                12, u"Hello world", {{12, 0, 6}, {12.4, 6, 5}}, 13.1, 0, u"Bonjour le monde"},
    WordTagCase{"aTranslationOfTagsAlone", "[00:12.00]<00:12.00>Hello\n[00:12.00]<00:12.00>", 12, u"Hello", {{12, 0, 5}}, std::nullopt, 0, u""},
    WordTagCase{"aTranslationThatIsTheTextUntagged", "[00:12.00]<00:12.00>Hello\n[00:12.00]Hello", 12, u"Hello", {{12, 0, 5}}, std::nullopt, 0, u""}),
    [](const auto& info) { return std::string(info.param.name); });

struct TimedCase {
    const char* name;
    QList<LyricsText::TimedText> entries;
    // Pairs instead of LyricLine, as these rows concern nothing but order, start and text.
    QList<QPair<double, QString>> expected; // start and text of each line
};

class TimedTextLines : public testing::TestWithParam<TimedCase> {};

TEST_P(TimedTextLines, SortByStartAndKeepOneLineOfText)
{
    QList<QPair<double, QString>> lines;
    int index = 0;
    for (const LyricLine& line : LyricsText::linesFromTimedText(GetParam().entries)) {
        // The index follows the sorted order, not the position of the entry in the input.
        EXPECT_EQ(line.index, index++);
        lines.append({line.start, line.text});
    }
    // Entries with equal starts keep their input order, A before B. A negative start is raised to
    // 0, and line breaks and runs of spaces shrink to one space, with none left at the ends.
    // Entries that are all empty give no lines at all.
    EXPECT_EQ(lines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimedTextLines, testing::Values(
    TimedCase{"inOrder", {{1.5, "One"}, {3, "Two"}}, {{1.5, "One"}, {3, "Two"}}},
    TimedCase{"unsortedTiesStable", {{3, "Three"}, {1, "A"}, {1, "B"}}, {{1, "A"}, {1, "B"}, {3, "Three"}}},
    TimedCase{"lineBreaksAndSpaces", {{1, "\nNew  line \r\n"}}, {{1, "New line"}}},
    TimedCase{"negativeStart", {{-2, "Early"}}, {{0, "Early"}}},
    TimedCase{"onlyEmptyTexts", {{1, ""}, {2, "\n"}}, {}},
    TimedCase{"none", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
