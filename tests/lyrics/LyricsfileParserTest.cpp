/*
 * Feeds small YAML-like texts to parseLyricsfile and checks the lines and word timing that come
 * out, then tests keyValue, which reads one "key: value" line, with a table of its own. Starts are
 * written in milliseconds and come out in seconds. An item without a readable start is dropped,
 * the rest are sorted and numbered in their new order, and word positions index into the trimmed
 * line text.
 */
#include "LyricsParser.h"

#include <gtest/gtest.h>

using LyricsParser::keyValue;
using LyricsParser::parseLyricsfile;

namespace {

const char* const example = R"(lines:
  - start_ms: 12000
    end_ms: 15500
    text: Hello world
    words:
      - text: Hello
        start_ms: 12000
      - text: " world"
        start_ms: 13200
)";

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

TEST(Lyricsfile, ReadsTheExample)
{
    const LyricLines lines = parseLyricsfile(text(example));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].index, 0);
    EXPECT_DOUBLE_EQ(lines[0].start, 12.0);
    EXPECT_EQ(lines[0].end, 15.5);
    EXPECT_EQ(lines[0].text, QStringLiteral("Hello world"));
    // Each word is its start, its offset in the line text and its length; " world" keeps its
    // leading space, so it begins at 5 and is 6 long.
    EXPECT_EQ(lines[0].words, (QList<LyricWord>{{12.0, 0, 5}, {13.2, 5, 6}}));
}

TEST(Lyricsfile, AWordWithoutStartDiscardsTheLinesWordTiming)
{
    QString input = text(example);
    input.remove(QStringLiteral("        start_ms: 13200\n"));
    const LyricLines lines = parseLyricsfile(input);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].text, QStringLiteral("Hello world"));
    EXPECT_TRUE(lines[0].words.isEmpty());
}

