/*
 * Keeps the program's commands in one constant table and derives from it what the shell needs to
 * offer and carry them out. A row joins a command id to its menu text, toolbar place, shortcut
 * keys and, where it opens a dialog, the function that makes the dialog from ProgramParts and a
 * parent window. The lists of menu items, toolbar buttons and accelerators are built together at
 * the first request for one of them and kept until the program ends, while look-ups by command id
 * walk the rows themselves. The order of the rows is the order within the menus; the toolbar is
 * sorted by its own positions.
 */
#include "widgets/shell/command_table.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QDialog>
#include <QDir>

#include "domain/analysis/analysis_state.h"
#include "domain/files/unit_system_setting.h"
#include "models/diary_transfer.h"
#include "models/analysis_graphs.h"
#include "models/diary_window.h"
#include "models/workbench.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/dialogs/diary_transfer_dialogs.h"
#include "widgets/dialogs/blood_pressure_tracker_dialog.h"
#include "widgets/dialogs/bmi_dialog.h"
#include "widgets/dialogs/caloric_expenditure_dialog.h"
#include "widgets/dialogs/caloric_need_dialog.h"
#include "widgets/dialogs/cholesterol_dialog.h"
#include "widgets/dialogs/desirable_weight_dialog.h"
#include "widgets/dialogs/diary_dialog.h"
#include "widgets/dialogs/diet_tracker_dialog.h"
#include "widgets/dialogs/lab_results_dialog.h"
#include "widgets/dialogs/food_library_dialog.h"
#include "widgets/dialogs/heart_rate_dialog.h"
#include "widgets/dialogs/intake_preference_dialog.h"
#include "widgets/dialogs/my_foods_dialog.h"
#include "widgets/dialogs/pyramid_dialog.h"
#include "widgets/dialogs/recipe_dialog.h"
#include "widgets/dialogs/single_value_tracker_dialog.h"
#include "widgets/dialogs/units_dialog.h"
#include "widgets/dialogs/weight_plan_dialog.h"
#include "widgets/shell/about_dialog.h"
#include "widgets/shell/program_parts.h"
#include "widgets/view/fat_warning_dialog.h"
#include "widgets/view/health_report_dialog.h"
#include "widgets/view/menu_options_dialog.h"
#include "widgets/view/mouse_option_dialog.h"
#include "widgets/view/print_nutrients_dialog.h"

