#pragma once
// The main window's command tables: the menus with their items, the toolbar
// buttons, the keyboard accelerators and the dialogs that the main frame opens.
// The main frame builds its actions, menus and toolbar from these tables.

#include <span>

namespace px {

// Menus, in menu-bar order.
enum class Menu { kFile, kEdit, kView, kTools, kOptions, kWindow, kHelp };
inline constexpr int kMenuCount = 7;

// The string id of a menu's title ("&File", ...).
int menuTitleId(Menu menu);

// One menu item. Command 0 is a separator. `inMenu2` marks the items of the menu
// shown while no document is open; all items are in the menu shown with one.
struct MenuItem {
  Menu menu;
  int command;
  int textId;  // "&New\tCtrl+N": the text before the tab is the item, after it the shortcut shown
  bool inMenu2;
};
std::span<const MenuItem> menuItems();

// One toolbar button: command and icon resource name; command 0 is a gap.
struct ToolbarButton {
  int command;
  const char* icon;
};
std::span<const ToolbarButton> toolbarButtons();

// One keyboard accelerator, in portable key-sequence text ("Ctrl+N").
struct Accelerator {
  int command;
  const char* keys;
};
std::span<const Accelerator> accelerators();

// The dialog a main-frame command opens, or 0 when the command opens none.
int frameDialogFor(int command);

// Dialog numbers the shell itself uses.
inline constexpr int kAboutDialog = 100;
inline constexpr int kSplashWindow = 129;
inline constexpr int kDiaryDialog = 170;
inline constexpr int kHealthReportDialog = 171;
inline constexpr int kSplashIcon = 130;

}  // namespace px
