/*
 * Checks which text goes under a sung line, both as the bar's single second row and beneath each
 * row of the card. Both tests share one song and a romanization list whose entries match the
 * song's lines by index. The bar test passes a table of settings through the shown lines, the
 * shown frame and the second row, in that order. The card test builds its rows once and then asks
 * for the lines below them under each choice.
 */
#include "LyricTimeline.h"
#include "RomanizedLyrics.h"
#include "SecondLines.h"
#include "ShownSecondLine.h"
#include "ViewPrinters.h"

#include "../../lyrics/LyricTestLines.h"

#include <gtest/gtest.h>

namespace {

using Kind = SecondRow::Kind;

// A Japanese line with its translation, an English one without, an instrumental pause and a
// Korean line with its translation, romanized as the romanizer would (a Latin line and a pause
// need none).
LyricLines translatedLines()
{
    // The starts decide which line a test position falls in: 10.5 is in the Japanese line, 20.5 in
    // the English one, 33 in the pause and 40.5 in the last line, which has no next line.
    LyricLines lines = linesAt({{10, "君の名は"}, {20, "Hello again"}, {30, ""}, {40, "같이 가요"}});
    lines[0].translation = QStringLiteral("Your name");
    lines[3].translation = QStringLiteral("Let's go together");
    return lines;
}
const LyricLines lines = translatedLines();
// One entry per line of the song, in the same order, so a line added to the song needs an entry
// here too. An empty entry means there is no romanization for that line, and the second row then
// falls back to the next line.
const QStringList romanized{QStringLiteral("kimi no na wa"), QString(), QString(), QStringLiteral("gachi gayo")};

LyricFrame frameAt(double position)
{
    return LyricTimeline::frame(lines, position, 60, 0);
}

TEST(SecondLines, TheBarsSecondRow)
{
    const QString title = QStringLiteral("Song · Artist");
    using enum SecondLine;
    // The bare names nextLine, romanization and translation in the table are values of SecondLine,
    // while the expected kinds are written with Kind:: because both enums share some names. Each
    // case carries its own romanized list, so that one of them can pass an empty list for the time
    // before the romanization arrives.
    const struct {
        const char* name;
        SecondLine chosen;
        RomanizationMode romanization;
        double position;
        bool hovering;
        QStringList romanized;
        SecondRow row;
    } cases[] = {
        {"the next line", nextLine, RomanizationMode::off, 10.5, false, romanized, {QStringLiteral("Hello again"), Kind::next}},
        {"romanization, a Japanese line: its romanization, lit", romanization, RomanizationMode::off, 10.5, false, romanized,
         {QStringLiteral("kimi no na wa"), Kind::romanization}},
        {"romanized below each line, as before the second line", nextLine, RomanizationMode::belowEachLine, 40.5, false, romanized,
         {QStringLiteral("gachi gayo"), Kind::romanization}},
        {"romanization, an English line: the next line", romanization, RomanizationMode::off, 20.5, false, romanized,
         {QStringLiteral("같이 가요"), Kind::next}},
        {"romanization, in the pause: the next line", romanization, RomanizationMode::belowEachLine, 33, false, romanized,
         {QStringLiteral("같이 가요"), Kind::next}},
        {"romanization, before it arrived", romanization, RomanizationMode::off, 10.5, false, {}, {QStringLiteral("Hello again"), Kind::next}},
        {"romanization, hovered: the title", romanization, RomanizationMode::off, 10.5, true, romanized, {title, Kind::next}},
        {"romanized instead: the next line romanized", romanization, RomanizationMode::instead, 33, false, romanized,
         {QStringLiteral("gachi gayo"), Kind::next}},
        {"romanized instead, the last line: nothing", nextLine, RomanizationMode::instead, 40.5, false, romanized, {QStringLiteral(" "), Kind::next}},
        {"translation, a translated line", translation, RomanizationMode::off, 10.5, false, romanized, {QStringLiteral("Your name"), Kind::translation}},
        {"translation, romanized below each line too", translation, RomanizationMode::belowEachLine, 40.5, false, romanized,
         {QStringLiteral("Let's go together"), Kind::translation}},
        {"translation, romanized instead", translation, RomanizationMode::instead, 10.5, false, romanized,
         {QStringLiteral("Your name"), Kind::translation}},
        {"translation, a line without: the next line", translation, RomanizationMode::off, 20.5, false, romanized,
         {QStringLiteral("같이 가요"), Kind::next}},
        {"translation, in the pause: the next line", translation, RomanizationMode::off, 33, false, romanized, {QStringLiteral("같이 가요"), Kind::next}},
        {"translation, hovered: the title", translation, RomanizationMode::off, 10.5, true, romanized, {title, Kind::next}},
    };
    for (const auto& c : cases) {
        // The frame is found on the original lines and then given the shown ones. With
        // romanization instead of the original text, the next line is therefore already romanized:
        // at 33 the row reads "gachi gayo" yet its kind is next, not romanization.
        const LyricLines shown = shownLines(lines, c.romanized, c.romanization);
        const LyricFrame frame = shownFrame(frameAt(c.position), shown);
        // A title is passed only while hovering, and it then wins over each choice tested with it.
        // The two settings are first merged into one choice, which is how nextLine with
        // belowEachLine gives the romanization at 40.5.
        const SecondRow row = secondRow(frame, shown, c.romanized, shownSecondLine(c.chosen, c.romanization),
                                        c.hovering ? std::optional(title) : std::nullopt);
        EXPECT_EQ(row.text, c.row.text) << c.name;
        EXPECT_EQ(int(row.kind), int(c.row.kind)) << c.name;
        EXPECT_EQ(row.sweeps(), c.row.kind == Kind::romanization) << c.name << ": only a romanization is lit";
    }
}

TEST(SecondLines, TheCardsRowsCarryTheirRomanizationOrTranslationBelow)
{
    // The rows come from the sung lines, but the lines below are looked up in the full list. The
    // row ids keep the index in the full list: the Korean line is l3, although the pause before it
    // shows as dots.
    const LyricLines sung = sungLines(lines);
    const LyricFrame inThePause = frameAt(33);
    const QList<CardRow> rows = cardRows(sung, inThePause, 3, 3);
    // Flattens the rows into one string, so that one comparison covers their order, their ids and
    // what stands below them. A row with nothing below reads "l1=".
    const auto belowOf = [](const QList<CardRow>& rows) {
        QStringList below;
        for (const CardRow& row : rows)
            below << row.id + u'=' + row.below + (row.belowTranslated ? QStringLiteral("(translated)") : QString());
        return below.join(u' ');
    };
    // The id of the pause's row contains the id of the frame, so it is taken from the frame and
    // not written out as a fixed number.
    const QString dots = QStringLiteral("dots-%1").arg(inThePause.id);
    EXPECT_EQ(belowOf(withLinesBelow(rows, lines, romanized, SecondLine::romanization)),
              QStringLiteral("l0=kimi no na wa l1= %1= l3=gachi gayo").arg(dots));
    EXPECT_EQ(belowOf(withLinesBelow(rows, lines, romanized, SecondLine::translation)),
              QStringLiteral("l0=Your name(translated) l1= %1= l3=Let's go together(translated)").arg(dots));
    EXPECT_EQ(belowOf(withLinesBelow(rows, lines, romanized, SecondLine::nextLine)), QStringLiteral("l0= l1= %1= l3=").arg(dots));
    EXPECT_EQ(belowOf(withLinesBelow(rows, lines, {}, SecondLine::romanization)), QStringLiteral("l0= l1= %1= l3=").arg(dots))
        << "nothing before the romanization arrived";

    // Blank entries among others do not matter: the shared list has two and still counts. A list
    // of nothing but blanks gives the same answer as an empty list. Translations are read from the
    // lines themselves, so they need no romanization.
    EXPECT_TRUE(carriesLinesBelow(lines, romanized, SecondLine::romanization));
    EXPECT_TRUE(carriesLinesBelow(lines, {}, SecondLine::translation));
    EXPECT_FALSE(carriesLinesBelow(lines, romanized, SecondLine::nextLine));
    EXPECT_FALSE(carriesLinesBelow(lines, {}, SecondLine::romanization)) << "before the romanization arrived";
    EXPECT_FALSE(carriesLinesBelow(lines, {QString(), QString()}, SecondLine::romanization)) << "a song already in Latin letters";
    EXPECT_FALSE(carriesLinesBelow(linesAt({{1, "Untranslated"}}), {}, SecondLine::translation)) << "a song without translations";
}

} // namespace