namespace px {

namespace {

using enum Menu;

// Indexed by the value of the Menu enumerator, so the ids must stand in the order of the
// enumerators. A menu added to the count without an id here would compile and get the title id 0.
constexpr std::array<int, kMenuCount> kMenuTitles = {96001, 96002, 96003, 96004, 96005, 96006, 96007};

// ---- How the dialogs are made ----------------------------------------------------

// A dialog over the settings, telling the user through the messenger.
template <class Dialog>
std::unique_ptr<QDialog> withSettings(const ProgramParts& parts, QWidget* parent) {
  // A Dialog used here must take the settings, the messenger and the parent in that order; one
  // that needs more has a function of its own below. The dialog ends up with two owners, the
  // returned pointer and its Qt parent, so the caller must let the pointer go before the parent is
  // destroyed, as a parent deletes its children.
  return std::make_unique<Dialog>(parts.workbench.settings(), parts.messenger, parent);
}

// A dialog that needs only the messenger (the trackers read and write their files
// in the current folder).
template <class Dialog>
std::unique_ptr<QDialog> withMessenger(const ProgramParts& parts, QWidget* parent) {
  // No settings are passed, so a dialog that has to be told the user's units cannot be made this
  // way; weightTracker and bloodSugarTracker exist for that reason.
  return std::make_unique<Dialog>(parts.messenger, parent);
}

// A window over the personal food store.
template <class Dialog>
std::unique_ptr<QDialog> withFoods(const ProgramParts& parts, QWidget* parent) {
  // The store is the workbench's own, the one that the diary, the planner and the pyramid analysis
  // are given too.
  return std::make_unique<Dialog>(parts.workbench.personalFoods(), parts.messenger, parent);
}

// The Food Library eats into the active day.
std::unique_ptr<QDialog> foodLibrary(const ProgramParts& parts, QWidget* parent) {
  return std::make_unique<FoodLibraryDialog>(parts.workbench, parts.messenger, parent);
}

// The diet tracker reads the recorded days over the personal foods.
std::unique_ptr<QDialog> dietTracker(const ProgramParts& parts, QWidget* parent) {
  // The messenger comes before the foods here, the reverse of withFoods, so that template cannot
  // make this dialog.
  return std::make_unique<DietTrackerDialog>(parts.messenger, parts.workbench.personalFoods(), parent);
}

// The menu options set the level the workbench's menus are generated at.
std::unique_ptr<QDialog> menuOptions(const ProgramParts& parts, QWidget* parent) {
  // The requested calories are handed over from the workbench as well as the settings, which is
  // why withSettings does not serve.
  return std::make_unique<MenuOptionsDialog>(parts.workbench.settings(), parts.workbench.requestedMenuCalories(),
                                             parts.messenger, parent);
}

// The mouse button options the windows use.
std::unique_ptr<QDialog> mouseOption(const ProgramParts& parts, QWidget* parent) {
  return std::make_unique<MouseOptionDialog>(parts.workbench.settings(), parts.workbench.mouseOptions(),
                                             parts.messenger, parent);
}

// The parts stay unnamed because the dialog needs none of them; the parameter is there so that the
// function has the same signature as the other makers and can stand in a row's make.
std::unique_ptr<QDialog> aboutBox(const ProgramParts&, QWidget* parent) {
  return std::make_unique<AboutDialog>(parent);
}

// The diary and the health report read the dated days of the working folder.
std::unique_ptr<QDialog> diary(const ProgramParts& parts, QWidget* parent) {
  // The folder, the date and the targets are taken when the command is carried out, not when the
  // program starts: a diary opened after midnight begins with the new day, and one opened after a
  // change of the current folder gets the new folder.
  DiaryWindowModel model(parts.workbench.personalFoods(), QDir::currentPath().toStdString(), CalendarDate::today(),
                         diaryTargetsFrom(parts.workbench.settings()));
  // The model is a local of this function, so it is handed over by move and must not be used below
  // this line.
  auto dialog = std::make_unique<DiaryDialog>(std::move(model), parts.messenger, parent);
  // The opener is optional in ProgramParts. Without one the setter is not called, and the dialog
  // keeps what it was constructed with.
  if (parts.openDatedDay) dialog->setDayOpener(parts.openDatedDay);
  return dialog;
}

std::unique_ptr<QDialog> diaryImport(const ProgramParts& parts, QWidget* parent) {
  // The import is given no messenger, unlike the export below. What it reads can leave the dialog
  // through the taker set next.
  auto dialog =
      std::make_unique<DiaryImportDialog>(parts.workbench.personalFoods(), QDir::currentPath().toStdString(), parent);
  // As with the diary's opener, a taker that is not there is not passed on, so the dialog is never
  // given an empty one from here.
  if (parts.takeImportedDays) dialog->setDaysTaker(parts.takeImportedDays);
  return dialog;
}

std::unique_ptr<QDialog> diaryExport(const ProgramParts& parts, QWidget* parent) {
  return std::make_unique<DiaryExportDialog>(parts.workbench.personalFoods(), QDir::currentPath().toStdString(),
                                             parts.messenger, parent);
}

std::unique_ptr<QDialog> healthReport(const ProgramParts& parts, QWidget* parent) {
  // The date is that of the moment of opening. The report is handed the whole workbench rather
  // than only its settings or foods.
  return std::make_unique<HealthReportDialog>(QDir::currentPath().toStdString(), CalendarDate::today(), parts.workbench,
                                              parent);
}

std::unique_ptr<QDialog> caloricNeed(const ProgramParts& parts, QWidget* parent) {
  // The workbench's analysis state goes in between the messenger and the parent, a place
  // withSettings has no argument for; fatWarningLevel passes it in the same way.
  return std::make_unique<CCaloricNeedDlg>(parts.workbench.settings(), parts.messenger, parts.workbench.analysis(),
                                           parent);
}

std::unique_ptr<QDialog> intakePreference(const ProgramParts& parts, QWidget* parent) {
  // Besides the analysis state this dialog is handed parts.dialogs, which no other maker here
  // passes on.
  return std::make_unique<CIntakePrefDlg>(parts.workbench.settings(), parts.messenger, parts.dialogs,
                                          parts.workbench.analysis(), parent);
}

std::unique_ptr<QDialog> fatWarningLevel(const ProgramParts& parts, QWidget* parent) {
  return std::make_unique<FatWarningDialog>(parts.workbench.settings(), parts.messenger, parts.workbench.analysis(),
                                            parent);
}

std::unique_ptr<QDialog> caloricExpenditure(const ProgramParts& parts, QWidget* parent) {
  // The callback is kept by the dialog and runs after this function has returned. That works
  // because the captured reference stands for the workbench's own state and not for a local copy;
  // declaring it without the & would leave the callback with a dead object. The workbench must
  // outlive the dialog.
  AnalysisState& analysis = parts.workbench.analysis();
  return std::make_unique<CCaloricExpDlg>(
      parts.workbench.settings(), parts.messenger, [&analysis] { analysis.raiseRequirementsChanged(); }, parent);
}

// The trackers of weight and blood sugar show their readings in the user's units.
std::unique_ptr<QDialog> weightTracker(const ProgramParts& parts, QWidget* parent) {
  // The unit system is read from the settings at this moment and passed as an argument, after the
  // parent. The two trackers share one class, whose static functions weight and bloodSugar choose
  // the kind.
  return SingleValueTrackerDialog::weight(parts.messenger, parent, unitSystem(parts.workbench.settings()));
}

std::unique_ptr<QDialog> bloodSugarTracker(const ProgramParts& parts, QWidget* parent) {
  return SingleValueTrackerDialog::bloodSugar(parts.messenger, parent, unitSystem(parts.workbench.settings()));
}

// The planner lists the working folder, the program's current folder, and prints
// the plan with the view's printing.
std::unique_ptr<QDialog> weightPlanner(const ProgramParts& parts, QWidget* parent) {
  std::error_code ec;
  // This form of current_path does not throw: when the folder cannot be found out it returns an
  // empty path, and the planner is then given an empty folder name instead of the command ending
  // in an exception.
  const std::string folder = std::filesystem::current_path(ec).string();
  // The planner does not print by itself. It calls the printer made here from the workbench, so
  // the workbench has to live as long as the window.
  return std::make_unique<CWeightPlanDlg>(parts.workbench.settings(), parts.messenger, folder,
                                          parts.workbench.personalFoods(), programPlanPrinter(parts.workbench), parent);
}

// Needs the day on show and its totals, which a maker is not given, so its row names it under
// overDay instead of make, and frameDialogFor answers 0 for the command.
void pyramidAnalysis(const ProgramParts& parts, QWidget* parent, const CDay& day, const ExactNutrients& totals) {
  CPyramidDlg dialog(PyramidDialogModel(parts.workbench.personalFoods(), day, totals), parts.workbench.settings(),
                     parts.messenger, parent);
  // The dialog is modal and lives on the stack: exec returns only once it is closed, so the
  // caller's day and totals need to stay alive no longer than this call.
  dialog.exec();
}

// The counterpart of pyramidAnalysis for a single meal, named by its row under overMeal. The meal
// number must be a valid index into the day's meals, as it goes to day.meal without a check here;
// the dialog is given the number as well as the meal.
void saveMealAsFood(const ProgramParts& parts, QWidget* parent, const CDay& day, int meal) {
  RecipeDialog dialog(day.meal(meal), meal, parts.workbench.personalFoods(), parts.messenger, parent);
  dialog.exec();
}

// ---- The rows --------------------------------------------------------------------

// The toolbar's order puts the commands a user reaches for first in front, so that
// they stay in view on an 800-pixel screen: the document (group 0), finding foods
// (1), the day's analysis and suggestions (2), the meal clipboard (3); then the
// calculators and trackers (4, 5), the options (6) and help (7), which an overflow
// menu may hold.
constexpr CommandRow kRows[] = {
    // File
    {.command = cmd::kFileNew,
     .menu = kFile,
     .text = 96100,
     .withoutDocument = true,
     .icon = "new",
     .toolbar = {0, 0},
     .keys = {"Ctrl+N"}},
    {.command = cmd::kFileOpen,
     .menu = kFile,
     .text = 96101,
     .withoutDocument = true,
     .icon = "open",
     .toolbar = {0, 1},
     .keys = {"Ctrl+O"}},
    {.command = cmd::kToday, .menu = kFile, .text = 97500, .withoutDocument = true, .keys = {"Ctrl+T"}},
    {.command = cmd::kPreviousDay, .menu = kFile, .text = 97501, .withoutDocument = true, .keys = {"Alt+Left"}},
    {.command = cmd::kNextDay, .menu = kFile, .text = 97502, .withoutDocument = true, .keys = {"Alt+Right"}},
    {.command = cmd::kFileClose, .menu = kFile, .text = 96102, .keys = {"F4"}},
    {.command = cmd::kFileSave, .menu = kFile, .text = 96103, .icon = "save", .toolbar = {0, 2}, .keys = {"Ctrl+S"}},
    {.command = cmd::kFileSaveAs, .menu = kFile, .text = 96104},
    {.command = cmd::kExportDayCsv, .menu = kFile, .text = 96420},
    {.command = diary_transfer::kImportCommand,
     .dialog = diary_transfer::kImportDialog,
     .menu = kFile,
     .text = 96430,
     .withoutDocument = true,
     .make = diaryImport},
    {.command = diary_transfer::kExportCommand,
     .dialog = diary_transfer::kExportDialog,
     .menu = kFile,
     .text = 96440,
     .withoutDocument = true,
     .make = diaryExport},
    {.command = cmd::kFilePrint,
     .menu = kFile,
     .group = 1,
     .text = 96105,
     .icon = "print",
     .toolbar = {0, 3},
     .keys = {"Ctrl+P"}},
    {.command = cmd::kFilePrintPreview, .menu = kFile, .group = 1, .text = 99430},
    {.command = cmd::kFileExportPdf, .menu = kFile, .group = 1, .text = 99432},
    {.command = cmd::kFilePrintSetup, .menu = kFile, .group = 1, .text = 96106, .withoutDocument = true},
    {.command = cmd::kHealthReport,
     .dialog = HealthReportDialog::kDialog,
     .menu = kFile,
     .group = 1,
     .text = 97504,
     .withoutDocument = true,
     .make = healthReport},
    {.command = cmd::kRecentFile1, .menu = kFile, .group = 2, .text = 96107, .withoutDocument = true},
    {.command = cmd::kAppExit, .menu = kFile, .group = 3, .text = 96108, .withoutDocument = true},

    // Edit
    {.command = cmd::kEditUndo, .menu = kEdit, .text = 96400, .keys = {"Ctrl+Z", "Alt+Backspace"}},
    {.command = cmd::kEditRedo, .menu = kEdit, .text = 96401, .keys = {"Ctrl+Y", "Ctrl+Shift+Z"}},
    {.command = cmd::kEditCut,
     .menu = kEdit,
     .group = 1,
     .text = 96110,
     .icon = "cut",
     .toolbar = {3, 0},
     .keys = {"Ctrl+X", "Shift+Del"}},
    {.command = cmd::kEditCopy,
     .menu = kEdit,
     .group = 1,
     .text = 96111,
     .icon = "copy",
     .toolbar = {3, 1},
     .keys = {"Ctrl+C", "Ctrl+Ins"}},
    {.command = cmd::kEditPaste,
     .menu = kEdit,
     .group = 1,
     .text = 96112,
     .icon = "paste",
     .toolbar = {3, 2},
     .keys = {"Ctrl+V", "Shift+Ins"}},
    {.command = cmd::kEditClear, .menu = kEdit, .group = 1, .text = 96113, .icon = "clear", .toolbar = {3, 3}},
    {.command = cmd::kSaveMealAsFood,
     .dialog = RecipeDialog::kDialog,
     .menu = kEdit,
     .group = 2,
     .text = 99742,
     .overMeal = saveMealAsFood},
    {.command = cmd::kCopyMealFrom, .menu = kEdit, .group = 3, .text = 97710, .keys = {"Ctrl+Shift+C"}},
    {.command = cmd::kRepeatYesterday, .menu = kEdit, .group = 3, .text = 97711, .keys = {"Ctrl+Shift+Y"}},
    {.command = cmd::kSaveMealTemplate, .menu = kEdit, .group = 3, .text = 97762},
    {.command = cmd::kInsertTemplate, .menu = kEdit, .group = 3, .text = 97763, .keys = {"Ctrl+Shift+I"}},

    // View, and the day's analysis on the toolbar
    {.command = cmd::kPyramidAnalysis,
     .dialog = PyramidDialogModel::kDialog,
     .menu = kView,
     .group = 1,
     .text = 97750,
     .icon = "food_pyramid",
     .toolbar = {2, 4},
     .overDay = pyramidAnalysis},
    {.command = cmd::kCaloricAnalysis,
     .dialog = CaloricAnalysisModel::kDialog,
     .menu = kView,
     .text = 96120,
     .icon = "caloric_analysis",
     .toolbar = {2, 2}},
    {.command = cmd::kNutrientAnalysis,
     .dialog = NutrientGraphModel::kDialog,
     .menu = kView,
     .text = 96121,
     .icon = "nutrient_analysis",
     .toolbar = {2, 3}},
    {.command = cmd::kMoreNutrients, .menu = kView, .text = 96122},
    {.command = cmd::kSuggestMenu, .menu = kView, .group = 1, .text = 97753, .icon = "suggest_menu", .toolbar = {2, 1}},
    {.command = cmd::kFindLowest, .menu = kView, .group = 1, .text = 97751, .icon = "find_lowest", .toolbar = {2, 5}},
    {.command = cmd::kFindHighest, .menu = kView, .group = 1, .text = 97752, .icon = "find_highest", .toolbar = {2, 6}},

    // Tools
    {.command = cmd::kDiary,
     .dialog = DiaryDialog::kDialog,
     .menu = kTools,
     .text = 97503,
     .withoutDocument = true,
     .icon = "diary",
     .toolbar = {4, 4},
     .make = diary},
    {.command = cmd::kWeightPlanner,
     .dialog = WeightPlanModel::kDialog,
     .menu = kTools,
     .text = 96130,
     .withoutDocument = true,
     .icon = "weight_planner",
     .toolbar = {4, 3},
     .make = weightPlanner},
    {.command = cmd::kDesirableWeight,
     .dialog = DesirableWeightModel::kDialog,
     .menu = kTools,
     .text = 96131,
     .withoutDocument = true,
     .make = withSettings<CNormalWeightDlg>},
    {.command = cmd::kBodyMassIndex,
     .dialog = BodyMassIndexModel::kDialog,
     .menu = kTools,
     .text = 96132,
     .withoutDocument = true,
     .make = withSettings<CBmiDlg>},
    {.command = cmd::kTargetHeartRate,
     .dialog = TargetHeartRateModel::kDialog,
     .menu = kTools,
     .text = 96133,
     .withoutDocument = true,
     .icon = "heart_rate",
     .toolbar = {5, 4},
     .make = withSettings<CHeartRateDlg>},
    {.command = cmd::kCholesterolProfiler,
     .dialog = CholesterolProfileModel::kDialog,
     .menu = kTools,
     .group = 1,
     .text = 96134,
     .icon = "cholesterol",
     .toolbar = {5, 3},
     .make = withSettings<CCholesterolDlg>},
    {.command = cmd::kGlucoseTracker,
     .dialog = BloodSugarTrackerModel::kDialog,
     .menu = kTools,
     .group = 1,
     .text = 96135,
     .make = bloodSugarTracker},
    {.command = cmd::kBloodPressureLog,
     .dialog = BloodPressureTrackerModel::kDialog,
     .menu = kTools,
     .group = 1,
     .text = 96136,
     .icon = "blood_pressure",
     .toolbar = {5, 2},
     .make = withMessenger<BloodPressureTrackerDialog>},
    {.command = cmd::kWeightTracker,
     .dialog = WeightTrackerModel::kDialog,
     .menu = kTools,
     .group = 1,
     .text = 96137,
     .withoutDocument = true,
     .icon = "weight_tracker",
     .toolbar = {5, 0},
     .make = weightTracker},
    {.command = cmd::kDietTracker,
     .dialog = DietTrackerModel::kDialog,
     .menu = kTools,
     .group = 1,
     .text = 96138,
     .withoutDocument = true,
     .icon = "diet_tracker",
     .toolbar = {5, 1},
     .make = dietTracker},
    {.command = cmd::kLabResults,
     .dialog = LabResultsModel::kDialog,
     .menu = kTools,
     .group = 1,
     .text = 96270,
     .withoutDocument = true,
     .make = withMessenger<LabResultsDialog>},
    {.command = cmd::kCaloricNeed,
     .dialog = CaloricNeedModel::kDialog,
     .menu = kTools,
     .group = 2,
     .text = 96139,
     .withoutDocument = true,
     .icon = "caloric_need",
     .toolbar = {4, 0},
     .make = caloricNeed},
    {.command = cmd::kCaloricExpenditure,
     .dialog = CaloricExpenditureModel::kDialog,
     .menu = kTools,
     .group = 2,
     .text = 96140,
     .withoutDocument = true,
     .icon = "caloric_expenditure",
     .toolbar = {4, 2},
     .make = caloricExpenditure},
    {.command = cmd::kFoodLibrary,
     .dialog = FoodLibraryDialog::kDialog,
     .menu = kTools,
     .group = 3,
     .text = 99740,
     .withoutDocument = true,
     .icon = "food_library",
     .toolbar = {1, 3},
     .make = foodLibrary},
    {.command = cmd::kMyFoods,
     .dialog = MyFoodsDialog::kDialog,
     .menu = kTools,
     .group = 3,
     .text = 99741,
     .withoutDocument = true,
     .make = withFoods<MyFoodsDialog>},

    // Options. The view carries out the options of its day itself once it claims
    // them (and redraws its analysis afterwards); until then the frame opens them.
    {.command = cmd::kPalatixOptions,
     .dialog = MenuOptionsModel::kDialog,
     .menu = kOptions,
     .text = 96150,
     .make = menuOptions},
    {.command = cmd::kNutrientsForPrinting,
     .dialog = PrintNutrientsModel::kDialog,
     .menu = kOptions,
     .text = 96151,
     .make = withSettings<PrintNutrientsDialog>},
    {.command = cmd::kSearchFoodByName,
     .menu = kOptions,
     .group = 1,
     .text = 96152,
     .icon = "search_food",
     .toolbar = {1, 0}},
    {.command = cmd::kShowFoodGroups,
     .menu = kOptions,
     .group = 1,
     .text = 96153,
     .icon = "food_groups",
     .toolbar = {1, 1}},
    {.command = cmd::kPersonalFoodDatabase,
     .menu = kOptions,
     .group = 1,
     .text = 96154,
     .icon = "personal_foods",
     .toolbar = {1, 2}},
    {.command = cmd::kReverseFoodGroups, .menu = kOptions, .group = 1, .text = 96155},
    {.command = cmd::kSuggestFoods,
     .menu = kOptions,
     .group = 1,
     .text = 99100,
     .icon = "suggest_foods",
     .toolbar = {2, 0}},
    {.command = cmd::kPrinterFont, .menu = kOptions, .group = 2, .text = 96156},
    {.command = cmd::kScreenColor,
     .menu = kOptions,
     .group = 2,
     .text = 96157,
     .icon = "screen_color",
     .toolbar = {6, 0}},
    {.command = cmd::kFatWarningLevel,
     .dialog = FatWarningLevelModel::kDialog,
     .menu = kOptions,
     .group = 3,
     .text = 96158,
     .icon = "fat_warning",
     .toolbar = {6, 1},
     .make = fatWarningLevel},
    {.command = cmd::kIntakePreference,
     .dialog = IntakePreferenceModel::kDialog,
     .menu = kOptions,
     .group = 3,
     .text = 96159,
     .icon = "intake_preference",
     .toolbar = {4, 1},
     .make = intakePreference},
    {.command = cmd::kMouseButtonInput,
     .dialog = MouseOptionModel::kDialog,
     .menu = kOptions,
     .group = 3,
     .text = 96160,
     .icon = "mouse_input",
     .toolbar = {6, 2},
     .make = mouseOption},
    {.command = cmd::kUnits,
     .dialog = UnitsOptionModel::kDialog,
     .menu = kOptions,
     .group = 3,
     .text = 96161,
     .make = withSettings<UnitsDialog>},

    // Window
    {.command = cmd::kWindowCascade, .menu = kWindow, .text = 96170},
    {.command = cmd::kWindowTile, .menu = kWindow, .text = 96171},
    {.command = cmd::kWindowArrange, .menu = kWindow, .text = 96172},
    {.command = cmd::kNextPane, .keys = {"F6"}},
    {.command = cmd::kPreviousPane, .keys = {"Shift+F6"}},

    // Help
    {.command = cmd::kHelpIndex, .menu = kHelp, .text = 96180, .withoutDocument = true},
    {.command = cmd::kHelpUsing, .menu = kHelp, .text = 96181, .withoutDocument = true},
    {.command = cmd::kAbout,
     .dialog = kAboutDialog,
     .menu = kHelp,
     .group = 1,
     .text = 96182,
     .withoutDocument = true,
     .icon = "about",
     .toolbar = {7, 0},
     .make = aboutBox},
    {.command = cmd::kContextHelp,
     .menu = kHelp,
     .group = 1,
     .text = 97754,
     .icon = "context_help",
     .toolbar = {7, 1},
     .keys = {"Shift+F1"}},
    {.command = cmd::kHelp, .keys = {"F1"}},
};

// What the main frame builds from the rows.
struct DerivedTables {
  // In row order. An entry with command 0 and text 0 is a separator.
  std::vector<MenuItem> menuItems;
  // In toolbar order. An entry with command 0 and no icon is a separator.
  std::vector<ToolbarButton> toolbar;
  // One entry for each key sequence, so a command may have several: Ctrl+Z and Alt+Backspace both
  // lead to kEditUndo.
  std::vector<Accelerator> accelerators;

