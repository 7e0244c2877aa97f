#pragma once

#include <string>
#include <vector>

namespace azodiva {

/// One entry of the menu bar: a command item, a separator, or a submenu with its own entries.
/// Item texts are stored as the menu shows them: "&" before the mnemonic, a tab before the
/// shortcut text.
struct MenuEntry {
    enum class Kind { Item, Separator, Submenu };
    Kind kind = Kind::Item;
    int command = 0;
    std::string text;
    std::vector<MenuEntry> entries;
};

/// The menu bar of the main window, top-level menus first. The recent-file items are not in it:
/// they are inserted before "A&bout.." of the File menu (see RecentFiles.h).
const std::vector<MenuEntry>& menuBar();

/// The text of the menu item that carries `command`, or an empty text when no item does.
std::string menuItemText(int command);

} // namespace azodiva
