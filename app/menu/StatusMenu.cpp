/*
 * Builds the settings menu as a tree of plain entries from one State snapshot, and turns a picked
 * entry's stored value back into a setting. entries() lays out the top level and hands the
 * matching State fields to one builder per submenu; small helpers fill in the entry kinds. The
 * same arrays serve both directions: the builders write each case's PlayerSettings name into the
 * entry, and the picked functions search the array for that name. A pick therefore works only
 * while both sides use the same names.
 */
#include "StatusMenu.h"

#include "DecimalText.h"
#include "PlayerChoice.h"

#include <QCoreApplication>

#include <array>
#include <span>
#include <utility>

namespace StatusMenu {
namespace {

// The titles in the user's language, translated each time the menu is built.
struct Titles {
    // Gives these free functions a tr() in the "StatusMenu" context. The resize titles are marked
    // with the same context, and the two must stay equal for their translations to be found.
    Q_DECLARE_TR_FUNCTIONS(StatusMenu)
};

// The order here is the order in the submenu. A setting missing from its array is neither offered
// by the menu nor recognised when a value is read back, so a new enumerator belongs here as well
// as in title().
constexpr std::array textSizes{TextSize::window, TextSize::small, TextSize::medium, TextSize::large};
constexpr std::array styles{FloaterStyle::album, FloaterStyle::glass};
constexpr std::array romanizations{RomanizationMode::off, RomanizationMode::belowEachLine, RomanizationMode::instead};

QString title(TextSize size)
{
    // There is no default label, so a compiler that checks switches can point out an enumerator
    // without a title. A value outside the enumerators gets an empty title.
    switch (size) {
    case TextSize::window: return Titles::tr("Scale with Window");
    case TextSize::small: return Titles::tr("Small");
    case TextSize::medium: return Titles::tr("Medium");
    case TextSize::large: return Titles::tr("Large");
    }
    return {};
}

QString title(FloaterStyle style)
{
    switch (style) {
    case FloaterStyle::album: return Titles::tr("Album Colors");
    case FloaterStyle::glass: return Titles::tr("Frosted Glass");
    }
    return {};
}

QString title(RomanizationMode romanization)
{
    switch (romanization) {
    case RomanizationMode::off: return Titles::tr("Off");
    case RomanizationMode::belowEachLine: return Titles::tr("Below Each Line");
    case RomanizationMode::instead: return Titles::tr("Instead of the Lyrics");
    }
    return {};
}

// The panel's resize modes in the order it declares them, with their stored names.
// The titles are translated when the menu is built, in the language of that moment.
const std::array<std::pair<QString, const char*>, 4>& resizeModes()
{
    // The macro only marks each literal for translation and leaves the source text in the table,
    // so this static can be built once and still follow a later language change.
    static const std::array<std::pair<QString, const char*>, 4> modes{{
        {QStringLiteral("both"), QT_TRANSLATE_NOOP("StatusMenu", "Width & Height")},
        {QStringLiteral("width"), QT_TRANSLATE_NOOP("StatusMenu", "Width Only")},
        {QStringLiteral("height"), QT_TRANSLATE_NOOP("StatusMenu", "Height Only")},
        {QStringLiteral("locked"), QT_TRANSLATE_NOOP("StatusMenu", "Locked")},
    }};
    return modes;
}

MenuEntry item(QString title, MenuAction action)
{
    // Fields not named here keep MenuEntry's defaults: enabled, not checkable, no key hint and no
    // value.
    return MenuEntry{.title = std::move(title), .action = action};
}

MenuEntry toggle(QString title, MenuAction action, bool on)
{
    return MenuEntry{.title = std::move(title), .checkable = true, .checked = on, .action = action};
}

MenuEntry pick(QString title, MenuAction action, QString value, bool chosen)
{
    // The value travels with the entry and is what tells the choices of one submenu apart, since
    // they all share one action.
    return MenuEntry{.title = std::move(title), .checkable = true, .checked = chosen, .action = action, .value = std::move(value)};
}

MenuEntry submenu(QString title, std::vector<MenuEntry> children)
{
    // An entry counts as a submenu only through its children, so an empty list here would yield a
    // plain item with no action.
    return MenuEntry{.title = std::move(title), .children = std::move(children)};
}

MenuEntry disabled(QString title)
{
    return MenuEntry{.title = std::move(title), .enabled = false};
}

std::vector<MenuEntry> textSizeMenu(TextSize current)
{
    std::vector<MenuEntry> menu;
    for (const TextSize size : textSizes) {
        // The entry carries the stored name, not the translated title, so reading the pick back
        // does not depend on the language.
        menu.push_back(pick(title(size), MenuAction::pickTextSize, PlayerSettings::name(size), size == current));
        // Scaling with the window is the odd one out among the fixed sizes.
        if (size == TextSize::window)
            menu.push_back(MenuEntry::separator());
    }
    return menu;
}

std::vector<MenuEntry> resizeMenu(const QString& current)
{
    std::vector<MenuEntry> menu;
    // Modes are compared by stored name, so a current name that is not in the table leaves every
    // item unchecked.
    for (const auto& [name, modeTitle] : resizeModes())
        menu.push_back(pick(Titles::tr(modeTitle), MenuAction::pickResizeMode, name, name == current));
    return menu;
}

std::vector<MenuEntry> styleMenu(FloaterStyle current)
{
    std::vector<MenuEntry> menu;
    for (const FloaterStyle style : styles)
        menu.push_back(pick(title(style), MenuAction::pickStyle, PlayerSettings::name(style), style == current));
    return menu;
}

std::vector<MenuEntry> romanizationMenu(RomanizationMode current)
{
    std::vector<MenuEntry> menu;
    for (const RomanizationMode romanization : romanizations) {
        // Exactly the entry equal to the current mode is checked; the separator added after "Off"
        // carries no value and takes no part in the choice.
        menu.push_back(pick(title(romanization), MenuAction::pickRomanization, PlayerSettings::name(romanization),
                            romanization == current));
        // The ways to show it come after the way not to.
        if (romanization == RomanizationMode::off)
            menu.push_back(MenuEntry::separator());
    }
    return menu;
}

std::vector<MenuEntry> offsetMenu(double offset, const std::optional<double>& songOffset)
{
    // The order matters beyond looks: the three entries for the playing song must stay at the end,
    // because the loop below finds them by position.
    std::vector<MenuEntry> menu{
        item(Titles::tr("Show Lyrics Earlier (+0.25s)"), MenuAction::nudgeEarlier),
        // U+2212, a true minus sign, to match the plus above it.
        item(Titles::tr("Show Lyrics Later (−0.25s)"), MenuAction::nudgeLater),
        MenuEntry::separator(),
        item(offsetReadout(offset), MenuAction::resetOffset),
        MenuEntry::separator(),
        item(Titles::tr("This Song Earlier (+0.1s)"), MenuAction::nudgeSongEarlier),
        item(Titles::tr("This Song Later (−0.1s)"), MenuAction::nudgeSongLater),
        item(songOffsetReadout(songOffset.value_or(0)), MenuAction::resetSongOffset),
    };
    // Without a song offset these three stay listed but disabled, and the readout shows zero. An
    // offset of 0 that is present leaves them enabled.
    for (MenuEntry& entry : std::span(menu).last(3))
        entry.enabled = songOffset.has_value();
    return menu;
}

// Finds the case whose stored name equals the value exactly. For example, the value made from
// TextSize::small matches the second element of textSizes and gives TextSize::small back; an
// unknown name gives nothing.
template <typename Enum, std::size_t count>
std::optional<Enum> named(const std::array<Enum, count>& cases, const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    for (const Enum c : cases) {
        if (PlayerSettings::name(c) == *value)
            return c;
    }
    return std::nullopt;
}

} // namespace

std::vector<MenuEntry> playerMenu(const QString& player, const QList<AvailablePlayer>& players)
{
    std::vector<MenuEntry> menu;
    menu.push_back(pick(Titles::tr("Automatic"), MenuAction::pickPlayer, PlayerChoice::automatic, player.isEmpty()));
    // With no players listed, this separator would sit directly against the one before "Any
    // Player".
    if (!players.isEmpty())
        menu.push_back(MenuEntry::separator());
    for (const AvailablePlayer& p : players) {
        // A chosen player that is not open is listed all the same, so the choice shows.
        const QString title = p.running ? p.name : Titles::tr("%1 (not open)").arg(p.name);
        // A player that is not running is checked whatever `followed` says, which relies on such a
        // player being listed only because it was chosen. This check is worked out apart from the
        // one on "Automatic", so both can be on together.
        menu.push_back(pick(title, MenuAction::pickPlayer, p.choice, p.followed || !p.running));
    }
    menu.push_back(MenuEntry::separator());
    menu.push_back(pick(Titles::tr("Any Player"), MenuAction::pickPlayer, PlayerChoice::any, player == PlayerChoice::any));
    return menu;
}

std::vector<MenuEntry> entries(const State& state)
{
    std::vector<MenuEntry> menu;
    // The track line is present only while there is a track, so the positions of later entries
    // shift; find an entry by its action, not its index.
    if (state.track)
        menu.push_back(disabled(trackTitle(*state.track)));
    menu.push_back(submenu(Titles::tr("Player"), playerMenu(state.player, state.players)));
    menu.push_back(MenuEntry::separator());

    // Visibility is shown by the changing title instead of a check mark, while the action is the
    // same in both states.
    MenuEntry showHide = item(state.shown ? Titles::tr("Hide Lyrics") : Titles::tr("Show Lyrics"), MenuAction::toggleVisible);
    showHide.keyHint = toggleVisibleKeys;
    menu.push_back(std::move(showHide));

    menu.push_back(toggle(Titles::tr("Click-Through"), MenuAction::toggleClickThrough, state.clickThrough));
    menu.push_back(toggle(Titles::tr("Karaoke Sweep"), MenuAction::toggleKaraoke, state.karaoke));
    menu.push_back(toggle(Titles::tr("Beat Visualizer"), MenuAction::toggleBeats, state.beats));

    menu.push_back(submenu(Titles::tr("Text Size"), textSizeMenu(state.textSize)));
    menu.push_back(submenu(Titles::tr("Resize"), resizeMenu(state.resizeMode)));
    menu.push_back(submenu(Titles::tr("Style"), styleMenu(state.style)));
    menu.push_back(submenu(Titles::tr("Romanization"), romanizationMenu(state.romanization)));
    menu.push_back(submenu(Titles::tr("Sync Offset"), offsetMenu(state.offset, state.songOffset)));
    // Unavailable lyrics actions are disabled, not left out, so the entries below them do not
    // move.
    MenuEntry choose = item(Titles::tr("Choose Lyrics…"), MenuAction::chooseLyrics);
    choose.enabled = state.canChooseLyrics;
    menu.push_back(std::move(choose));
    MenuEntry save = item(Titles::tr("Save Lyrics as .lrc…"), MenuAction::saveLyrics);
    save.enabled = state.canSaveLyrics;
    menu.push_back(std::move(save));

    menu.push_back(item(Titles::tr("Move to Bottom Center"), MenuAction::resetPosition));
    menu.push_back(item(Titles::tr("Reset Size"), MenuAction::resetSize));
    menu.push_back(MenuEntry::separator());

    // Unlike the lyrics actions, this entry is left out entirely when it is not needed.
    if (state.needsPermission)
        menu.push_back(item(Titles::tr("Open Automation Settings…"), MenuAction::openAutomationSettings));
    menu.push_back(toggle(Titles::tr("Open at Login"), MenuAction::toggleLogin, state.openAtLogin));
    menu.push_back(MenuEntry::separator());

    // The version line is information only: it is disabled and has no action.
    menu.push_back(disabled(QStringLiteral("Tunewisp ") + state.versionText));
    MenuEntry quit = item(Titles::tr("Quit Tunewisp"), MenuAction::quit);
    quit.keyHint = quitKeys;
    menu.push_back(std::move(quit));
    return menu;
}

QString trackTitle(const TrackInfo& track)
{
    // The dash is added unconditionally, so an empty artist leaves it trailing after the name.
    return track.name + QStringLiteral(" — ") + track.artist;
}

QString offsetReadout(double offset)
{
    return Titles::tr("Reset (now %1s)").arg(decimalText(offset, 2, true));
}

QString songOffsetReadout(double offset)
{
    return Titles::tr("Reset This Song (now %1s)").arg(decimalText(offset, 2, true));
}

std::optional<TextSize> pickedTextSize(const std::optional<QString>& value)
{
    // Searching the array that built the submenu means each value it wrote can be read back.
    return named(textSizes, value);
}

std::optional<FloaterStyle> pickedStyle(const std::optional<QString>& value)
{
    return named(styles, value);
}

std::optional<RomanizationMode> pickedRomanization(const std::optional<QString>& value)
{
    return named(romanizations, value);
}

} // namespace StatusMenu