  DerivedTables() {
    // A menu's separators stand in its menu without a document when any of its
    // items does; the separators next to hidden items collapse.
    std::array<bool, kMenuCount> withoutDocument{};
    // This pass has to finish before the next one starts, since a separator may come before the
    // row that sets its menu's flag. No Edit row works without a document, so the Edit separators
    // are flagged false; File has such rows, so all its separators are flagged true.
    for (const CommandRow& row : kRows)
      if (row.text != 0 && row.withoutDocument) withoutDocument[static_cast<std::size_t>(row.menu)] = true;
    // The last row placed in each menu, null until its first. Keeping one per menu lets rows of
    // different menus stand mixed in the table without causing false separators.
    std::array<const CommandRow*, kMenuCount> previous{};
    for (const CommandRow& row : kRows) {
      // Rows without a text, such as those for F6 and F1, stand in no menu. They are left out
      // before their menu value is used, and still give their accelerators below.
      if (row.text == 0) continue;
      const auto m = static_cast<std::size_t>(row.menu);
      // A separator goes in wherever the group differs from that of the row before it in the same
      // menu. The groups are compared, not sorted, so a number that comes back starts a new
      // section. In View the groups run 1, 0, 0, 0, 1, 1, 1, which gives two separators: one after
      // the pyramid analysis and one before the menu suggestion.
      if (previous[m] && previous[m]->group != row.group) menuItems.push_back({row.menu, 0, 0, withoutDocument[m]});
      menuItems.push_back({row.menu, row.command, row.text, row.withoutDocument});
      previous[m] = &row;
    }

    // An icon is what puts a row on the toolbar; a position given without one has no effect.
    // Pointers are enough, as the rows last as long as the program.
    std::vector<const CommandRow*> buttons;
    for (const CommandRow& row : kRows)
      if (row.icon) buttons.push_back(&row);
    // Sorting brings the buttons of a group together even when their rows belong to different
    // menus: the caloric need at {4, 0} comes from Tools, its neighbour the intake preference at
    // {4, 1} from Options. Being stable, the sort leaves buttons of equal position in row order.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const CommandRow* a, const CommandRow* b) { return a->toolbar < b->toolbar; });
    for (std::size_t k = 0; k < buttons.size(); ++k) {
      // Relies on the sort above: each change of group gives one separator, and the test of k
      // keeps one from standing in front of the first button. The first falls between print at {0,
      // 3} and the food search at {1, 0}.
      if (k > 0 && buttons[k - 1]->toolbar.group != buttons[k]->toolbar.group) toolbar.push_back({0, nullptr});
      toolbar.push_back({buttons[k]->command, buttons[k]->icon});
    }

    // Takes every row, with or without a menu text or an icon. Key slots a row leaves unused are
    // null and are skipped.
    for (const CommandRow& row : kRows)
      for (const char* keys : row.keys)
        if (keys) accelerators.push_back({row.command, keys});
  }
};

// The tables are built at the first call and never changed afterwards, so the spans handed out
// below stay valid for the rest of the program.
const DerivedTables& derived() {
  static const DerivedTables tables;
  return tables;
}

}  // namespace

// The value must be one of the real menus; the index is not checked.
int menuTitleId(Menu menu) { return kMenuTitles[static_cast<std::size_t>(menu)]; }
std::span<const CommandRow> commandRows() { return kRows; }
// The first call of this or of either function below builds all three lists.
std::span<const MenuItem> menuItems() { return derived().menuItems; }
std::span<const ToolbarButton> toolbarButtons() { return derived().toolbar; }
std::span<const Accelerator> accelerators() { return derived().accelerators; }

// Gives the first row with this id, or null when there is none. Ids must therefore be unique in
// the table, as a second row with the same id could not be reached from here. The pointer stays
// valid, since it points into the constant table.
const CommandRow* commandRow(int command) {
  for (const CommandRow& row : kRows)
    if (row.command == command) return &row;
  return nullptr;
}

int commandPrompt(int command) {
  // Only the first recent file has a row, so the ids from kRecentFile1 up to kRecentFile1 +
  // kRecentFileCount - 1 are folded into it and share its prompt.
  if (command >= cmd::kRecentFile1 && command < cmd::kRecentFile1 + cmd::kRecentFileCount) command = cmd::kRecentFile1;
  const CommandRow* row = commandRow(command);
  // A prompt id given in the row wins. Otherwise the command id itself serves as the prompt id,
  // also for a command that has no row, so the result is not proof that the command is known.
  return row && row->prompt != 0 ? row->prompt : command;
}

// The dialog the frame can make by itself for a command, or 0. Having a dialog number is not
// enough: the caloric and nutrient analyses, the pyramid and saving a meal as a food carry one but
// no make, so they give 0, as does an id without a row.
int frameDialogFor(int command) {
  const CommandRow* row = commandRow(command);
  return row && row->make ? row->dialog : 0;
}

}  // namespace px
