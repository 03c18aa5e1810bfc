#pragma once
// MealEditor: the left half of a main view without its widgets. It edits the
// document's day (show a meal or an entry, add the selected food, add quietly for
// the menu generator, delete, apply an amount, quick amounts, copy, cut, paste and
// clear a meal), keeps the window's running totals in step with every edit, makes
// each edit one step of the document's history (a whole generated menu is one
// step), undoes and redoes those steps, and holds what the window shows of the meal: the meal
// entries list, the amount field, the unit cell, the food column and the fat
// indicator. After each step it tells its observer what to redraw.
//
// Also here: the amount rules (the amount field's text, the quick-amount tables
// and their grams), the mouse-button options and the model of the mouse button
// option dialog (145). The meal clipboard and the options the windows share are
// the program's (its Workbench), handed to each editor and dialog.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/day/day.h"
#include "domain/day/day_history.h"
#include "domain/files/file_status.h"
#include "domain/files/setting.h"
#include "domain/menus/menu_generator.h"
#include "domain/nutrients/nutrient_vector.h"
#include "models/popup_menu.h"
#include "domain/day/running_totals.h"

namespace px {

class AnalysisState;
class CZanDoc;
struct ImportedDay;
class Messenger;
class SettingsStore;

// ---- Amounts ---------------------------------------------------------------
// "244g".
std::string amountFieldText(std::uint16_t grams);
// The unit cell of an entry: its portions as quantity text followed by " u.".
std::string unitCellText(double portions);
// The unit cell right after a food was added: "1 unit" followed by a blank.
std::string addedUnitCellText();

// Mouse-button options: 0 off, 1 serving portion, 2 ounce, 3 gram.
enum MouseOption : int { kMouseOff = 0, kMouseServing, kMouseOunce, kMouseGram };
inline constexpr int kMouseOptionCount = 4;
struct MouseOptions {
  int left = kMouseServing;
  int right = kMouseOunce;
};
// Settings "Left" (default 1) and "Right" (default 2) of section "Mouse Option";
// a stored value outside 0..3 reads as off.
inline constexpr WholeSetting kMouseLeftSetting{{"Mouse Option", "Left"}, kMouseServing, kMouseOff, kMouseGram};
inline constexpr WholeSetting kMouseRightSetting{{"Mouse Option", "Right"}, kMouseOunce, kMouseOff, kMouseGram};
MouseOptions readMouseOptions(const SettingsStore& settings);
FileStatus storeMouseOptions(SettingsStore& settings, MouseOptions options);

// The quick-amount menu of an option (empty for off): the items with their command
// numbers; " units" has command 0.
PopupMenu quickAmountMenu(int option);
// Whether `command` is one of the quick-amount items 32795..32806, 32815..32822,
// 32825..32834.
bool isQuickAmountCommand(int command);
// The grams of a quick-amount item for a food whose serving weighs `servingWeight`.
// Serving portions: factor × weight in single precision, fraction dropped, 0 gives 1;
// ounces: n × 28.35, fraction dropped; grams: the number shown.
std::optional<std::uint16_t> quickAmountGrams(int command, std::uint16_t servingWeight);

// ---- Undo and redo menu items ---------------------------------------------------
// "&Undo Add Food\tCtrl+Z" for the step undo would take back, "&Undo\tCtrl+Z"
// when there is none; the same for redo.
std::string undoItemText(std::optional<DayStepKind> kind);
std::string redoItemText(std::optional<DayStepKind> kind);

// ---- The meal editor ----------------------------------------------------------
enum class FatIndicator { kHidden, kNoWarning, kWarning };
enum class EditorFocus { kEatButton, kDeleteButton, kAmountField };

class MealEditorObserver {
 public:
  virtual ~MealEditorObserver() = default;
  // The meal entries list: its items or its selection.
  virtual void mealListChanged() {}
  // The food column, the unit cell, the amount field, the fat indicator, button 113.
  virtual void entryChanged() {}
  // Column 1 (meal) or 2 (day) of the analysis tables.
  virtual void columnChanged(int column) {}
  virtual void requirementBarsChanged() {}
  // The day's Calories for the status bar's caloric equivalence, after any change to the day
  // or to what the editor shows.
  virtual void caloricEquivalence(std::int32_t calories) {}
  virtual void focusRequested(EditorFocus focus) {}
  // Something that enables or disables a command changed (entries, clipboard).
  virtual void commandStatesChanged() {}
};

class MealEditor : public MenuDayEditor {
 public:
  // An editor of `document` over the foods of `foods`, with the analysis and the
  // meal clipboard (one ordered list of copied entries, never the entries of a
  // meal) that every window of the run shares.
  MealEditor(CZanDoc& document, const FoodSource& foods, AnalysisState& analysis, CMeal& clipboard,
             Messenger* messenger, MealEditorObserver* observer = nullptr);

  void setObserver(MealEditorObserver* observer) { observer_ = observer; }

  // The window is first shown: the running totals are rebuilt from the document
  // and meal 0 is shown.
  void start();

  // ---- What the window shows
  CZanDoc& document() const { return document_; }
  const RunningTotals& totals() const { return totals_; }
  // The foods of the day, and those the menu generator picks from.
  const FoodSource& foods() const { return foods_; }
  const MenuFoods& menuFoods() const { return menuFoods_; }
  int currentMeal() const { return totals_.currentMeal(); }
  const std::vector<std::string>& items() const { return items_; }
  // Beside each item, the entry's amount: grams, and portions where the food has
  // them ("122 g · 0.5 cups").
  std::vector<std::string> itemAmounts() const;
  int selectedEntry() const { return selected_; }
  // Whether the food column shows the current entry (else it is empty).
  bool showsFood() const { return showsFood_; }
  const std::string& amountText() const { return amountText_; }
  const std::string& unitText() const { return unitText_; }
  FatIndicator fatIndicator() const { return fatIndicator_; }
  bool chartButtonShown() const { return fatIndicator_ != FatIndicator::kHidden; }

