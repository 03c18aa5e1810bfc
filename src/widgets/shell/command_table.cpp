/*
 * Holds the shell's commands as constant tables and hands them out as read-only spans, with two
 * small lookups beside them. The command number links the tables: kFileNew has a menu item, a
 * toolbar button and an accelerator, while kSuggestMenu has only a button. Nothing here checks
 * that the tables agree, so a new command needs a row in each table where it should appear. A
 * command that opens a dialog from the frame also needs a row in kFrameDialogs, or frameDialogFor
 * answers 0 for it.
 */
#include "widgets/shell/command_table.h"

#include <array>

#include "widgets/controls/command_ids.h"

namespace px {

namespace {

using enum Menu;

// Indexed by the value of Menu, so the order must follow the enum. A new menu needs a larger
// kMenuCount and a title here; with the count raised alone, the last entry would silently be 0.
constexpr std::array<int, kMenuCount> kMenuTitles = {96001, 96002, 96003, 96004, 96005, 96006, 96007};

// Rows stand grouped by menu, in the order of the items. Separators carry inMenu2 too, so that the
// shorter menu is divided properly: without a document, File still has a line between Next Day and
// Print Setup, although the items from Close to Export CSV are gone. The Edit, View, Options and
// Window rows are all false, so only File, Tools and Help have items then. The shortcut shown in
// an item's text comes from its string, not from kAccelerators, so a changed key must be changed
// in both places.
constexpr MenuItem kMenuItems[] = {
    {kFile, cmd::kFileNew, 96100, true},
    {kFile, cmd::kFileOpen, 96101, true},
    {kFile, cmd::kToday, 97500, true},
    {kFile, cmd::kPreviousDay, 97501, true},
    {kFile, cmd::kNextDay, 97502, true},
    {kFile, cmd::kFileClose, 96102, false},
    {kFile, cmd::kFileSave, 96103, false},
    {kFile, cmd::kFileSaveAs, 96104, false},
    {kFile, cmd::kExportDayCsv, 96420, false},
    {kFile, 0, 0, true},
    {kFile, cmd::kFilePrint, 96105, false},
    {kFile, cmd::kFilePrintPreview, 99430, false},
    {kFile, cmd::kFileExportPdf, 99432, false},
    {kFile, cmd::kFilePrintSetup, 96106, true},
    {kFile, cmd::kHealthReport, 97504, true},
    {kFile, 0, 0, true},
    {kFile, cmd::kRecentFile1, 96107, true},
    {kFile, 0, 0, true},
    {kFile, cmd::kAppExit, 96108, true},

    {kEdit, cmd::kEditUndo, 96400, false},
    {kEdit, cmd::kEditRedo, 96401, false},
    {kEdit, 0, 0, false},
    {kEdit, cmd::kEditCut, 96110, false},
    {kEdit, cmd::kEditCopy, 96111, false},
    {kEdit, cmd::kEditPaste, 96112, false},
    {kEdit, cmd::kEditClear, 96113, false},
    {kEdit, 0, 0, false},
    {kEdit, cmd::kSaveMealAsFood, 99742, false},

    {kView, cmd::kCaloricAnalysis, 96120, false},
    {kView, cmd::kNutrientAnalysis, 96121, false},

    {kTools, cmd::kDiary, 97503, true},
    {kTools, cmd::kWeightPlanner, 96130, true},
    {kTools, cmd::kDesirableWeight, 96131, true},
    {kTools, cmd::kBodyMassIndex, 96132, true},
    {kTools, cmd::kTargetHeartRate, 96133, true},
    {kTools, 0, 0, true},
    {kTools, cmd::kCholesterolProfiler, 96134, false},
    {kTools, cmd::kGlucoseTracker, 96135, false},
    {kTools, cmd::kBloodPressureLog, 96136, false},
    {kTools, cmd::kWeightTracker, 96137, true},
    {kTools, cmd::kDietTracker, 96138, true},
    {kTools, 0, 0, true},
    {kTools, cmd::kCaloricNeed, 96139, true},
    {kTools, cmd::kCaloricExpenditure, 96140, true},
    {kTools, 0, 0, true},
    {kTools, cmd::kFoodLibrary, 99740, true},
    {kTools, cmd::kMyFoods, 99741, true},

    {kOptions, cmd::kPalatixOptions, 96150, false},
    {kOptions, cmd::kNutrientsForPrinting, 96151, false},
    {kOptions, 0, 0, false},
    {kOptions, cmd::kSearchFoodByName, 96152, false},
    {kOptions, cmd::kShowFoodGroups, 96153, false},
    {kOptions, cmd::kPersonalFoodDatabase, 96154, false},
    {kOptions, cmd::kReverseFoodGroups, 96155, false},
    {kOptions, cmd::kSuggestFoods, 99100, false},
    {kOptions, 0, 0, false},
    {kOptions, cmd::kPrinterFont, 96156, false},
    {kOptions, cmd::kScreenColor, 96157, false},
    {kOptions, 0, 0, false},
    {kOptions, cmd::kFatWarningLevel, 96158, false},
    {kOptions, cmd::kIntakePreference, 96159, false},
    {kOptions, cmd::kMouseButtonInput, 96160, false},

    {kWindow, cmd::kWindowCascade, 96170, false},
    {kWindow, cmd::kWindowTile, 96171, false},
    {kWindow, cmd::kWindowArrange, 96172, false},

    {kHelp, cmd::kHelpIndex, 96180, true},
    {kHelp, cmd::kHelpUsing, 96181, true},
    {kHelp, 0, 0, true},
    {kHelp, cmd::kAbout, 96182, true},
};

// The commands a user reaches for first come first, so that they stay in view on
// an 800-pixel screen: the document, finding foods, the day's analysis and
// suggestions, the meal clipboard; then the calculators and trackers, the options
// and help, which an overflow menu may hold.
constexpr ToolbarButton kToolbar[] = {
    {cmd::kFileNew, "new"},
    {cmd::kFileOpen, "open"},
    {cmd::kFileSave, "save"},
    {cmd::kFilePrint, "print"},
    {0, nullptr},
    {cmd::kSearchFoodByName, "search_food"},
    {cmd::kShowFoodGroups, "food_groups"},
    {cmd::kPersonalFoodDatabase, "personal_foods"},
    {cmd::kFoodLibrary, "food_library"},
    {0, nullptr},
    {cmd::kSuggestFoods, "suggest_foods"},
    {cmd::kSuggestMenu, "suggest_menu"},
    {cmd::kCaloricAnalysis, "caloric_analysis"},
    {cmd::kNutrientAnalysis, "nutrient_analysis"},
    {cmd::kPyramidAnalysis, "food_pyramid"},
    {cmd::kFindLowest, "find_lowest"},
    {cmd::kFindHighest, "find_highest"},
    {0, nullptr},
    {cmd::kEditCut, "cut"},
    {cmd::kEditCopy, "copy"},
    {cmd::kEditPaste, "paste"},
    {cmd::kEditClear, "clear"},
    {0, nullptr},
    {cmd::kCaloricNeed, "caloric_need"},
    {cmd::kIntakePreference, "intake_preference"},
    {cmd::kCaloricExpenditure, "caloric_expenditure"},
    {cmd::kWeightPlanner, "weight_planner"},
    {cmd::kDiary, "diary"},
    {0, nullptr},
    {cmd::kWeightTracker, "weight_tracker"},
    {cmd::kDietTracker, "diet_tracker"},
    {cmd::kBloodPressureLog, "blood_pressure"},
    {cmd::kCholesterolProfiler, "cholesterol"},
    {cmd::kTargetHeartRate, "heart_rate"},
    {0, nullptr},
    {cmd::kScreenColor, "screen_color"},
    {cmd::kFatWarningLevel, "fat_warning"},
    {cmd::kMouseButtonInput, "mouse_input"},
    {0, nullptr},
    {cmd::kAbout, "about"},
    {cmd::kContextHelp, "context_help"},
};

// A command may have several rows: cut, copy, paste, undo and redo have two key sequences each. A
// key sequence must stand here only once, because Qt treats a shortcut claimed twice in the same
// context as ambiguous and triggers neither action. kNextPane, kPreviousPane and kHelp have no
// menu item or button, so these rows are their only entry in the tables.
constexpr Accelerator kAccelerators[] = {
    {cmd::kFileNew, "Ctrl+N"},
    {cmd::kFileOpen, "Ctrl+O"},
    {cmd::kFileClose, "F4"},
    {cmd::kToday, "Ctrl+T"},
    {cmd::kPreviousDay, "Alt+Left"},
    {cmd::kNextDay, "Alt+Right"},
    {cmd::kFileSave, "Ctrl+S"},
    {cmd::kFilePrint, "Ctrl+P"},
    {cmd::kEditCut, "Ctrl+X"},
    {cmd::kEditCut, "Shift+Del"},
    {cmd::kEditCopy, "Ctrl+C"},
    {cmd::kEditCopy, "Ctrl+Ins"},
    {cmd::kEditPaste, "Ctrl+V"},
    {cmd::kEditPaste, "Shift+Ins"},
    {cmd::kEditUndo, "Ctrl+Z"},
    {cmd::kEditUndo, "Alt+Backspace"},
    {cmd::kEditRedo, "Ctrl+Y"},
    {cmd::kEditRedo, "Ctrl+Shift+Z"},
    {cmd::kNextPane, "F6"},
    {cmd::kPreviousPane, "Shift+F6"},
    {cmd::kHelp, "F1"},
    {cmd::kContextHelp, "Shift+F1"},
};

// Pairs a command with the number of the dialog it opens. Both are plain ints, so the compiler
// does not notice if they are swapped in a row.
struct FrameDialog {
  int command;
  int dialog;
};

// The Tools dialogs, the mouse button option and the About box.
constexpr FrameDialog kFrameDialogs[] = {
    {cmd::kWeightPlanner, 111},       {cmd::kDesirableWeight, 101},   {cmd::kBodyMassIndex, 113},
    {cmd::kTargetHeartRate, 140},     {cmd::kCholesterolProfiler, 102}, {cmd::kGlucoseTracker, 147},
    {cmd::kBloodPressureLog, 146},    {cmd::kWeightTracker, 141},     {cmd::kDietTracker, 142},
    {cmd::kCaloricNeed, 103},         {cmd::kCaloricExpenditure, 260}, {cmd::kMouseButtonInput, 145},
    {cmd::kAbout, kAboutDialog},
    {cmd::kFoodLibrary, 150},         {cmd::kMyFoods, 151},
    {cmd::kDiary, kDiaryDialog},      {cmd::kHealthReport, kHealthReportDialog},
    // Options of the view's day: the view carries these out itself once it claims them
    // (and redraws its analysis afterwards); until then the frame opens the dialogs.
    {cmd::kFatWarningLevel, 116},     {cmd::kIntakePreference, 137},   {cmd::kPalatixOptions, 148},
    {cmd::kNutrientsForPrinting, 149},
};

}  // namespace

// The index is not checked: `menu` must be one of the enumerators, not a count or a cast from an
// arbitrary number.
int menuTitleId(Menu menu) { return kMenuTitles[static_cast<std::size_t>(menu)]; }
// The spans here and below point straight at the constant arrays, so they stay valid for the whole
// run and take their length from the rows; adding a row needs no count to be updated.
std::span<const MenuItem> menuItems() { return kMenuItems; }
// A gap has a null icon, so readers must test the command for 0 before they use the name.
std::span<const ToolbarButton> toolbarButtons() { return kToolbar; }
std::span<const Accelerator> accelerators() { return kAccelerators; }

// Searches the rows from the top and takes the first match, so a second row for the same command
// would have no effect. kBodyMassIndex gives 113; kFileSave has no row and gives 0.
int frameDialogFor(int command) {
  for (const auto& d : kFrameDialogs)
    if (d.command == command) return d.dialog;
  // No dialog in the table has the number 0, so this result cannot be mistaken for one.
  return 0;
}

}  // namespace px
