/*
 * Checks how the text scale follows from the size setting, the panel's layout and size, and the
 * widest lyric line. The parameterised rows all feed one comparison, so a new case needs a row and
 * no code. The last test covers the step before, turning lyrics and a track into that widest
 * width, which goes through a shared cache of measurements.
 */
#include "LineMeasure.h"
#include "TextScale.h"
#include "ViewPrinters.h"

#include <gtest/gtest.h>

namespace {

using L = FloaterLayout;

struct ScaleCase {
    const char* name;
    TextSize size;
    FloaterLayout layout;
    QSizeF panel;
    double widest;
    double scale;
    // gtest finds this through the argument's type and prints the case's name in a failure instead
    // of its raw bytes.
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class TextScale : public ::testing::TestWithParam<ScaleCase> {};

// Sets the text alone; the other fields stay zero or empty.
LyricLine line(const char* text) { return {0, 0, {}, QString::fromUtf8(text), {}}; }

} // namespace

TEST_P(TextScale, FollowsTheSettingAndPanel)
{
    const ScaleCase& c = GetParam();
    EXPECT_DOUBLE_EQ(textScale(c.size, c.layout, c.panel, c.widest), c.scale);
}

// A fixed size must ignore the panel and the widest line: large stays 1.25 for a widest of 8 as
// for 5000.
INSTANTIATE_TEST_SUITE_P(
    FixedSizes, TextScale,
    ::testing::Values(ScaleCase{"small", TextSize::small, L::bar, {600, 92}, 420, 0.85},
                      ScaleCase{"large on a card", TextSize::large, L::card, {2000, 1400}, 8, 1.25},
                      ScaleCase{"large on a compact bar", TextSize::large, L::compact, {260, 36}, 5000, 1.25}));

INSTANTIATE_TEST_SUITE_P(
    Card, TextScale,
    ::testing::Values(ScaleCase{"300x200 clamps up to 0.8", TextSize::window, L::card, {300, 200}, 420, 0.8},
                      ScaleCase{"500x400 by the width", TextSize::window, L::card, {500, 400}, 420, 500.0 / 420},
                      ScaleCase{"600x360 by the height", TextSize::window, L::card, {600, 360}, 9000, 360.0 / 300},
                      ScaleCase{"2000x1400 clamps down to 1.6", TextSize::window, L::card, {2000, 1400}, 420, 1.6}));

// Bar: reserved = p + thumb + gap + textInset; the scale is the smaller of (H − 2p) / 54 and
// (W − reserved) / widest, within 0.6 … 2.6. Compact divides the height by 30 instead.
INSTANTIATE_TEST_SUITE_P(
    BarAndCompact, TextScale,
    ::testing::Values(ScaleCase{"bar 600x92, loading: the height decides", TextSize::window, L::bar, {600, 92}, 420, 1.0},
                      ScaleCase{"bar 800x200, loading: the width decides", TextSize::window, L::bar, {800, 200}, 420, 580.0 / 420},
                      ScaleCase{"bar 800x200, a measured line", TextSize::window, L::bar, {800, 200}, 700, 580.0 / 700},
                      ScaleCase{"bar 600x92, a very long line clamps to 0.6", TextSize::window, L::bar, {600, 92}, 2000, 0.6},
                      ScaleCase{"bar 2000x400 clamps to 2.6", TextSize::window, L::bar, {2000, 400}, 420, 2.6},
                      ScaleCase{"compact 600x77 keeps the thumbnail", TextSize::window, L::compact, {600, 77}, 420, 502.0 / 420},
                      ScaleCase{"compact 600x77, short lines: the height", TextSize::window, L::compact, {600, 77}, 8, 55.0 / 30},
                      ScaleCase{"compact 300x77 reserves twice the inset", TextSize::window, L::compact, {300, 77}, 420, 258.0 / 420}));

TEST(TextScale, MediumIsOneWhateverThePanel)
{
    for (const QSizeF panel : {QSizeF(260, 36), QSizeF(600, 92), QSizeF(300, 200), QSizeF(2000, 1400)}) {
        for (const double widest : {1.0, 420.0, 5000.0})
            EXPECT_EQ(textScale(TextSize::medium, floaterLayoutFor(panel), panel, widest), 1.0);
    }
}

TEST(WidestForScale, MeasuresOnlySyncedLyricsOfAKnownTrack)
{
    // The entry count below holds only if no earlier test left widths in the cache.
    LineMeasure::clearForTests();
    const TrackInfo track{QStringLiteral("spotify:track:1"), QStringLiteral("Song"), {}, {}, 200, {}};
    const LyricsState synced = LyricsState::synced({line("A line to sing along with")}, false);
    // Without synced lines or a known track the width falls back to 420.
    EXPECT_EQ(widestForScale(LyricsState::loading(), track), 420);
    EXPECT_EQ(widestForScale(LyricsState::plain(), track), 420);
    EXPECT_EQ(widestForScale(synced, std::nullopt), 420);
    EXPECT_EQ(widestForScale(synced, track), LineMeasure::widest(synced.lines, track.id, 24));
    // Both calls above share one entry; another font size or key would have left two.
    EXPECT_EQ(LineMeasure::cachedEntries(), 1) << "measured at 24 under the track id";
    // Empty lines give 8 and not 0, which keeps a division by the widest width finite. This runs
    // after the count because it uses another track.
    EXPECT_EQ(widestForScale(LyricsState::synced({line(""), line("")}, false), TrackInfo{QStringLiteral("spotify:track:2")}), 8);
}