  // ---- Command states
  bool mealHasEntries() const;
  bool dayHasEntries() const { return totals_.day()[0] != ExactAmount(); }
  bool clipboardHasEntries() const { return clipboard_.count() > 0; }

  // ---- Editing
  // Meal selector changed (also the menu generator and find lowest/highest).
  void showMeal(int meal);
  // Meal entries list selection changed; -1 selects nothing.
  void showEntry(int entry);
  // "I Eat" or a double click: `food`, the food list's selected item, goes into
  // the meal, one serving of it.
  void addFood(FoodId food);
  // Adds (food, grams) without showing the food's details.
  void addQuietly(FoodId food, std::uint16_t grams);
  // Adds one serving of `food` from outside the window (the Food Library's "I
  // Eat"), as "I Eat" of the window does.
  void eatFood(FoodId food);
  void deleteEntry();
  // "Amt. OK" with `fieldText` in the amount field.
  void applyAmount(std::string_view fieldText);
  // A quick-amount command: its grams go into the amount field, then apply.
  void quickAmount(int command);
  void copyMeal();
  void cutMeal();
  void pasteMeal();
  void clearMeal();
  // Appends entries to the ends of their meals as one step of `kind` (a meal or
  // a day repeated, a template inserted), then shows the current meal. Refused
  // with a message, changing nothing, when there is nothing to append or the day
  // would pass the entries a day holds; `what` names the source in the message.
  bool appendEntries(const CopiedEntries& entries, DayStepKind kind, const std::string& what);
  // An import wrote the file of `day`. When it is this window's day, the entries
  // it appended go to the ends of their meals here too, as one step (undo takes
  // out exactly those), after whatever the window has unsaved; and the file the
  // import wrote becomes the document's own where the document knew the file the
  // import read (CZanDoc::takeFileWrittenElsewhere): saving then asks nothing, and
  // the day counts as saved when it shows just what the file holds. A day too full
  // to take them is told and left as it was. True when the entries were taken.
  bool takeImportedDay(const ImportedDay& day);

  // ---- Undo and redo (the document's history)
  bool canUndo() const;
  bool canRedo() const;
  // Takes the last step back (makes the last undone step again): the day, the
  // totals, the meal and entry shown come back as they were. Nothing without one.
  void undo();
  void redo();
  // What the window stands at now, as a step records it.
  DayViewState viewState() const;

  // ---- MenuDayEditor: what the menu generator drives
  void clearDay() override;
  void selectMeal(int meal) override { showMeal(meal); }
  void quietAdd(FoodId food, std::uint16_t grams) override { addQuietly(food, grams); }
  NutrientVector dayTotals() const override;
  NutrientVector currentMealTotals() const override;
  const CDay& day() const override;
  void runStarted(std::int16_t requested, std::string_view progressText) override;
  void runFinished() override;

 private:
  CMeal& meal();
  DayHistory& history();
  // Adds the step of an edit just made; `before` is the state it started from.
  void record(std::unique_ptr<DayCommand> command, const DayViewState& before);
  void restoreView(const DayViewState& state);
  // Appends `entries` as one step of `kind` and shows the current meal.
  void appendStep(const CopiedEntries& entries, DayStepKind kind);
  // Applies a step that adds entries (`before` is the view before it), shows the
  // day after it and records it for undo.
  void applyEntriesStep(std::unique_ptr<DayCommand> command, const DayViewState& before);
  // Clear meal and the second half of cut meal: one step of `kind`.
  void emptyMeal(DayStepKind kind);
  void clearEntry();
  void setFatIndicator(const ExactNutrients& food);
  void listMeal();
  void drawMealAndDay();

  void notifyList();
  void notifyEntry();
  void notifyColumn(int column);
  void notifyBars();
  // The day's Calories, whatever the editor shows.
  void notifyCalories();
  void notifyFocus(EditorFocus focus);
  void notifyCommands();

  CZanDoc& document_;
  const FoodSource& foods_;
  TableMenuFoods menuFoods_;
  AnalysisState& analysis_;
  CMeal& clipboard_;
  Messenger* messenger_;
  MealEditorObserver* observer_;
  RunningTotals totals_;

  std::vector<std::string> items_;
  int selected_ = -1;
  bool showsFood_ = false;
  bool justAdded_ = false;  // the food column shows an entry just added
  // While a menu is generated: the day and the state it started from.
  struct MenuRunStart {
    CDay day;
    DayViewState state;
  };
  std::optional<MenuRunStart> menuRun_;
  std::string amountText_;
  std::string unitText_;
  FatIndicator fatIndicator_ = FatIndicator::kHidden;
};

// ---- The mouse button option dialog (145) ---------------------------------------
class MouseOptionModel {
 public:
  static constexpr int kDialog = 145;
  static constexpr int kCommand = 32947;
  static constexpr int kLeftList = 1012;
  static constexpr int kRightList = 1013;
  static constexpr int kOkButton = 1;

  // Reads both options from the settings; `inUse` are the options the windows use.
  MouseOptionModel(SettingsStore& settings, MouseOptions& inUse);

  // "Off", "Serving portion", "Ounce", "Gram".
  static std::vector<std::string> choices();
  int left() const { return options_.left; }
  int right() const { return options_.right; }
  void chooseLeft(int option);
  void chooseRight(int option);
  // OK: stores both and makes them the program-wide options at once.
  FileStatus confirm();

 private:
  SettingsStore& settings_;
  MouseOptions& inUse_;
  MouseOptions options_;
};

}  // namespace px
