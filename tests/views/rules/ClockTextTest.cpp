/*
 * Checks that times are rounded to whole seconds before minutes are split off, so 59.5 gives 1:00.
 */
#include "ClockText.h"
#include "ViewPrinters.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ClockText, RoundsHalvesAwayFromZeroAndNeverWrapsIntoHours)
{
    // 3725.4 rounds to 3725 = 62 · 60 + 5; negative, NaN and infinite input reads 0:00.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "0:00"},       {0.49, "0:00"},    {0.5, "0:01"},  {59.49, "0:59"},   {59.5, "1:00"},
                 {187, "3:07"},     {3725.4, "62:05"}, {-3, "0:00"},   {-0.5, "0:00"},    {36000, "600:00"},
                 {std::numeric_limits<double>::quiet_NaN(), "0:00"}, {std::numeric_limits<double>::infinity(), "0:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(clockText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}