TEST(Lyricsfile, LeadingSpaceOfTheJoinedWordsShiftsEveryWord)
{
    const LyricLines lines = parseLyricsfile(text(R"(lines:
  - start_ms: 1000
    words:
      - text: " Hi"
        start_ms: 1000
      - text: " there"
        start_ms: 1500
)"));
    ASSERT_EQ(lines.size(), 1);
    // The joined words " Hi there" lose their leading space, so offsets move back by one: " there"
    // goes from 3 to 2. The first word would land on -1 and stays at 0, with its length still 3.
    EXPECT_EQ(lines[0].text, QStringLiteral("Hi there"));
    EXPECT_EQ(lines[0].words, (QList<LyricWord>{{1.0, 0, 3}, {1.5, 2, 6}}));
}

TEST(Lyricsfile, WordsWithStartsOnTheirItemLinesAndTrailingSpaces)
{
    const LyricLines lines = parseLyricsfile(text(R"(lines:
- start_ms: 0
  words:
  - start_ms: 0
  - text: "ab "
    start_ms: 250
)"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].text, QStringLiteral("ab"));
    // The first word has no text and becomes an empty span. The second keeps length 3 although the
    // trimmed text has 2 characters, so a span may reach past the end of the text.
    EXPECT_EQ(lines[0].words, (QList<LyricWord>{{0, 0, 0}, {0.25, 0, 3}}));
}

TEST(Lyricsfile, UnreadableStartDropsTheLine)
{
    const LyricLines lines = parseLyricsfile(text("lines:\n  - start_ms: soon\n    text: a\n  - start_ms: 2000\n    text: b\n"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].text, QStringLiteral("b"));
    // The whole value has to be a finite decimal number; a valid beginning, as in 12ms, is not
    // enough.
    for (const char* bad : {"12 000", "0x10", "nan", "inf", "", "1e", "12ms"})
        EXPECT_TRUE(parseLyricsfile(text("lines:\n  - start_ms: ") + text(bad)).isEmpty()) << bad;
    for (const auto& [good, seconds] : {std::pair{"1e3", 1.0}, {"+500", 0.5}, {"-250", -0.25}, {"1500.5", 1.5005}}) {
        const LyricLines one = parseLyricsfile(text("lines:\n  - start_ms: ") + text(good));
        ASSERT_EQ(one.size(), 1) << good;
        EXPECT_DOUBLE_EQ(one[0].start, seconds) << good;
    }
}

TEST(Lyricsfile, AnotherTopLevelKeyEndsTheSection)
{
    const LyricLines lines = parseLyricsfile(text(R"(lines:
  - start_ms: 1000
    text: kept
meta:
  - start_ms: 2000
    text: ignored
lines:
  - start_ms: 3000
    text: again
)"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].text, QStringLiteral("kept"));
    EXPECT_EQ(lines[1].text, QStringLiteral("again"));
}

TEST(Lyricsfile, CarriageReturnsStayInTheLines)
{
    QString crlf = text(example);
    // With CRLF line ends the whole text yields nothing, unlike parseLRC, which accepts them.
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    EXPECT_TRUE(parseLyricsfile(crlf).isEmpty());
}

TEST(Lyricsfile, ItemsComeOutSortedAndStable)
{
    const LyricLines lines = parseLyricsfile(text(R"(lines:
  - text: third
    start_ms: 5000
  - text: first
    start_ms: 1000
  - text: second
    start_ms: 1000
  - text: never timed
)"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].text, QStringLiteral("first"));
    EXPECT_EQ(lines[1].text, QStringLiteral("second"));
    EXPECT_EQ(lines[2].text, QStringLiteral("third"));
    EXPECT_EQ(lines[2].index, 2);
}

TEST(Lyricsfile, NoLinesSection)
{
    EXPECT_TRUE(parseLyricsfile({}).isEmpty());
    EXPECT_TRUE(parseLyricsfile(text("title: x\n  - start_ms: 1000\n")).isEmpty());
}

struct KeyValueCase {
    const char16_t* line;
    const char16_t* key;
    std::optional<const char16_t*> value;

    friend void PrintTo(const KeyValueCase& c, std::ostream* os) { *os << QString::fromUtf16(c.line).toStdString(); }
};

class KeyValue : public ::testing::TestWithParam<KeyValueCase> {};

TEST_P(KeyValue, ReadsAndUnquotes)
{
    const std::optional<QString> got = keyValue(GetParam().line, GetParam().key);
    // No value means the key did not match; "text:" does match and gives an empty string, so the
    // two must stay apart.
    if (!GetParam().value)
        EXPECT_FALSE(got);
    else
        EXPECT_EQ(got, QString::fromUtf16(*GetParam().value));
}

// Quotes are removed only as a pair: a lone quote stays as text. In the last row an accent
// combines with the closing quote, so the value no longer ends in a quote character and both
// quotes stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValue,
    ::testing::Values(KeyValueCase{u"text: plain ", u"text", u"plain"},
                      KeyValueCase{u"text:\tx\t", u"text", u"x"},
                      KeyValueCase{u"text:", u"text", u""},
                      KeyValueCase{u"texts: x", u"text", std::nullopt},
                      KeyValueCase{u" text: x", u"text", std::nullopt},
                      KeyValueCase{u"text :x", u"text", std::nullopt},
                      KeyValueCase{u"text: 'It''s'", u"text", u"It's"},
                      KeyValueCase{u"text: \"say \\\"hi\\\" \\\\o/\"", u"text", u"say \"hi\" \\o/"},
                      KeyValueCase{u"text: '", u"text", u"'"},
                      KeyValueCase{u"text: \"", u"text", u"\""},
                      KeyValueCase{u"text: ''", u"text", u""},
                      KeyValueCase{u"text: 'e\u0301'", u"text", u"e\u0301"},
                      KeyValueCase{u"text: 'x'\u0301", u"text", u"'x'\u0301"}));
