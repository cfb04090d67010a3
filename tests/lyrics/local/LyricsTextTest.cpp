#include "LyricsText.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

QByteArray encoded(QStringConverter::Encoding encoding, const QString& text, bool bom)
{
    QStringEncoder encoder(encoding, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

const QString lrc = QStringLiteral("[00:01.00]Déjà vu ☆\n");

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString expected;
};

class DecodeLyrics : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeLyrics, ReadsTheEncodingsLyricsFilesComeIn)
{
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
    EXPECT_EQ(LyricsText::syncedLines("[00:01.00]Hi\n[00:02.00]\n").size(), 2);
    EXPECT_TRUE(LyricsText::syncedLines("[00:01.00]\n[00:02.00]   \n").isEmpty()) << "only pauses";
    EXPECT_TRUE(LyricsText::syncedLines("words without times\n").isEmpty());
    EXPECT_TRUE(LyricsText::syncedLines(QString::fromLatin1("\x7f" "ELF\x01\x02\x00\x00\xff", 9)).isEmpty()) << "binary";
}

struct TimedCase {
    const char* name;
    QList<LyricsText::TimedText> entries;
    QList<QPair<double, QString>> expected; // start and text of each line
};

class TimedTextLines : public testing::TestWithParam<TimedCase> {};

TEST_P(TimedTextLines, SortByStartAndKeepOneLineOfText)
{
    QList<QPair<double, QString>> lines;
    int index = 0;
    for (const LyricLine& line : LyricsText::linesFromTimedText(GetParam().entries)) {
        EXPECT_EQ(line.index, index++);
        lines.append({line.start, line.text});
    }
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
