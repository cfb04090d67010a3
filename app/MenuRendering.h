#pragma once

#include "MenuEntry.h"

#include <functional>
#include <vector>

class QMenu;

// Fills a QMenu with entries; choosing an item calls chosen with its action and value.
using MenuChoice = std::function<void(MenuAction action, const std::optional<QString>& value)>;
void fillMenu(QMenu& menu, const std::vector<MenuEntry>& entries, const MenuChoice& chosen);
