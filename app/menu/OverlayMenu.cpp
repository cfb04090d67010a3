/*
 * Arranges the shared actions into one QMenu and its submenus, without owning them or holding
 * state. Everything is added once and then kept current by the actions, except the player list:
 * opening the menu makes refresh() replace those actions, and opening the submenu puts the new
 * ones in.
 */
#include "OverlayMenu.h"

#include "OverlayActions.h"
#include "SettingsTable.h"

#include <QMenu>

namespace {

QMenu* submenu(QMenu& menu, SettingKey key)
{
    return menu.addMenu(SettingsTable::title(key).replace(u'&', QStringLiteral("&&")));
}

void fillPlayers(QMenu& menu, const QList<QAction*>& players)
{
    // Deletes the old separators, which the menu owns; the player actions belong to their group
    // and are merely removed.
    menu.clear();
    // Four items get separators before the second and the fourth. Two items get just one between
    // them, as the first test needs more than two; a single item gets none.
    for (qsizetype i = 0; i < players.size(); ++i) {
        // Automatic first and Any Player last, each apart from the players on the bus.
        if ((i == 1 && players.size() > 2) || (i == players.size() - 1 && i > 0))
            menu.addSeparator();
        menu.addAction(players[i]);
    }
}

} // namespace

void buildOverlayMenu(QMenu& menu, OverlayActions& actions)
{
    using enum OverlayActions::Command;
    QObject::connect(&menu, &QMenu::aboutToShow, &actions, &OverlayActions::refresh);

    menu.addAction(&actions.command(track));
    QMenu* players = submenu(menu, SettingKey::player);
    // Filled on opening, which comes after the parent menu's refresh(), so the list never holds
    // deleted actions. `actions` is captured by reference and must outlive the menu.
    QObject::connect(players, &QMenu::aboutToShow, players, [players, &actions] { fillPlayers(*players, actions.players()); });
    menu.addSeparator();
    menu.addAction(&actions.command(toggleVisible));

    for (const SettingsTable::Setting& setting : SettingsTable::all()) {
        if (!setting.inMenu)
            continue;
        if (!SettingsTable::isChoice(setting.key)) {
            menu.addAction(&actions.toggle(setting.key));
            continue;
        }
        QMenu* choices = submenu(menu, setting.key);
        const QList<QAction*> cases = actions.choices(setting.key);
        for (qsizetype i = 0; i < cases.size(); ++i) {
            choices->addAction(cases[i]);
            // `separatorAfter` is a zero-based index: 0 puts the line below the first case, and an
            // index that matches no case adds none.
            if (i == setting.separatorAfter)
                choices->addSeparator();
        }
    }

    QMenu* offsets = submenu(menu, SettingKey::syncOffset);
    offsets->addAction(&actions.command(nudgeEarlier));
    offsets->addAction(&actions.command(nudgeLater));
    offsets->addSeparator();
    offsets->addAction(&actions.command(resetOffset));
    offsets->addSeparator();
    offsets->addAction(&actions.command(nudgeSongEarlier));
    offsets->addAction(&actions.command(nudgeSongLater));
    offsets->addAction(&actions.command(resetSongOffset));

    for (const auto command : {chooseLyrics, syncLyrics, saveLyrics, publishLyrics, reportLyrics, resetPosition, resetSize})
        menu.addAction(&actions.command(command));
    menu.addSeparator();
    menu.addAction(&actions.command(preferences));
    // Added even while hidden: QMenu leaves out invisible actions, so it appears once the action
    // is made visible.
    menu.addAction(&actions.command(openAutomationSettings));
    menu.addAction(&actions.command(toggleLogin));
    menu.addSeparator();
    menu.addAction(&actions.command(version));
    menu.addAction(&actions.command(quit));
}
