/*
 * Checks how panel origins are remembered for each screen layout. A layout's key is built from its
 * screens' names and rectangles. remembered() returns a list with that key's entry in front, which
 * the caller has to carry into the next call, and originFor() looks a key up in such a list.
 */
#include "PanelPrinters.h"
#include "ScreenLayouts.h"

#include <gtest/gtest.h>

namespace {

const QString docked = QStringLiteral("DP-1 1920,0 2560x1440; eDP-1 0,0 1920x1080");
const QString undocked = QStringLiteral("eDP-1 0,0 1920x1080");

} // namespace

TEST(ScreenLayouts, NameEveryScreenInNameOrder)
{
    // The screens go in with eDP-1 first, but capitals sort before small letters, so the key
    // starts with DP-1.
    EXPECT_EQ(ScreenLayouts::layoutKey({{"eDP-1", QRect(0, 0, 1920, 1080)}, {"DP-1", QRect(1920, 0, 2560, 1440)}}), docked);
    EXPECT_EQ(ScreenLayouts::layoutKey({{"eDP-1", QRect(0, 0, 1920, 1080)}}), undocked);
    EXPECT_NE(ScreenLayouts::layoutKey({{"eDP-1", QRect(0, 0, 1280, 800)}}), undocked) << "another resolution is another layout";
}

TEST(ScreenLayouts, RememberEachLayoutsOriginMostRecentFirst)
{
    QStringList entries = ScreenLayouts::remembered({}, docked, {2500, 1200});
    entries = ScreenLayouts::remembered(entries, undocked, {660, 918});
    EXPECT_EQ(ScreenLayouts::originFor(entries, docked), QPoint(2500, 1200));
    EXPECT_EQ(ScreenLayouts::originFor(entries, undocked), QPoint(660, 918));
    EXPECT_EQ(ScreenLayouts::originFor(entries, QStringLiteral("HDMI-1 0,0 3840x2160")), std::nullopt);

    // Moving the panel again replaces the layout's entry and brings it to the front.
    entries = ScreenLayouts::remembered(entries, docked, {100, -20});
    EXPECT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries.first().startsWith(docked));
    EXPECT_EQ(ScreenLayouts::originFor(entries, docked), QPoint(100, -20));
}

TEST(ScreenLayouts, KeepOnlyTheMostRecentLayouts)
{
    QStringList entries;
    for (int i = 0; i < 8; ++i)
        entries = ScreenLayouts::remembered(entries, QStringLiteral("S %1,0 800x600").arg(i), {i, i});
    // Eight layouts overflow the list and the oldest fall out. The check on S 2 below holds only
    // while at most five are kept.
    EXPECT_EQ(entries.size(), ScreenLayouts::keptLayouts);
    EXPECT_EQ(ScreenLayouts::originFor(entries, QStringLiteral("S 7,0 800x600")), QPoint(7, 7));
    EXPECT_EQ(ScreenLayouts::originFor(entries, QStringLiteral("S 2,0 800x600")), std::nullopt);
}

TEST(ScreenLayouts, SkipEntriesThatDoNotRead)
{
    const QStringList entries{QStringLiteral("garbage"), QStringLiteral(" => {1, 2}"), undocked + QStringLiteral(" => 5, 6"),
                              undocked + QStringLiteral(" => {30, 40}")};
    // The third entry has the right key but lacks the braces, so the search goes on to the fourth
    // and does not settle for zeros.
    EXPECT_EQ(ScreenLayouts::originFor(entries, undocked), QPoint(30, 40));
}
