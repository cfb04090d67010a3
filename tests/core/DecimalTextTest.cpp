/*
 * Pins decimalText to the rounding and signs of C's printf, through a table of values, decimal
 * counts and expected texts.
 */
#include "DecimalText.h"

#include <gtest/gtest.h>

#include <limits>

TEST(DecimalText, ReadsAsTheCLibraryWritesIt)
{
    struct Case {
        double value;
        int decimals;
        bool sign;
        const char* text;
    };
    // Exact halves go to the even digit: 0.5 gives 0, 1.5 and 2.5 both give 2, and 0.125 gives
    // 0.12. A minus sign survives rounding to zero.
    for (const Case& c : {Case{0.5, 0, false, "0"}, Case{1.5, 0, false, "2"}, Case{2.5, 0, false, "2"},
                          Case{600.5, 0, false, "600"}, Case{0.125, 2, false, "0.12"}, Case{0.375, 2, false, "0.38"},
                          Case{-0.04, 1, false, "-0.0"}, Case{-1, 1, false, "-1.0"}, Case{999, 2, false, "999.00"},
                          Case{0.25, 2, true, "+0.25"}, Case{-0.75, 2, true, "-0.75"}, Case{0, 2, true, "+0.00"},
                          Case{-0.0, 2, true, "-0.00"}, Case{1234.5678, 3, false, "1234.568"},
                          Case{std::numeric_limits<double>::max(), 0, false, nullptr}}) {
        const QString text = decimalText(c.value, c.decimals, c.sign);
        if (c.text) {
            EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.value;
        } else {
            EXPECT_EQ(text.size(), 309) << "every integer digit of the largest double";
        }
    }
}
