/*
 * Checks the self-test's script and its log lines. Calling step with rising numbers changes one
 * setting at a time, returns the line to log and leaves the new value in the settings store.
 */
#include "SelfTest.h"

#include "OverlaySettings.h"

#include <gtest/gtest.h>

#include <limits>

TEST(SelfTest, EightStepsVisitEverySettingTwiceAndStoreWhatTheyLeave)
{
    MemorySettingsStore defaults;
    OverlaySettings settings(defaults);

    // Settings take turns in fours, so step 5 is textSize again. Text size has four values and is
    // back at window only at step 13, which is why the list runs to fourteen.
    const char* const expected[] = {
        "SELFTEST style=glass\n",  "SELFTEST textSize=small\n",  "SELFTEST karaoke=false\n", "SELFTEST beats=false\n",
        "SELFTEST style=album\n",  "SELFTEST textSize=medium\n", "SELFTEST karaoke=true\n",  "SELFTEST beats=true\n",
        "SELFTEST style=glass\n",  "SELFTEST textSize=large\n",  "SELFTEST karaoke=false\n", "SELFTEST beats=false\n",
        "SELFTEST style=album\n",  "SELFTEST textSize=window\n",
    };
    int s = 0;
    for (const char* line : expected) {
        EXPECT_EQ(SelfTest::step(settings, s), QLatin1String(line)) << "step " << s;
        ++s;
    }
    // The store holds the last change of each: style from step 12, textSize from 13, karaoke from
    // 10 and beats from 11.
    EXPECT_EQ(defaults.value(QStringLiteral("style")), QVariant(QStringLiteral("album")));
    EXPECT_EQ(defaults.value(QStringLiteral("textSize")), QVariant(QStringLiteral("window")));
    EXPECT_EQ(defaults.value(QStringLiteral("karaoke")), QVariant(false));
    EXPECT_EQ(defaults.value(QStringLiteral("beats")), QVariant(false));
}

TEST(SelfTest, ProbeLines)
{
    struct Case {
        double age;
        const char* line;
    };
    // 1.005 prints as 1.00 because the nearest double lies just below it.
    for (const Case& c : {Case{0.016, "SELFTEST in-menu probeAge=0.02s\n"}, Case{0, "SELFTEST in-menu probeAge=0.00s\n"},
                          Case{1.005, "SELFTEST in-menu probeAge=1.00s\n"}, Case{12.5, "SELFTEST in-menu probeAge=12.50s\n"}})
        EXPECT_EQ(SelfTest::probeAgeLine(c.age), QLatin1String(c.line)) << c.age;
    EXPECT_EQ(SelfTest::probeStartLine(), QStringLiteral("SELFTEST menu-open start\n"));
    EXPECT_EQ(SelfTest::probeEndLine(), QStringLiteral("SELFTEST menu-open end\n"));
}
