/*
 * Checks how overlay settings resolve into the look that lyrics are drawn with. Each case changes
 * fresh settings through one function and a default look through another, so it states only what
 * differs from the defaults. LyricLook::of must then turn the settings into exactly that look.
 * Plain tests cover the default faces, how far edges reach beyond the glyphs, and the fill of the
 * solid panel.
 */
#include "LyricLook.h"

#include <OverlaySettings.h>
#include <SettingsStore.h>

#include <cctype>
#include <functional>

#include <gtest/gtest.h>

// Googletest finds this through the namespace of LyricLook, so it stands outside the anonymous
// namespace below.
void PrintTo(const LyricLook& l, std::ostream* os)
{
    *os << l.face.family.toStdString() << ' ' << l.face.weight << '/' << l.quietFace.weight << " sung " << l.sung.name().toStdString()
        << " unsung " << l.unsung.name().toStdString() << " next " << l.next.name().toStdString() << " outline " << l.outline << ' '
        << l.outlineColor.name().toStdString() << (l.shadow ? " shadow" : "");
}

namespace {

// Passed to LyricLook::of in every case, but it may show up only where a colour is set to
// fromAlbum.
const QColor accent(0x40, 0x90, 0xe0);

struct LookCase {
    const char* name;
    std::function<void(OverlaySettings&)> choose;
    std::function<void(LyricLook&)> expected; // changes to the look of the defaults
    friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

class LyricLookOf : public ::testing::TestWithParam<LookCase> {};

} // namespace

TEST_P(LyricLookOf, ResolvesTheSettings)
{
    const LookCase& c = GetParam();
    // A new store for each case keeps choices from leaking into the next. The settings are built
    // on it, so it is declared first and destroyed last.
    MemorySettingsStore store;
    OverlaySettings settings(store);
    c.choose(settings);
    LyricLook expected;
    c.expected(expected);
    EXPECT_EQ(LyricLook::of(settings, accent), expected);
}

// An empty second function claims that the choice leaves the look as it was: a family that isn't
// installed gives the default face, and a solid panel adds no shadow.
INSTANTIATE_TEST_SUITE_P(
    Settings, LyricLookOf,
    ::testing::Values(
        // The defaults draw as the panel always has: the overlay's medium and regular faces, white.
        LookCase{"defaults", [](OverlaySettings&) {}, [](LyricLook&) {}},
        LookCase{"colours",
                 [](OverlaySettings& s) {
                     s.setSungColor(QStringLiteral("#ff3000"));
                     s.setUnsungColor(OverlaySettings::fromAlbum);
                     s.setNextLineColor(QStringLiteral("#40ff40"));
                 },
                 [](LyricLook& l) {
                     l.sung = QColor(0xff, 0x30, 0x00);
                     l.unsung = accent;
                     l.next = QColor(0x40, 0xff, 0x40);
                 }},
        LookCase{"bold, and the quiet lines semibold", [](OverlaySettings& s) { s.setFontWeight(FontWeight::bold); },
                 [](LyricLook& l) {
                     // The quiet face is a step lighter than the main one: 700 gives 600. At light
                     // there is no step left, so both are 300.
                     l.face.weight = 700;
                     l.quietFace.weight = 600;
                 }},
        LookCase{"light: the quiet lines no lighter", [](OverlaySettings& s) { s.setFontWeight(FontWeight::light); },
                 [](LyricLook& l) {
                     l.face.weight = 300;
                     l.quietFace.weight = 300;
                 }},
        LookCase{"a family not installed", [](OverlaySettings& s) { s.setFontFamily(QStringLiteral("No Such Family 77")); },
                 [](LyricLook&) {}},
        LookCase{"an outline in its colour",
                 [](OverlaySettings& s) {
                     s.setOutlineWidth(2.5);
                     s.setOutlineColor(QStringLiteral("#102030"));
                 },
                 [](LyricLook& l) {
                     l.outline = 2.5;
                     l.outlineColor = QColor(0x10, 0x20, 0x30);
                 }},
        LookCase{"a shadow", [](OverlaySettings& s) { s.setShadow(true); }, [](LyricLook& l) { l.shadow = true; }},
        // With no panel behind them the lyrics need an edge to read over any wallpaper.
        LookCase{"no panel and no edge: a shadow", [](OverlaySettings& s) { s.setStyle(FloaterStyle::none); },
                 [](LyricLook& l) { l.shadow = true; }},
        LookCase{"no panel with an outline: the outline alone",
                 [](OverlaySettings& s) {
                     // Without a panel a shadow is added only when no other edge is chosen. The
                     // outline counts as one, so the shadow stays off here.
                     s.setStyle(FloaterStyle::none);
                     s.setOutlineWidth(2);
                 },
                 [](LyricLook& l) { l.outline = 2; }},
        LookCase{"solid: no edge added", [](OverlaySettings& s) { s.setStyle(FloaterStyle::solid); }, [](LyricLook&) {}}),
    [](const ::testing::TestParamInfo<LookCase>& info) {
        // Googletest allows only letters, digits and underscores in these names, so "a shadow"
        // becomes "a_shadow". Names must also stay unique after that, so two cases can't differ in
        // punctuation alone.
        std::string name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (const char ch : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(LyricLook, TheDefaultsAreTheOverlaysOwnFaces)
{
    const LyricLook look;
    EXPECT_EQ(look.face, OverlayFont::mediumFace());
    EXPECT_EQ(look.quietFace, OverlayFont::regularFace());
    // With neither outline nor shadow, no room is needed around the glyphs.
    EXPECT_EQ(look.reach(24), 0);
}

TEST(LyricLook, TheOutlineAndShadowReachBeyondTheGlyphs)
{
    LyricLook look;
    look.outline = 2.5;
    EXPECT_EQ(look.reach(24), 3); // whole points
    look.shadow = true;
    // Only a lower bound: the outline may add to the reach of the shadow. The measure key must
    // also tell a look with edges from one without.
    EXPECT_GE(look.reach(24), ShadowShape::at(24).reach());
    EXPECT_NE(look.measureKey(), LyricLook().measureKey());
}

TEST(LookRules, TheSolidPanelIsItsColourAtItsOpacity)
{
    const QColor fill = LookRules::solidFill(QStringLiteral("#102030"), 40);
    // rgb() leaves the alpha out, so colour and opacity are checked apart. The opacity is a
    // percentage: 40 gives an alpha of 0.4.
    EXPECT_EQ(fill.rgb(), QColor(0x10, 0x20, 0x30).rgb());
    EXPECT_NEAR(fill.alphaF(), 0.4, 0.01);
    EXPECT_EQ(LookRules::solidFill(QStringLiteral("#102030"), 0).alpha(), 0);
    EXPECT_EQ(LookRules::solidFill(QStringLiteral("#102030"), 100).alpha(), 255);
}
