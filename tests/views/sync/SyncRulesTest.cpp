/*
 * Checks the texts of the sync window: the start time and words of a row, the status, the note
 * about seeking and the reaction time. The rules are called directly with values filled in by
 * hand, so no window or player is involved.
 */
#include "SyncRules.h"

#include <gtest/gtest.h>

// Times are rounded to hundredths before they are split, so 59.999 becomes 1:00.00 and not
// 0:60.00. Minutes run on past an hour: 3725.4 s is 62 × 60 + 5.4, shown as 62:05.40. A negative
// start shows as zero, and a line without a stamp shows a dash whatever its start holds.
TEST(SyncRules, RowsShowWhereEachLineStarts)
{
    struct Case {
        double start;
        bool timed;
        const char* text;
        const char* startText;
        const char* rowText;
    };
    for (const Case& c : {Case{12.345, true, "Hello", "0:12.35", "Hello"}, Case{0, true, "", "0:00.00", "♪"},
                          Case{3725.4, true, "Long", "62:05.40", "Long"}, Case{59.999, true, "Round", "1:00.00", "Round"},
                          Case{-1, true, "Early", "0:00.00", "Early"}, Case{30, false, "Not yet", "–", "Not yet"}}) {
        TapSync::Line line;
        line.line.start = c.start;
        line.line.text = QString::fromUtf8(c.text);
        line.timed = c.timed;
        EXPECT_EQ(SyncRules::startText(line), QString::fromUtf8(c.startText)) << c.start;
        EXPECT_EQ(SyncRules::rowText(line), QString::fromUtf8(c.rowText));
    }
}

TEST(SyncRules, TheStatusSaysHowFarItIsAndThatStampsAreKeptWhenAnotherSongPlays)
{
    using Status = SyncRules::Status;
    // Fields a case leaves out keep their defaults, which is why the first three count as being on
    // their song. Without the name of a playing song, the text says only that the synced song is
    // not playing. A saved file's name is put in front of the usual text.
    struct Case {
        Status status;
        const char* text;
    };
    for (const Case& c : {
             Case{{.song = "Shine", .timed = 3, .lines = 12}, "Press Space as each line begins: 3 of 12 lines have their time."},
             Case{{.song = "Shine", .timed = 12, .lines = 12, .finished = true},
                  "Every line has its time: save them, or take stamps back with Backspace."},
             Case{{.song = "Shine", .timed = 12, .lines = 12, .finished = true, .savedAs = "Shine.lrc"},
                  "Saved as Shine.lrc. Every line has its time: save them, or take stamps back with Backspace."},
             Case{{.song = "Shine", .onItsSong = false, .playing = "Patience", .timed = 3, .lines = 12},
                  "“Patience” is playing now. Your stamps for “Shine” are kept: play it again to go on, or save them."},
             Case{{.song = "Shine", .onItsSong = false, .timed = 3, .lines = 12},
                  "“Shine” is not playing. Your stamps are kept: play it again to go on, or save them."},
         }) {
        EXPECT_EQ(SyncRules::statusText(c.status).toStdString(), c.text);
    }
    EXPECT_EQ(SyncRules::seekNote(true), QString());
    // Only the presence of a note is checked here, so its wording can change freely.
    EXPECT_FALSE(SyncRules::seekNote(false).isEmpty());
    EXPECT_EQ(SyncRules::reactionText(0.15), QStringLiteral("Reaction time: 0.15 s"));
}
