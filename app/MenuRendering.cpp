#include "MenuRendering.h"

#include <QMenu>

void fillMenu(QMenu& menu, const std::vector<MenuEntry>& entries, const MenuChoice& chosen)
{
    // clear() drops the actions but not the submenus addMenu() made: those are children.
    qDeleteAll(menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    menu.clear();
    for (const MenuEntry& entry : entries) {
        if (entry.isSeparator()) {
            menu.addSeparator();
            continue;
        }
        // QMenu reads '&' as a mnemonic marker; titles are plain text ("Width & Height").
        QString title = entry.title;
        title.replace(u'&', QStringLiteral("&&"));
        if (entry.isSubmenu()) {
            QMenu* submenu = menu.addMenu(title);
            fillMenu(*submenu, entry.children, chosen);
            continue;
        }
        // The key hint goes after a tab, which QMenu shows in its shortcut column as written; a
        // real shortcut would be reordered ("Meta+Alt+L") and could only act while the menu is open.
        QAction* action = menu.addAction(entry.keyHint.isEmpty() ? title : title + u'\t' + entry.keyHint);
        action->setEnabled(entry.enabled);
        action->setCheckable(entry.checkable);
        action->setChecked(entry.checked);
        if (entry.action != MenuAction::none) {
            QObject::connect(action, &QAction::triggered, &menu,
                             [chosen, kind = entry.action, value = entry.value] { chosen(kind, value); });
        }
    }
}
