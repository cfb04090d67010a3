// Lyrics synced by hand: stamps, taking them back, gaps, nudges and the reaction time, and the
// LRC text the stamped lines make.
#include "LrcWriter.h"
#include "TapSync.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

constexpr double reaction = 0.15;

LyricLine line(double start, const char* text, QList<LyricWord> words = {}, std::optional<double> end = std::nullopt)
{
    return {0, start, end, QString::fromUtf8(text), std::move(words)};
}

// Each timed line as "start text", an untimed one as "- text"; the selected line marked ">".
QStringList shown(const TapSync& sheet)
{
    QStringList rows;
    for (qsizetype i = 0; i < sheet.size(); ++i) {
        const TapSync::Line& l = sheet.lines()[i];
        rows.append((i == sheet.selected() ? QStringLiteral(">") : QString())
                    + (l.timed ? QString::number(l.line.start) : QStringLiteral("-")) + u' ' + l.line.text);
    }
    if (sheet.finished())
        rows.append(QStringLiteral(">"));
    return rows;
}

const char* const song = "First line\n\n  Second line  \r\nThird line\n";

} // namespace

TEST(TapSync, PlainLyricsAreTheirLinesAsWrittenWithoutTheBlankOnes)
{
    struct Case {
        const char* name;
        const char* text;
        QStringList lines;
    };
    for (const Case& c : {
             Case{"verses", song, {">- First line", "- Second line", "- Third line"}},
             Case{"every line break", "a\rb\u2028c\u0085d\fe", {">- a", "- b", "- c", "- d", "- e"}},
             Case{"a byte order mark and blanks only", "\uFEFF\n \t \nOnly", {">- Only"}},
             Case{"nothing", " \n\n", {">"}},
         }) {
        EXPECT_EQ(shown(TapSync::fromPlain(QString::fromUtf8(c.text))), c.lines) << c.name;
    }
}

// Each step of a sync as the window takes it, and the sheet after it.
TEST(TapSync, StampsTakeTheReactionTimeOffAndTakingOneBackSelectsItsLineAgain)
{
    struct Stamp { double at; };
    struct Gap { double at; };
    struct TakeBack { std::optional<double> stamp; };
    struct Nudge { double by; bool moved; };
    struct Select { int index; };
    using Step = std::variant<Stamp, Gap, TakeBack, Nudge, Select>;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QStringList lines;
    };
    const Case cases[] = {
        {"one stamp", {Stamp{10.15}}, {"10 First line", ">- Second line", "- Third line"}},
        {"every line", {Stamp{10.15}, Stamp{12.65}, Stamp{15.15}}, {"10 First line", "12.5 Second line", "15 Third line", ">"}},
        {"past the last line nothing is stamped", {Stamp{10.15}, Stamp{12.65}, Stamp{15.15}, Stamp{20}},
         {"10 First line", "12.5 Second line", "15 Third line", ">"}},
        {"never before 0", {Stamp{0.1}}, {"0 First line", ">- Second line", "- Third line"}},
        {"never before the line above", {Stamp{10.15}, Stamp{9}}, {"10 First line", "10 Second line", ">- Third line"}},
        {"taken back", {Stamp{10.15}, Stamp{12.65}, TakeBack{12.5}}, {"10 First line", ">- Second line", "- Third line"}},
        {"taken back twice, then none left", {Stamp{10.15}, TakeBack{10}, TakeBack{std::nullopt}}, {">- First line", "- Second line", "- Third line"}},
        {"stamped again", {Stamp{10.15}, Stamp{12.65}, TakeBack{12.5}, Stamp{13.15}}, {"10 First line", "13 Second line", ">- Third line"}},
        {"a gap before the selected line", {Stamp{10.15}, Gap{12.15}, Stamp{14.15}},
         {"10 First line", "12 ", "14 Second line", ">- Third line"}},
        {"a gap taken back goes", {Stamp{10.15}, Gap{12.15}, TakeBack{12}}, {"10 First line", ">- Second line", "- Third line"}},
        {"a gap after the last line", {Stamp{1.15}, Stamp{2.15}, Stamp{3.15}, Gap{5.15}},
         {"1 First line", "2 Second line", "3 Third line", "5 ", ">"}},
        {"a line clicked and stamped", {Select{2}, Stamp{20.15}}, {"- First line", "- Second line", "20 Third line", ">"}},
        {"a stamp untimes the later lines timed before it",
         {Select{2}, Stamp{12.15}, Select{0}, Stamp{10.15}, Stamp{14.15}},
         {"10 First line", "14 Second line", ">- Third line"}},
        {"taking it back times them again",
         {Select{2}, Stamp{12.15}, Select{0}, Stamp{10.15}, Stamp{14.15}, TakeBack{14}},
         {"10 First line", ">- Second line", "12 Third line"}},
        {"a nudge", {Stamp{10.15}, Select{0}, Nudge{0.1, true}}, {">10.1 First line", "- Second line", "- Third line"}},
        {"a nudge back", {Stamp{10.15}, Select{0}, Nudge{-0.1, true}, Nudge{-0.1, true}}, {">9.8 First line", "- Second line", "- Third line"}},
        {"a nudge stops at the line below", {Stamp{10.15}, Stamp{10.25}, Select{0}, Nudge{0.1, true}, Nudge{0.1, false}},
         {">10.1 First line", "10.1 Second line", "- Third line"}},
        {"an untimed line does not move", {Nudge{0.1, false}}, {">- First line", "- Second line", "- Third line"}},
    };
    for (const Case& c : cases) {
        TapSync sheet = TapSync::fromPlain(QString::fromUtf8(song));
        for (const Step& step : c.steps) {
            if (const auto* s = std::get_if<Stamp>(&step)) {
                sheet.stamp(s->at, reaction);
            } else if (const auto* g = std::get_if<Gap>(&step)) {
                sheet.markGap(g->at, reaction);
            } else if (const auto* t = std::get_if<TakeBack>(&step)) {
                const std::optional<double> taken = sheet.takeBack();
                ASSERT_EQ(taken.has_value(), t->stamp.has_value()) << c.name;
                if (taken) {
                    EXPECT_DOUBLE_EQ(*taken, *t->stamp) << c.name;
                }
            } else if (const auto* n = std::get_if<Nudge>(&step)) {
                EXPECT_EQ(sheet.nudge(n->by), n->moved) << c.name;
            } else if (const auto* s = std::get_if<Select>(&step)) {
                sheet.select(s->index);
            }
        }
        EXPECT_EQ(shown(sheet).join(u'|').toStdString(), c.lines.join(u'|').toStdString()) << c.name;
    }
}

