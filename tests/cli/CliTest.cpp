/*
 * Runs the built command line program as a child process and compares its exit code and printed
 * text with exact expected strings. The input goes in as arguments, standard input or a file in a
 * temporary folder, and what comes back is a CliResult. The runs block until the child ends, which
 * works here because nothing in this process has to answer the child meanwhile. Bad input is a
 * table of cases run through one parameterized test that shares its error check with the other
 * command tests.
 */
#include "CliRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the full path, ready to pass as an argument. The QFile is local, so it is closed and
// flushed on return, before a child process opens the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return file.fileName();
}

} // namespace

TEST(CliParse, PrintsLinesAsJsonFromStdinOrFile)
{
    // The input ends without a line break, and its second stamp has no text. That stamp still
    // becomes a line, with an empty text, at 14 s.
    const CliResult r = runCli({"parse"}, "[00:12.50]Hello\n[00:14.00]");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral(R"([{"index":0,"start":12.5,"end":null,"text":"Hello","translation":null,"words":[]},)"
                                    R"({"index":1,"start":14,"end":null,"text":"","translation":null,"words":[]}])" "\n"));

    QTemporaryDir dir;
    // The line has no text of its own: "Hi" is put together from its words, so the word covers
    // charStart 0 and charCount 2. Milliseconds become seconds, 2500 giving 2.5.
    const QString file = writeFile(dir, "song.yaml", "lines:\n  - start_ms: 1000\n    end_ms: 2500\n    words:\n"
                                                     "      - text: Hi\n        start_ms: 1000\n");
    const CliResult y = runCli({"parse", "--format", "lyricsfile", file});
    ASSERT_EQ(y.exitCode, 0) << y.err.toStdString();
    EXPECT_EQ(y.out.trimmed(), QStringLiteral(R"([{"index":0,"start":1,"end":2.5,"text":"Hi","translation":null,"words":[{"start":1,"charStart":0,"charCount":2}]}])"));
}

// Bilingual LRC gives a translation as a second line with the same time; parse prints it with its line.
TEST(CliParse, PrintsEachLinesTranslation)
{
    struct Case {
        const char* name;
        const char* lrc;
        const char* json;
    };
    // What decides is the shared time stamp. With three lines at one time the second and third are
    // joined by " / ", and an empty second line is dropped instead of becoming an empty
    // translation. In the last case the empty line has its own time, so it stays as a line.
    const Case cases[] = {
        {"bilingual", "[00:01.00]君の名は\n[00:01.00]Your name\n[00:03.00]さよなら\n[00:03.00]Goodbye\n",
         R"([{"index":0,"start":1,"end":null,"text":"君の名は","translation":"Your name","words":[]},)"
         R"({"index":1,"start":3,"end":null,"text":"さよなら","translation":"Goodbye","words":[]}])"},
        {"a line without a translation", "[00:01.00]a\n[00:01.00]A\n[00:02.00]b\n",
         R"([{"index":0,"start":1,"end":null,"text":"a","translation":"A","words":[]},)"
         R"({"index":1,"start":2,"end":null,"text":"b","translation":null,"words":[]}])"},
        {"three lines sharing a time", "[00:01.00]君の名は\n[00:01.00]kimi no na wa\n[00:01.00]Your name\n",
         R"([{"index":0,"start":1,"end":null,"text":"君の名は","translation":"kimi no na wa / Your name","words":[]}])"},
        {"an empty second line", "[00:01.00]a\n[00:01.00]\n", R"([{"index":0,"start":1,"end":null,"text":"a","translation":null,"words":[]}])"},
        {"an ordinary file", "[00:01.00]a\n[00:02.00]\n", R"([{"index":0,"start":1,"end":null,"text":"a","translation":null,"words":[]},)"
                                                             R"({"index":1,"start":2,"end":null,"text":"","translation":null,"words":[]}])"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli({"parse"}, c.lrc);
        ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.json) + u'\n') << c.name;
    }
}

