/*
 * Checks, pair by pair, how the chosen second line and the romanization mode combine: which line
 * shownSecondLine picks, and whether romanizes reports that romanized text is drawn.
 */
#include "ShownSecondLine.h"

#include <gtest/gtest.h>

TEST(ShownSecondLine, RomanizationBelowEachLineStandsForTheSecondLinesRomanization)
{
    using enum SecondLine;
    struct Case {
        SecondLine chosen;
        RomanizationMode romanization;
        // The two results are checked apart because neither follows from the other: translation
        // with instead keeps the translation as second line and still romanizes.
        SecondLine shown;
        bool romanized;
    };
    for (const Case& c : {
             Case{nextLine, RomanizationMode::off, nextLine, false},
             Case{nextLine, RomanizationMode::belowEachLine, romanization, true}, // as before the Second Line
             Case{nextLine, RomanizationMode::instead, nextLine, true},
             Case{romanization, RomanizationMode::off, romanization, true},
             Case{romanization, RomanizationMode::belowEachLine, romanization, true},
             Case{romanization, RomanizationMode::instead, nextLine, true}, // the lines are romanized already
             Case{translation, RomanizationMode::off, translation, false},
             Case{translation, RomanizationMode::belowEachLine, translation, false},
             Case{translation, RomanizationMode::instead, translation, true},
         }) {
        // The two numbers name the failing pair, since the cases all fail on the same source line.
        EXPECT_EQ(shownSecondLine(c.chosen, c.romanization), c.shown) << int(c.chosen) << " " << int(c.romanization);
        EXPECT_EQ(romanizes(c.chosen, c.romanization), c.romanized) << int(c.chosen) << " " << int(c.romanization);
    }
}
