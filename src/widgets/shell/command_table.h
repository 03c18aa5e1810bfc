#pragma once
// The program's commands, one row each: the command's number, the dialog it opens
// and the factory that makes that dialog, its menu item (menu, group, text with its
// mnemonic), its status-bar prompt, its toolbar picture and place, and its keys.
// The main frame builds its menus, toolbar and accelerators from the rows,
// registerProgramDialogs() registers their dialogs, the picture tour and the tests
// walk them. A new command, with its dialog, is one row in command_table.cpp.

#include <array>
#include <memory>
#include <span>
#include <vector>

class QDialog;
class QWidget;

namespace px {

class CDay;
class ExactNutrients;
struct ProgramParts;

// Menus, in menu-bar order; kNoMenu for a command that has no menu item.
enum class Menu { kFile, kEdit, kView, kTools, kOptions, kWindow, kHelp, kNoMenu };
inline constexpr int kMenuCount = 7;

// The string id of a menu's title ("&File", ...).
int menuTitleId(Menu menu);

// A place on the toolbar: the buttons stand in the order of (group, order), with a
// gap between two groups.
struct ToolbarPlace {
  int group = 0;
  int order = 0;
  auto operator<=>(const ToolbarPlace&) const = default;
};

// How a row's dialog is made, from the program's parts (settings, messenger, ...).
using DialogMaker = std::unique_ptr<QDialog> (*)(const ProgramParts& parts, QWidget* parent);
// A dialog run over a document's day with its totals (the view opens it).
using DayDialogMaker = void (*)(const ProgramParts& parts, QWidget* parent, const CDay& day,
                                const ExactNutrients& dayTotals);
// A dialog run over meal `meal` (0..5) of a document's day (the view opens it).
using MealDialogMaker = void (*)(const ProgramParts& parts, QWidget* parent, const CDay& day, int meal);

struct CommandRow {
  int command = 0;
  // The dialog the command opens, 0 for none. With `make` the main frame opens it
  // (and greys the command while it is not registered); with `overDay` or
  // `overMeal`, or with no maker (the view's own analysis windows), the document
  // window opens it over its day.
  int dialog = 0;
  // The menu item: items of one menu stand in the rows' order, a separator between
  // two groups. "&New\tCtrl+N": before the tab the item with its mnemonic, after it
  // the shortcut shown. A row with text 0 has no menu item.
  Menu menu = Menu::kNoMenu;
  int group = 0;
  int text = 0;
  // The item is in the menus shown while no document is open, too.
  bool withoutDocument = false;
  // The string shown in the status bar while the command is highlighted; 0 for the
  // string numbered as the command.
  int prompt = 0;
  // The toolbar button's picture (src/resources/icons/NAME.svg) and place; no
  // picture, no button.
  const char* icon = nullptr;
  ToolbarPlace toolbar = {};
  // Keyboard accelerators, in portable key-sequence text ("Ctrl+N").
  std::array<const char*, 2> keys = {};
  DialogMaker make = nullptr;
  DayDialogMaker overDay = nullptr;
  MealDialogMaker overMeal = nullptr;
};

// Every command, in menu order within each menu.
std::span<const CommandRow> commandRows();
// The row of `command`, or null.
const CommandRow* commandRow(int command);
// The string id of a command's status-bar prompt.
int commandPrompt(int command);

// One menu item as the main frame builds it. Command 0 is a separator. `inMenu2`
// marks the items of the menu shown while no document is open; all items are in
// the menu shown with one.
struct MenuItem {
  Menu menu;
  int command;
  int textId;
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
inline constexpr int kSplashIcon = 130;

}  // namespace px