TEST(CliFrames, PrintsOneFrameObjectPerInstantWithKeysInOrder)
{
    QTemporaryDir dir;
    const QString file = writeFile(dir, "song.lrc", "[00:05.00]0123456789\n[00:20.00]next\n");
    // The blank line between the two instants is skipped, so three input lines give two objects.
    const CliResult r = runCli({"frames", file}, "3\n\n10.6\n");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    // At 3 s the first line, due at 5 s, is still ahead: the gap is 5 s long, 3 / 5 = 0.6 of it is
    // over and 2 s remain. The next change comes 0.22 s before the line, at 4.78.
    EXPECT_EQ(lines[0], QStringLiteral(R"({"t":3,"id":-1,"lineIndex":-1,"text":"","progress":0,"isGap":true,)"
                                       R"("gapProgress":0.6,"gapRemaining":2,"gapLength":5,"next":"0123456789","nextChange":4.78})"));
    // 10.6 s lies in the gap after the first line. That gap has an id of its own, unlike the -1
    // before the first line, and its next change is 20 - 0.22 = 19.78.
    const QJsonObject gap = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    EXPECT_EQ(gap["id"].toInt(), 100000);
    EXPECT_EQ(gap["next"].toString(), QStringLiteral("next"));
    EXPECT_DOUBLE_EQ(gap["nextChange"].toDouble(), 19.78);
}

TEST(CliFrames, NumbersRoundTrip)
{
    QTemporaryDir dir;
    const QString file = writeFile(dir, "song.lrc", "[00:05.00]0123456789\n[00:20.00]next\n");
    const CliResult r = runCli({"frames", "--lead", "0.22", file}, "6\n");
    const QJsonObject f = QJsonDocument::fromJson(r.out.toUtf8()).object();
    // The expected value is the smallest double above 10.5. EXPECT_EQ compares exactly, where
    // EXPECT_DOUBLE_EQ would let 10.5 itself pass, so this fails if the number is printed with too
    // few digits.
    EXPECT_EQ(f["nextChange"].toDouble(), std::nextafter(10.5, 11.0));
}

TEST(CliRomanize, PrintsEachLineInLatinLettersAsOneSong)
{
    // 東京 reads as Japanese here because the kana in the first line belongs to the same song. The
    // blank line is kept, so output lines stay in step with input lines.
    const CliResult fromInput = runCli({"romanize"}, "君の名は\nHello\n\n東京\n");
    ASSERT_EQ(fromInput.exitCode, 0) << fromInput.err.toStdString();
    EXPECT_EQ(fromInput.out, QStringLiteral("kimi no na wa\nHello\n\ntōkyō\n"));

    // The same word alone has no kana around it and reads as Chinese. "-" stands for standard
    // input.
    EXPECT_EQ(runCli({"romanize", "-"}, "東京").out, QStringLiteral("dōng jīng\n"));
    // The text comes as an argument this time, and its \r\n leaves no \r in the output.
    const CliResult fromArgument = runCli({"romanize", "같이\r\nПривет"});
    ASSERT_EQ(fromArgument.exitCode, 0) << fromArgument.err.toStdString();
    EXPECT_EQ(fromArgument.out, QStringLiteral("gachi\nPrivet\n"));
}

// One bad call: the arguments, the standard input and the exit code it must end with.
struct ErrorCase {
    const char* name;
    QStringList args;
    QByteArray input;
    int exitCode;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in its
    // messages. Without it, it would fall back to dumping the object's bytes.
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class CliErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrors, GiveAOneLineMessageAndTheirExitCode)
{
    const ErrorCase& c = GetParam();
    // The macro binds its first argument to a reference once, so the program runs a single time
    // although four checks read the result.
    EXPECT_ONE_LINE_ERROR(runCli(c.args, c.input), c.exitCode);
}

// In these cases 64 answers a wrong command line and 2 answers input that cannot be used. So a bad
// --duration value gives 64, while a bad instant on standard input gives 2. The case names become
// part of the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliErrors,
    ::testing::Values(ErrorCase{"noCommand", {}, {}, 64}, ErrorCase{"unknownCommand", {"sing"}, {}, 64},
                      ErrorCase{"unknownFlag", {"parse", "--loud"}, {}, 64},
                      ErrorCase{"unknownFormat", {"parse", "--format", "srt"}, {}, 64},
                      ErrorCase{"missingFile", {"parse", "/nonexistent/song.lrc"}, {}, 2},
                      ErrorCase{"directory", {"parse", "/"}, {}, 2},
                      ErrorCase{"framesWithoutFile", {"frames"}, {}, 64},
                      ErrorCase{"badDuration", {"frames", "--duration", "long", "/dev/null"}, {}, 64},
                      ErrorCase{"badInstant", {"frames", "/dev/null"}, "abc\n", 2},
                      ErrorCase{"romanizeTwoTexts", {"romanize", "a", "b"}, {}, 64}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliHelp, EveryLevelHasHelp)
{
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"parse", "--help"}, QStringList{"frames", "--help"},
                                   QStringList{"romanize", "--help"}, QStringList{"follow", "--help"}}) {
        // Help that was asked for is a success: it goes to standard output with exit code 0,
        // unlike the usage errors above.
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("Usage:"))) << r.out.toStdString();
    }
}
