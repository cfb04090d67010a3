/*
 * Checks how romanized text takes the place of the written lyrics. The shared lines and their
 * romanizations are parallel lists, matched by index. shownLines picks the text for a mode, and
 * shownFrame puts that text into a frame that was timed on the lines as written. The tests
 * therefore check both that the text changes and that starts, ids and progress don't.
 */
#include "LyricTimeline.h"
#include "RomanizedLyrics.h"
#include "ViewPrinters.h"

#include "../../lyrics/LyricTestLines.h"

#include <gtest/gtest.h>

namespace {

// A Japanese line, an English one, an instrumental pause and a Korean line, romanized as the
// romanizer would (a Latin line and a pause need none).
const LyricLines lines = linesAt({{10, "君の名は"}, {20, "Hello again"}, {30, ""}, {40, "같이 가요"}});
// The empty entries hold the places of the lines that need no romanization; without them the
// Korean text would land on the wrong line.
const QStringList romanized{QStringLiteral("kimi no na wa"), QString(), QString(), QStringLiteral("gachi gayo")};

QStringList textsOf(const LyricLines& shown)
{
    QStringList texts;
    for (const LyricLine& line : shown)
        texts << line.text;
    return texts;
}

// Works on the written lines, so each test gets the timing that shownFrame has to keep.
LyricFrame frameAt(double position)
{
    return LyricTimeline::frame(lines, position, 60, 0);
}

TEST(RomanizedLyrics, InsteadReplacesTheTextOfEachRomanizedLine)
{
    // Only the mode instead changes the text, and only for lines that have a romanization: "Hello
    // again" has an empty entry and stays. An empty list, as before the result arrives, leaves
    // every line as written.
    const struct {
        const char* name;
        RomanizationMode mode;
        QStringList romanized;
        QStringList shown;
    } cases[] = {
        {"off", RomanizationMode::off, romanized,
         {QStringLiteral("君の名は"), QStringLiteral("Hello again"), QString(), QStringLiteral("같이 가요")}},
        {"below each line", RomanizationMode::belowEachLine, romanized,
         {QStringLiteral("君の名は"), QStringLiteral("Hello again"), QString(), QStringLiteral("같이 가요")}},
        {"instead", RomanizationMode::instead, romanized,
         {QStringLiteral("kimi no na wa"), QStringLiteral("Hello again"), QString(), QStringLiteral("gachi gayo")}},
        {"instead, before the romanization arrived", RomanizationMode::instead, {},
         {QStringLiteral("君の名は"), QStringLiteral("Hello again"), QString(), QStringLiteral("같이 가요")}},
    };
    for (const auto& c : cases) {
        const LyricLines shown = shownLines(lines, c.romanized, c.mode);
        EXPECT_EQ(textsOf(shown), c.shown) << c.name;
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i].start, lines[i].start) << c.name << ": the times stay";
    }
}

TEST(RomanizedLyrics, TheFrameShowsItsLineAndTheNextAsShown)
{
    const LyricLines shown = shownLines(lines, romanized, RomanizationMode::instead);
    const struct {
        const char* name;
        double position;
        QString text;
        // Unset after the last line. The empty pause is never the next text: at 20.5 it is the
        // line at 40, not the one at 30.
        std::optional<QString> next;
    } cases[] = {
        {"before the first line", 5, QString(), QStringLiteral("kimi no na wa")},
        {"on the Japanese line", 10.5, QStringLiteral("kimi no na wa"), QStringLiteral("Hello again")},
        {"on the English line, the pause between", 20.5, QStringLiteral("Hello again"), QStringLiteral("gachi gayo")},
        {"in the pause", 33, QString(), QStringLiteral("gachi gayo")},
        {"on the last line", 40.5, QStringLiteral("gachi gayo"), std::nullopt},
    };
    for (const auto& c : cases) {
        // The frame from the written lines is kept to compare with, since swapping the text must
        // leave its id and progress alone.
        const LyricFrame written = frameAt(c.position);
        const LyricFrame frame = shownFrame(written, shown);
        EXPECT_EQ(frame.text, c.text) << c.name;
        EXPECT_EQ(frame.next, c.next) << c.name;
        EXPECT_EQ(frame.id, written.id) << c.name;
        EXPECT_EQ(frame.progress, written.progress) << c.name << ": timed as written";
    }
}

} // namespace
