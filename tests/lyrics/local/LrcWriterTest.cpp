// Lyrics written as LRC: the text, the song's tags read back, and the suggested place.
#include "LrcSave.h"
#include "LrcTags.h"
#include "LrcWriter.h"
#include "LyricsParser.h"
#include "LyricsText.h"

#include <gtest/gtest.h>

namespace {

// The end comes last here although it precedes the text in LyricLine, so that most calls can leave
// it out. A word is given as start in seconds, first character and character count.
LyricLine line(int index, double start, const char* text, QList<LyricWord> words = {}, std::optional<double> end = std::nullopt)
{
    return {index, start, end, QString::fromUtf8(text), std::move(words)};
}

// Works on its own copy, so it can wrap a call to line() inside an initializer list.
LyricLine translated(LyricLine line, const char* translation)
{
    line.translation = QString::fromUtf8(translation);
    return line;
}

} // namespace

TEST(LrcWriter, TagsOffsetAndLines)
{
    // The times are chosen for the formatting: 75.004 is written to the hundredth as 01:15.00, and
    // 6000.5 s is 100 minutes and half a second, written as 100:00.50 because minutes do not roll
    // over into hours. A line without text still gets its time tag.
    const LyricLines lines{
        line(0, 0, ""),
        line(1, 12.5, "Hello world"),
        line(2, 75.004, "Word timed", {{75, 0, 5}, {75.5, 5, 5}}, 76.25),
        line(3, 6000.5, "Past a hundred minutes"),
    };
    // The length is rounded to whole seconds, 213.6 to 214, which is 03:34. The line break in the
    // album has to become a space, or the tag would be split over two lines.
    const LrcTags tags{QStringLiteral("Song [Live]"), QStringLiteral("A & B"), QStringLiteral("Album\nTwo"), 213.6};
    // The offset goes into its tag in milliseconds, 0.3 s as +300, and the line times stay as they
    // are. Applying it to both would move the lyrics twice when they are read.
    EXPECT_EQ(LrcWriter::text(lines, tags, 0.3).toStdString(),
              "[ti:Song [Live]]\n"
              "[ar:A & B]\n"
              "[al:Album Two]\n"
              "[length:03:34]\n"
              "[offset:+300]\n"
              "[00:00.00]\n"
              "[00:12.50]Hello world\n"
              "[01:15.00]<01:15.00>Word <01:15.50>timed<01:16.25>\n"
              "[100:00.50]Past a hundred minutes\n");
    EXPECT_EQ(LrcWriter::text({line(0, 1, "x")}, {}, -0.25).toStdString(), "[offset:-250]\n[00:01.00]x\n") << "no empty tags";
    // 0.4 ms rounds to 0, and the tag is left out just as for an offset of exactly 0.
    EXPECT_EQ(LrcWriter::text({line(0, 1, "x")}, {}, 0.0004).toStdString(), "[00:01.00]x\n") << "no offset of 0 ms";
}

TEST(LrcWriter, WordTagsFollowTheCharactersOfTheText)
{
    struct Case {
        const char* name;
        LyricLine line;
        const char* written;
    };
    const Case cases[] = {
        {"words with their spaces", line(0, 12, "Hello world", {{12, 0, 6}, {12.4, 6, 5}}), "[00:12.00]<00:12.00>Hello <00:12.40>world"},
        {"spaces before the words", line(0, 12, "Hello world", {{12, 0, 5}, {12.4, 5, 6}}), "[00:12.00]<00:12.00>Hello<00:12.40> world"},
        {"text before the first word", line(0, 12, "Oh, hello", {{12.5, 4, 5}}), "[00:12.00]Oh, <00:12.50>hello"},
        {"graphemes", line(0, 1, "e\u0301te\u0301 \u2606", {{1, 0, 4}, {2, 4, 1}}), "[00:01.00]<00:01.00>e\u0301te\u0301 <00:02.00>\u2606"},
        {"a word past the text", line(0, 1, "ab", {{1, 0, 1}, {2, 5, 1}}), "[00:01.00]ab"},
        {"words out of order", line(0, 1, "a b", {{2, 2, 1}, {1, 0, 2}}), "[00:01.00]a b"},
        {"an end before the last word", line(0, 1, "a b", {{1, 0, 2}, {2, 2, 1}}, 1.5), "[00:01.00]<00:01.00>a <00:02.00>b"},
        {"a line break in the text", line(0, 1, "a\nb"), "[00:01.00]a b"},
    };
    // With empty tags and no offset nothing is written above the lyrics, so the output is the one
    // line and its line break.
    for (const Case& c : cases)
        EXPECT_EQ(LrcWriter::text({c.line}, {}, 0).toStdString(), std::string(c.written) + "\n") << c.name;
}

