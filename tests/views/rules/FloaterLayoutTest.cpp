/*
 * Pins the choice of layout from the panel size, and the metrics each layout derives from panel
 * and scale. The two are tested apart: metrics cases name their layout themselves, so they may
 * pair it with a panel for which the layout choice would give another. The last tests hold the
 * default metrics and the property names through which QML reads them.
 */
#include "FloaterLayout.h"
#include "Metrics.h"
#include "ViewPrinters.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

namespace {

using L = FloaterLayout;

struct LayoutCase {
    QSizeF panel;
    FloaterLayout layout;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.panel.width() << "x" << c.panel.height(); }
};

class LayoutChoice : public ::testing::TestWithParam<LayoutCase> {};

// Metrics come from rounded products of the panel size, so the expected values are exact up to the
// last bit of products such as 13 · 1.6.
void expectMetrics(const Metrics& actual, const Metrics& expected)
{
    // The tolerance is absolute and far below any step in the tables, so it absorbs floating-point
    // noise but not a wrong rounding.
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    EXPECT_TRUE(near(actual.p, expected.p) && near(actual.thumb, expected.thumb) && near(actual.thumbRadius, expected.thumbRadius)
                && near(actual.outer, expected.outer) && near(actual.gap, expected.gap) && near(actual.control, expected.control)
                && near(actual.textInset, expected.textInset))
        << ::testing::PrintToString(actual) << " is not " << ::testing::PrintToString(expected);
}

struct MetricsCase {
    const char* name;
    FloaterLayout layout;
    QSizeF panel;
    double s;
    Metrics metrics; // p, thumb, thumbRadius, outer, gap, control, textInset
    friend void PrintTo(const MetricsCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutMetrics : public ::testing::TestWithParam<MetricsCase> {};

} // namespace

TEST_P(LayoutChoice, FollowsThePanelSize)
{
    EXPECT_EQ(floaterLayoutFor(GetParam().panel), GetParam().layout);
}

// Height decides first: below 78 the panel is compact. From there a card needs a height of at
// least 190 and a ratio of width to height below 3.4, so 678 × 200 (3.39) is a card and 680 × 200
// (exactly 3.4) a bar.
INSTANTIATE_TEST_SUITE_P(Panels, LayoutChoice,
                         ::testing::Values(LayoutCase{{600, 92}, L::bar}, LayoutCase{{600, 77}, L::compact},
                                           LayoutCase{{600, 78}, L::bar},
                                           LayoutCase{{300, 200}, L::card},  // ratio 1.5
                                           LayoutCase{{800, 200}, L::bar},   // ratio 4.0
                                           LayoutCase{{300, 189}, L::bar},   // just too low for a card
                                           LayoutCase{{300, 190}, L::card},  // just high enough
                                           LayoutCase{{678, 200}, L::card},  // ratio 3.39
                                           LayoutCase{{680, 200}, L::bar},   // ratio 3.4
                                           LayoutCase{{260, 36}, L::compact}, LayoutCase{{2000, 1400}, L::card}));

// Runs both tables below. For a bar 150 wide with padding 19, u = floor((120 − 4 − 19) / 4.43) =
// floor(21.9) = 21. The bar of 600 × 78 at 1.25 has room for more, but its control stops at 38,
// the thumbnail of 46 less 8, which is under the 42.5 of 34 · 1.25.
TEST_P(LayoutMetrics, FollowTheLayoutAndPanel)
{
    const MetricsCase& c = GetParam();
    expectMetrics(Metrics::of(c.layout, c.panel, c.s), c.metrics);
}

// The values hang together: in a bar or compact panel the thumbnail is the height less twice the
// padding (92 − 2 · 19 = 54), and the outer radius is the thumbnail's radius plus the padding (12
// + 19 = 31). Changing one means changing the others.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutMetrics,
    ::testing::Values(MetricsCase{"bar 600x92", L::bar, {600, 92}, 1, {19, 54, 12, 31, 13, 34, 19}},
                      MetricsCase{"bar 800x200, padding at its maximum", L::bar, {800, 200}, 1, {28, 144, 33, 61, 20, 34, 28}},
                      MetricsCase{"bar 300x189", L::bar, {300, 189}, 1, {28, 133, 30, 58, 20, 34, 28}},
                      MetricsCase{"compact 600x77", L::compact, {600, 77}, 1, {11, 55, 27.5, 38.5, 11, 49, 21}},
                      MetricsCase{"compact 260x36, padding at its minimum", L::compact, {260, 36}, 1, {6, 24, 12, 18, 6, 18, 10}},
                      MetricsCase{"card 300x200", L::card, {300, 200}, 1, {22, 56, 13, 35, 14, 34, 22}},
                      MetricsCase{"card 2000x1400 at 1.6", L::card, {2000, 1400}, 1.6, {35, 90, 20.8, 55.8, 23, 54.4, 35}}));

// The control buttons follow u = floor((0.8·W − 4 − p) / 4.43) below the layout's cap, but not below 16.
INSTANTIATE_TEST_SUITE_P(
    ControlCap, LayoutMetrics,
    ::testing::Values(MetricsCase{"bar 150 wide: u 21", L::bar, {150, 92}, 1, {19, 54, 12, 31, 13, 21, 19}},
                      MetricsCase{"bar 120 wide: u 16", L::bar, {120, 92}, 1, {19, 54, 12, 31, 13, 16, 19}},
                      MetricsCase{"bar 100 wide: u 12, raised to 16", L::bar, {100, 92}, 1, {19, 54, 12, 31, 13, 16, 19}},
                      MetricsCase{"bar capped by 34s", L::bar, {600, 92}, 0.85, {19, 54, 12, 31, 13, 28.9, 19}},
                      MetricsCase{"bar capped by the thumbnail; padding ignores s", L::bar, {600, 78}, 1.25, {16, 46, 10, 26, 12, 38, 16}},
                      MetricsCase{"compact cap below 16", L::compact, {400, 30}, 1, {6, 18, 9, 15, 6, 12, 8}},
                      MetricsCase{"compact narrow: u 8, raised past the cap", L::compact, {60, 30}, 1, {6, 18, 9, 15, 6, 16, 8}},
                      MetricsCase{"card 200 wide: u 30", L::card, {200, 200}, 1, {22, 56, 13, 35, 14, 30, 22}}));

TEST(LayoutMetrics, DefaultsAreTheUnsetEnvironment)
{
    expectMetrics(Metrics{}, {13, 66, 15, 28, 12, 34, 13});
}

TEST(LayoutMetrics, QmlReadsEveryFieldByName)
{
    // Seven different values make a property bound to the wrong field show up in the joined text.
    const Metrics m{1, 2, 3, 4, 5, 6, 7};
    const QMetaObject& meta = Metrics::staticMetaObject;
    QStringList read;
    // Starting at propertyOffset leaves out inherited properties. The text below depends on the
    // order of declaration, so a new or moved property has to be entered there too.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        read << QStringLiteral("%1=%2").arg(QString::fromLatin1(meta.property(i).name())).arg(meta.property(i).readOnGadget(&m).toDouble());
    EXPECT_EQ(read.join(u' '), QStringLiteral("p=1 thumb=2 thumbRadius=3 outer=4 gap=5 control=6 textInset=7"));
}