TEST(TapSync, SyncedLinesAreTimedAgainWithTheirWordsAndTranslations)
{
    LyricLine worded = line(10, "Hello world", {{10, 0, 6}, {10.5, 6, 5}}, 11.5);
    worded.translation = QStringLiteral("Bonjour le monde");
    TapSync sheet = TapSync::fromLines({worded, line(20, ""), line(30, "Last")});
    EXPECT_EQ(shown(sheet), (QStringList{">10 Hello world", "20 ", "30 Last"})) << "a gap is a line too";
    EXPECT_EQ(sheet.lineAfter(15), 1) << "the next line to come";
    EXPECT_EQ(sheet.lineAfter(40), 3);

    sheet.stamp(12.15, reaction);
    const LyricLine moved = sheet.timedLines().value(0);
    EXPECT_EQ(moved.start, 12);
    EXPECT_EQ(moved.words, (QList<LyricWord>{{12, 0, 6}, {12.5, 6, 5}})) << "the words move with their line";
    EXPECT_EQ(moved.end, 13.5);
    EXPECT_EQ(moved.translation, QStringLiteral("Bonjour le monde"));
    EXPECT_EQ(sheet.selected(), 1);

    sheet.stamp(35.15, reaction);
    EXPECT_EQ(shown(sheet), (QStringList{"12 Hello world", "35 ", ">- Last"})) << "the line timed before the stamp waits for its own";
    ASSERT_EQ(sheet.takeBack(), 35);
    EXPECT_EQ(shown(sheet), (QStringList{"12 Hello world", ">20 ", "30 Last"}));
}

TEST(TapSync, AnotherOffsetShiftsTheLinesAndTheStampsToTakeBack)
{
    TapSync sheet = TapSync::fromLines({line(10, "One", {{10, 0, 3}}), line(20, "Two")});
    sheet.stamp(12.15, reaction);
    sheet.shift(-0.5);
    EXPECT_EQ(shown(sheet), (QStringList{"11.5 One", ">19.5 Two"}));
    EXPECT_EQ(sheet.timedLines().value(0).words.value(0).start, 11.5);
    ASSERT_EQ(sheet.takeBack(), 11.5);
    EXPECT_EQ(shown(sheet), (QStringList{">9.5 One", "19.5 Two"}));
}

TEST(TapSync, PlayingFromALineStartsAMomentBeforeIt)
{
    TapSync sheet = TapSync::fromPlain(QString::fromUtf8(song));
    EXPECT_EQ(sheet.playFrom(3), 0) << "nothing timed: the song's start";
    sheet.stamp(10.15, reaction);
    EXPECT_EQ(sheet.playFrom(3), 7) << "the line to stamp has no time: before the one above";
    sheet.select(0);
    EXPECT_EQ(sheet.playFrom(3), 7);
    sheet.stamp(2.15, reaction);
    sheet.select(0);
    EXPECT_EQ(sheet.playFrom(3), 0) << "never before the song";
}

// Stamps at known positions give the LRC a user would write by hand.
TEST(TapSync, StampedLinesAreTheLrcTheyMake)
{
    TapSync sheet = TapSync::fromPlain(QStringLiteral("君の名は\nYour name\n\nThe end"));
    sheet.stamp(12.15, reaction);
    sheet.markGap(14.65, reaction);
    sheet.stamp(20.15, reaction);
    EXPECT_EQ(sheet.timedCount(), 3);
    EXPECT_EQ(LrcWriter::text(sheet.timedLines(), {QStringLiteral("Song"), QStringLiteral("Artist"), {}, 200}, 0).toStdString(),
              "[ti:Song]\n"
              "[ar:Artist]\n"
              "[length:03:20]\n"
              "[00:12.00]君の名は\n"
              "[00:14.50]\n"
              "[00:20.00]Your name\n");
    sheet.stamp(25.05, 0);
    EXPECT_EQ(LrcWriter::text(sheet.timedLines(), {}, 0).toStdString(),
              "[00:12.00]君の名は\n[00:14.50]\n[00:20.00]Your name\n[00:25.05]The end\n");
    // Two lines stamped at one moment are written apart, or the second would read as a translation.
    TapSync quick = TapSync::fromPlain(QStringLiteral("a\nb"));
    quick.stamp(5.15, reaction);
    quick.stamp(5.15, reaction);
    EXPECT_EQ(LrcWriter::text(quick.timedLines(), {}, 0).toStdString(), "[00:05.00]a\n[00:05.01]b\n");
}