TEST(LrcWriter, ATranslationFollowsItsLineWithTheSameTime)
{
    // The translation comes directly after its line and repeats the line's time tag, which is how
    // the reader recognises it. It carries no word tags, and its line break becomes a space so
    // that it stays one line.
    const LyricLines lines{
        translated(line(0, 12, "君の名は"), "Your name"),
        translated(line(1, 15, "Hello world", {{15, 0, 6}, {15.4, 6, 5}}, 16), "Bonjour\nle monde"),
        line(2, 18, "Untranslated"),
    };
    EXPECT_EQ(LrcWriter::text(lines, {}, 0).toStdString(),
              "[00:12.00]君の名は\n"
              "[00:12.00]Your name\n"
              "[00:15.00]<00:15.00>Hello <00:15.40>world<00:16.00>\n"
              "[00:15.00]Bonjour le monde\n"
              "[00:18.00]Untranslated\n");
}

// Lines that would share a time tag are kept a hundredth apart: read back, the later one would
// be the earlier one's translation.
TEST(LrcWriter, LinesNeverShareATime)
{
    struct Case {
        const char* name;
        LyricLines lines;
        const char* written;
    };
    // What counts is the time as written: 12.001 and 12.004 both come out as 12.00, so the second
    // moves to 12.01. A move can push later lines on: three lines at 12 take .00, .01 and .02, and
    // the one at 12.01 ends up at 12.03. A translation shares the time of its own line on purpose,
    // and the line after it is the one that moves.
    const Case cases[] = {
        {"two at one time", {line(0, 12, "a"), line(1, 12, "b")}, "[00:12.00]a\n[00:12.01]b\n"},
        {"three at one time, then one a hundredth later",
         {line(0, 12, "a"), line(1, 12, "b"), line(2, 12, "c"), line(3, 12.01, "d")},
         "[00:12.00]a\n[00:12.01]b\n[00:12.02]c\n[00:12.03]d\n"},
        {"apart by less than a hundredth", {line(0, 12.001, "a"), line(1, 12.004, "b")}, "[00:12.00]a\n[00:12.01]b\n"},
        {"a translated one and the next", {translated(line(0, 0, "a"), "A"), line(1, 0, "b")}, "[00:00.00]a\n[00:00.00]A\n[00:00.01]b\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LrcWriter::text(c.lines, {}, 0).toStdString(), c.written) << c.name;
}

TEST(LrcWriter, WhatItWritesReadsBack)
{
    // Lyricsfile words ("Hello", " world"), and words written the other way round, at hundredths.
    const LyricLines lines{
        line(0, 12, "Hello world", {{12, 0, 5}, {13.2, 5, 6}}, 15.5),
        translated(line(1, 16, "Hello world", {{16, 0, 6}, {16.5, 6, 5}}), "Bonjour le monde"),
        line(2, 20, "Plain timed line"),
        line(3, 30, ""),
        translated(line(4, 34.25, "Last"), "Dernier / Letzte"),
    };
    // Full equality is possible because the times are whole hundredths and no two lines share one.
    // The position of the space, at the end of one word or the start of the next, has to survive
    // as well.
    EXPECT_EQ(LyricsText::syncedLines(LrcWriter::text(lines, {}, 0)), lines);

    // The offset tag moves the lines read back, the words with them.
    const LyricLines shifted = LyricsText::syncedLines(LrcWriter::text(lines, {}, 0.5));
    // Stops the test here on a mismatch, since the loop indexes both lists.
    ASSERT_EQ(shifted.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A positive offset means earlier: the line at 12 s, written with +500, is read back at
        // 11.5 s. The first line starts late enough that no time reaches 0.
        EXPECT_DOUBLE_EQ(shifted[i].start, lines[i].start - 0.5) << i;
        for (qsizetype w = 0; w < lines[i].words.size(); ++w)
            EXPECT_DOUBLE_EQ(shifted[i].words[w].start, lines[i].words[w].start - 0.5) << i;
    }
}

TEST(LrcTags, ReadTheSongsTags)
{
    struct Case {
        const char* name;
        const char* text;
        LrcTags tags;
    };
    // A value runs to the last bracket of its line, which keeps "Song [Live]" whole, and is
    // trimmed. Lengths are minutes and seconds, so 1:02.5 is 62.5. The first tag of a kind wins,
    // and a length that cannot be read is left unset without harming the other tags. A tag counts
    // only at the start of a line, not after a time tag or words.
    const Case cases[] = {
        {"all", "[ti:Song [Live]]\n[ar: A & B ]\n[al:Album]\n[length:03:34]\n[00:01.00]x", {"Song [Live]", "A & B", "Album", 214}},
        {"names in capitals, a fraction", "[TI:Song]\r\n[Length: 1:02.5]\r\n", {"Song", {}, {}, 62.5}},
        {"the first of each", "[ti:One]\n[ti:Two]\n[length:1:00]\n[length:2:00]", {"One", {}, {}, 60}},
        {"a byte order mark", "\xef\xbb\xbf[ar:Someone]", {{}, "Someone", {}, {}}},
        {"a length that is no time", "[length:long]\n[ti:x]", {"x", {}, {}, std::nullopt}},
        {"tags inside lyric lines are text", "[00:01.00][ti:Nope]\nwords [ar:Nope]", {}},
        {"none", "[00:01.00]Hello", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readLrcTags(QString::fromUtf8(c.text)), c.tags) << c.name;

    const LrcTags written{QStringLiteral("Song"), QStringLiteral("Artist"), QStringLiteral("Album"), 213.6};
    // The length does not survive exactly: 213.6 is written as 03:34 and comes back as 214.
    const LrcTags read = readLrcTags(LrcWriter::text({line(0, 1, "x")}, written, 0));
    EXPECT_EQ(read, (LrcTags{QStringLiteral("Song"), QStringLiteral("Artist"), QStringLiteral("Album"), 214}));
}

TEST(LrcSave, TheSuggestedPlace)
{
    const QStringList folders{QStringLiteral("/home/u/.lyrics"), QStringLiteral("/srv/lyrics")};
    struct Case {
        const char* name;
        TrackInfo track;
        QStringList folders;
        // Whether the song's own folder can take the file; passed in, so the choice can be tested
        // without touching a disk.
        bool besideUsable;
        // No value when there is no place to suggest.
        std::optional<QByteArray> path;
    };
    // The audio file is called "01 Shine", unlike the title, which shows where a name comes from:
    // beside the song it follows the audio file, in a lyrics folder it is artist and title.
    TrackInfo local{QStringLiteral("/0"), QStringLiteral("Shine"), QStringLiteral("Take That"), {}, 200, {}, QByteArray("/music/01 Shine.flac")};
    TrackInfo stream{QStringLiteral("spotify:track:1"), QStringLiteral("Back in Black"), QStringLiteral("AC/DC"), {}, 255, {}};
    // Has neither a local path nor a title, so there is no audio file to sit beside and no name to
    // build for a folder.
    TrackInfo untitled{QStringLiteral("/1"), {}, QStringLiteral("Someone"), {}, 10, {}};
    const Case cases[] = {
        {"beside the song", local, folders, true, QByteArray("/music/01 Shine.lrc")},
        {"a folder the user cannot write", local, folders, false, QByteArray("/home/u/.lyrics/Take That - Shine.lrc")},
        {"a stream", stream, folders, true, QByteArray("/home/u/.lyrics/AC_DC - Back in Black.lrc")},
        {"no lyrics folders", stream, {}, true, std::nullopt},
        {"no title", untitled, folders, true, std::nullopt},
    };
    // When the song's folder is out, the first lyrics folder is suggested; the second one never
    // appears in the results.
    for (const Case& c : cases)
        EXPECT_EQ(LrcSave::place(c.track, c.folders, c.besideUsable), c.path) << c.name;
}
