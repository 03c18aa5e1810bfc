/*
 * Edits one meal of a day and keeps what the window shows in step with it. An edit takes the view
 * state first, builds a command, lets makeEdit apply it to document_ and totals_, then refreshes
 * the list rows, selection and entry fields and hands the command to the document's history with
 * the states before and after. Undo and redo let the history change the document and then rebuild
 * the view from the stored state. The current meal's number lives in totals_ alone, and the window
 * hears of changes only through the observer. The quick amount menus and the mouse options that
 * choose among them are worked out here too.
 */
#include "models/meal_editor.h"

#include <algorithm>
#include <iterator>

#include "domain/analysis/analysis_state.h"
#include "domain/analysis/day_analysis.h"
#include "domain/foods/food.h"
#include "models/food_browser.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/base/messenger.h"
#include "domain/files/settings_store.h"
#include "domain/foods/typed_amount.h"
#include "models/view_strings.h"
#include "domain/day/diary_import_write.h"
#include "domain/day/document_file.h"
#include "domain/day/zan_doc.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The serving-portion menu: factors of the serving weight, then " units".
struct ServingItem {
  const char* text;
  float factor;
};
// An item's place in this table gives its command number: "1" stands at index 6, so its command is
// 32795 + 6 = 32801. Inserting an item shifts the commands of those after it.
constexpr ServingItem kServingItems[] = {
    {".1", 0.1f}, {".2", 0.2f},  {".25", 0.25f}, {".33", 0.33f}, {".5", 0.5f}, {".75", 0.75f},
    {"1", 1.0f},  {"1.5", 1.5f}, {"2", 2.0f},    {"3", 3.0f},    {"4", 4.0f},  {"5", 5.0f},
};
// The three command ranges must stay apart, since quickAmountGrams tells serving, ounce and gram
// items from the number alone. Between the serving and the ounce range 8 numbers are free, 32807
// to 32814.
constexpr int kServingFirst = 32795;  // .. 32806
constexpr int kOunceFirst = 32815;    // .. 32822, n = 1..8
constexpr int kOunceCount = 8;
constexpr double kGramsPerOunce = 28.35;
constexpr int kGramFirst = 32825;  // .. 32834
constexpr int kGramItems[] = {10, 25, 50, 75, 100, 150, 200, 250, 300, 500};

// Taken from the tables, so the menus and the range checks follow when an item is added.
constexpr int kServingCount = static_cast<int>(std::size(kServingItems));
constexpr int kGramCount = static_cast<int>(std::size(kGramItems));

// A number outside the known options, such as one from a damaged setting, counts as kMouseOff.
int validOption(int value) { return value >= 0 && value < kMouseOptionCount ? value : kMouseOff; }

}  // namespace

// ---- Amounts ---------------------------------------------------------------

std::string amountFieldText(std::uint16_t grams) {
  return std::to_string(grams) + std::string(str(vsid::kAmountSuffix));
}

std::string unitCellText(double portions) { return quantityText(portions) + std::string(str(vsid::kPortionSuffix)); }

// For a food just added, whose amount is its serving weight: that is one unit, so no portions need
// working out.
std::string addedUnitCellText() { return std::string(str(vsid::kOneUnit)) + " "; }

MouseOptions readMouseOptions(const SettingsStore& settings) {
  return {validOption(readWhole(settings, kMouseLeftSetting)), validOption(readWhole(settings, kMouseRightSetting))};
}

// Both values go through one batch, so the status returned stands for the pair.
FileStatus storeMouseOptions(SettingsStore& settings, MouseOptions options) {
  SettingsStore::Batch batch(settings);
  batch.write(kMouseLeftSetting, options.left);
  batch.write(kMouseRightSetting, options.right);
  return batch.commit();
}

// An option other than serving, ounce or gram gives an empty menu.
PopupMenu quickAmountMenu(int option) {
  PopupMenu menu;
  switch (option) {
    case kMouseServing:
      for (int i = 0; i < kServingCount; ++i) menu.push_back({kServingItems[i].text, kServingFirst + i});
      // Command 0 lies in none of the quick amount ranges, so choosing this line changes no
      // amount.
      menu.push_back({std::string(str(vsid::kUnitsItem)), 0});
      break;
    case kMouseOunce:
      for (int n = 1; n <= kOunceCount; ++n)
        menu.push_back({std::to_string(n) + std::string(str(vsid::kOunceSuffix)), kOunceFirst + n - 1});
      break;
    case kMouseGram:
      for (int i = 0; i < kGramCount; ++i)
        menu.push_back({std::to_string(kGramItems[i]) + std::string(str(vsid::kGramSuffix)), kGramFirst + i});
      break;
    default:
      break;
  }
  return menu;
}

bool isQuickAmountCommand(int command) {
  return (command >= kServingFirst && command < kServingFirst + kServingCount) ||
         (command >= kOunceFirst && command < kOunceFirst + kOunceCount) ||
         (command >= kGramFirst && command < kGramFirst + kGramCount);
}

// Fractions of a gram are cut off, not rounded: .25 of a 30 g serving is 7.5 and gives 7, and 3
// ounces are 85.05 and give 85. A command outside the three ranges gives no amount.
std::optional<std::uint16_t> quickAmountGrams(int command, std::uint16_t servingWeight) {
  if (command >= kServingFirst && command < kServingFirst + kServingCount) {
    const float grams = kServingItems[command - kServingFirst].factor * static_cast<float>(servingWeight);
    const auto whole = static_cast<std::uint32_t>(grams);
    // A serving portion is at least 1 g: .1 of a 5 g serving is 0.5, cut to 0 and raised to 1.
    return static_cast<std::uint16_t>(whole == 0 ? 1 : whole);
  }
  if (command >= kOunceFirst && command < kOunceFirst + kOunceCount) {
    return static_cast<std::uint16_t>((command - kOunceFirst + 1) * kGramsPerOunce);
  }
  if (command >= kGramFirst && command < kGramFirst + kGramCount) {
    return static_cast<std::uint16_t>(kGramItems[command - kGramFirst]);
  }
  return std::nullopt;
}

namespace {

// Calories rounded to whole, for the status bar's caloric equivalence.
std::int32_t wholeCalories(const ExactNutrients& totals) {
  // The clamp comes before the cast, so a total below 0 shows as 0 and one too large for 32 bits
  // as INT32_MAX.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(totals[1].roundedWhole(), 0, INT32_MAX));
}

constexpr int kUndoPlainItem = 96400;
constexpr int kRedoPlainItem = 96401;
constexpr int kUndoItem = 96402;
constexpr int kRedoItem = 96403;
// The names of the steps, in the order of DayStepKind.
constexpr int kStepNames[] = {96410, 96411, 96412, 96413, 96414, 96415, 96416, 96417, 96418, 96419, 96404};
// The table is indexed by the step's kind, so kImportDiary has to stay the last one. A kind put
// before it without a name here stops the build.
static_assert(std::size(kStepNames) == static_cast<std::size_t>(DayStepKind::kImportDiary) + 1);
// "%1 holds the imported entries now, but its window cannot show them ..."
constexpr int kImportTooFull = 96405;

// Without a step to undo or redo the item has its plain text; otherwise the step's name is filled
// into the named one.
std::string historyItemText(std::optional<DayStepKind> kind, int plain, int named) {
  if (!kind) return std::string(str(plain));
  return formatText(str(named), {str(kStepNames[static_cast<std::size_t>(*kind)])});
}

}  // namespace

std::string undoItemText(std::optional<DayStepKind> kind) { return historyItemText(kind, kUndoPlainItem, kUndoItem); }
std::string redoItemText(std::optional<DayStepKind> kind) { return historyItemText(kind, kRedoPlainItem, kRedoItem); }

// ---- The meal editor ----------------------------------------------------------

MealEditor::MealEditor(CZanDoc& document, const FoodSource& foods, AnalysisState& analysis, CMeal& clipboard,
                       Messenger* messenger, MealEditorObserver* observer)
    : document_(document),
      foods_(foods),
      menuFoods_(foods),
      analysis_(analysis),
      clipboard_(clipboard),
      messenger_(messenger),
      observer_(observer),
      totals_(foods) {}

// The totals are rebuilt before the first meal is shown, because showMeal already reports the
// day's calories from them.
void MealEditor::start() {
  totals_.rebuild(document_);
  showMeal(0);
}

const CDay& MealEditor::day() const { return document_; }

// Added up afresh from the document through menuFoods_, not taken from the running figures in
// totals_.
NutrientVector MealEditor::dayTotals() const { return menuDayTotals(document_, menuFoods_); }

// One text for each row of items_. A row with no entry behind it gets an empty text, so the two
// lists keep the same length.
std::vector<std::string> MealEditor::itemAmounts() const {
  const CMeal& m = document_.meal(totals_.currentMeal());
  std::vector<std::string> amounts;
  amounts.reserve(items_.size());
  for (std::size_t k = 0; k < items_.size(); ++k) {
    const int j = static_cast<int>(k);
    amounts.push_back(j < m.count() ? entryAmountText(foods_, m.entry(j).food(), m.entry(j).amount()) : std::string());
  }
  return amounts;
}

NutrientVector MealEditor::currentMealTotals() const {
  return menuMealTotals(document_.meal(totals_.currentMeal()), menuFoods_);
}

CMeal& MealEditor::meal() { return document_.meal(totals_.currentMeal()); }

bool MealEditor::mealHasEntries() const { return document_.meal(totals_.currentMeal()).count() > 0; }

DayHistory& MealEditor::history() { return document_.history(); }

// Resets the entry fields only. The selection and the list stay as they are, and the caller sends
// the notifications.
void MealEditor::clearEntry() {
  showsFood_ = false;
  justAdded_ = false;
  amountText_.clear();
  unitText_.clear();
  fatIndicator_ = FatIndicator::kHidden;
}

void MealEditor::setFatIndicator(const ExactNutrients& food) {
  fatIndicator_ = fatWarning(food, analysis_.fatWarningLevel()) ? FatIndicator::kWarning : FatIndicator::kNoWarning;
}

// Builds the rows anew from the document and drops the selection, so a caller that wants an entry
// selected sets selected_ afterwards.
void MealEditor::listMeal() {
  items_.clear();
  const CMeal& m = meal();
  for (int k = 0; k < m.count(); ++k) items_.push_back(foodNameText(foods_, m.entry(k).food()));
  selected_ = -1;
}

void MealEditor::drawMealAndDay() {
  notifyColumn(1);
  notifyColumn(2);
}

// A number that is no meal is ignored. The current meal is set first because listMeal reads its
// entries through it.
void MealEditor::showMeal(int m) {
  if (m < 0 || m >= kMealCount) return;
  totals_.setCurrentMeal(m);
  listMeal();
  clearEntry();
  notifyList();
  notifyEntry();
  // Switching meals leaves the day's figures alone, so column 2 is not redrawn.
  notifyColumn(1);
  notifyCalories();
  notifyCommands();
}

// Selecting changes no data and records no step. totals_ takes the entry before the fat indicator
// is set, which judges totals_.food().
void MealEditor::showEntry(int j) {
  if (j < 0 || j >= meal().count()) return;
  selected_ = j;
  const CFood& entry = meal().entry(j);
  totals_.selectEntry(entry.food(), entry.amount());
  amountText_ = amountFieldText(entry.amount());
  showsFood_ = true;
  justAdded_ = false;
  unitText_ = unitCellText(foodPortions(foods_, entry.food(), entry.amount()));
  setFatIndicator(totals_.food());
  notifyList();
  notifyEntry();
  notifyCalories();
}

void MealEditor::addFood(FoodId f) {
  // Taken before the row and the selection change, or undo would come back to a view with the new
  // row already selected.
  const DayViewState before = viewState();
  items_.push_back(foodNameText(foods_, f));
  selected_ = static_cast<int>(items_.size()) - 1;
  // Value 0 of the food's nutrients is its serving weight, the same figure quickAmount multiplies,
  // so a food is added as one unit.
  const std::uint16_t a = static_cast<std::uint16_t>(foodNutrients(foods_, f, 0)[0]);
  auto command = addEntryCommand(totals_.currentMeal(), CFood(f, a));
  makeEdit(*command, document_, totals_);
  setFatIndicator(totals_.food());
  amountText_ = amountFieldText(a);
  showsFood_ = true;
  justAdded_ = true;
  unitText_ = addedUnitCellText();
  // Recorded only after the entry fields are set, because record reads the view as it is then;
  // redo thus brings the entry back as just added.
  record(std::move(command), before);
  notifyList();
  notifyEntry();
  drawMealAndDay();
  notifyCalories();
  notifyBars();
  notifyCommands();
}

void MealEditor::eatFood(FoodId food) { addFood(food); }

// Adds a given amount and selects its row, but leaves the amount, unit and fat fields untouched,
// where addFood fills them.
void MealEditor::addQuietly(FoodId food, std::uint16_t grams) {
  const DayViewState before = viewState();
  items_.push_back(foodNameText(foods_, food));
  selected_ = static_cast<int>(items_.size()) - 1;
  auto command = addEntryCommand(totals_.currentMeal(), CFood(food, grams));
  makeEdit(*command, document_, totals_);
  // Within a generated menu the whole run is one step.
  if (!menuRun_) record(std::move(command), before);
  notifyList();
  drawMealAndDay();
  notifyCalories();
  notifyBars();
  notifyCommands();
}

void MealEditor::deleteEntry() {
  const int j = selected_;
  if (j < 0 || j >= meal().count()) return;
  const DayViewState before = viewState();
  // A copy, not a reference: the command needs the entry's food and amount after makeEdit has
  // taken it out of the meal.
  const CFood entry = meal().entry(j);
  auto command = deleteEntryCommand(totals_.currentMeal(), j, entry);
  makeEdit(*command, document_, totals_);
  items_.erase(items_.begin() + j);
  selected_ = -1;
  clearEntry();
  notifyList();
  notifyEntry();
  drawMealAndDay();
  notifyBars();
  notifyCalories();
  record(std::move(command), before);
  notifyFocus(EditorFocus::kDeleteButton);
}

// Nothing is recorded for a text that cannot be read: the message is shown, the focus goes back to
// the field and the method ends before any edit.
void MealEditor::applyAmount(std::string_view fieldText) {
  const int j = selected_;
  if (j < 0 || j >= meal().count()) return;
  CFood& entry = meal().entry(j);
  const AmountReading reading = readTypedAmount(foods_, fieldText, entry.food());
  if (!reading.grams) {
    // Nothing changes; the text stays in the field to be mended.
    amountText_ = std::string(fieldText);
    if (messenger_) messenger_->show(reading.refusal, MessageIcon::kWarning);
    notifyFocus(EditorFocus::kAmountField);
    return;
  }
  const DayViewState before = viewState();
  const std::uint16_t a = *reading.grams;
  // `entry` refers into the document itself, so its old amount has to be read here, before
  // makeEdit overwrites it.
  auto command = changeAmountCommand(totals_.currentMeal(), j, entry.amount(), a);
  makeEdit(*command, document_, totals_);
  amountText_ = amountFieldText(a);
  showsFood_ = true;
  justAdded_ = false;
  unitText_ = unitCellText(foodPortions(foods_, entry.food(), a));
  notifyEntry();
  drawMealAndDay();
  notifyCalories();
  notifyBars();
  record(std::move(command), before);
}

// Turns the menu command into grams and sends them through applyAmount as if typed, so a quick
// amount gets the same checks and the same undo step. Command 0 gives no grams and ends here.
void MealEditor::quickAmount(int command) {
  if (selected_ < 0 || selected_ >= meal().count()) return;
  const FoodId food = meal().entry(selected_).food();
  const auto grams = quickAmountGrams(command, static_cast<std::uint16_t>(foodNutrients(foods_, food, 0)[0]));
  if (!grams) return;
  amountText_ = std::to_string(*grams);
  notifyEntry();
  applyAmount(amountText_);
}

// An empty meal leaves the clipboard's former content in place. Copying does not change the day,
// so it records no step.
void MealEditor::copyMeal() {
  if (!mealHasEntries()) {
    if (messenger_) messenger_->show(str(vsid::kMealIsEmpty));
    return;
  }
  CMeal& clipboard = clipboard_;
  clipboard.removeAll();
  const CMeal& m = meal();
  for (int k = 0; k < m.count(); ++k) clipboard.add(m.entry(k).food(), m.entry(k).amount());
  notifyCommands();
}

void MealEditor::cutMeal() {
  // An empty meal gets the message once, from the copy.
  if (!mealHasEntries()) {
    copyMeal();
    return;
  }
  // The copy has to come first, as emptyMeal removes the entries it reads. Undo brings the entries
  // back to the meal and leaves the clipboard as it is.
  copyMeal();
  emptyMeal(DayStepKind::kCutMeal);
}

void MealEditor::clearMeal() {
  if (!mealHasEntries()) {
    if (messenger_) messenger_->show(str(vsid::kMealIsEmpty));
    return;
  }
  emptyMeal(DayStepKind::kClearMeal);
}

// The common part of cutting and clearing; `kind` tells the two steps apart in the history. The
// entries are copied into the command before the edit, so that undo has them to put back.
void MealEditor::emptyMeal(DayStepKind kind) {
  const DayViewState before = viewState();
  std::vector<CFood> entries;
  for (int k = 0; k < meal().count(); ++k) entries.push_back(meal().entry(k));
  auto command = emptyMealCommand(kind, totals_.currentMeal(), std::move(entries));
  makeEdit(*command, document_, totals_);
  items_.clear();
  selected_ = -1;
  clearEntry();
  notifyList();
  notifyEntry();
  drawMealAndDay();
  notifyBars();
  record(std::move(command), before);
}

void MealEditor::pasteMeal() {
  const CMeal& clipboard = clipboard_;
  if (clipboard.count() == 0) {
    if (messenger_) messenger_->show(str(vsid::kClipboardIsEmpty));
    notifyFocus(EditorFocus::kEatButton);
    return;
  }
  const DayViewState before = viewState();

  // The copies go right after the selected entry, or first when none is selected.
  const CMeal& target = meal();
  // With entry 2 of 5 selected the copies start at place 3; with the last one selected they go to
  // the end.
  const int insertAt = selected_ >= 0 && selected_ < target.count() ? selected_ + 1 : 0;
  std::vector<CFood> pasted;
  for (int k = 0; k < clipboard.count(); ++k) pasted.push_back(clipboard.entry(k));
  applyEntriesStep(pasteEntriesCommand(totals_.currentMeal(), insertAt, std::move(pasted)), before);
  notifyFocus(EditorFocus::kEatButton);
}

// The refusal is asked for before anything changes, so false means the day is as it was.
bool MealEditor::appendEntries(const CopiedEntries& entries, DayStepKind kind, const std::string& what) {
  const std::string refusal = copyRefusal(document_, entries, what);
  if (!refusal.empty()) {
    if (messenger_) messenger_->show(refusal, MessageIcon::kWarning);
    return false;
  }
  appendStep(entries, kind);
  return true;
}

// Returns false, with the day unchanged, when nothing was added, when the document is another
// day's, or when the sum would pass kMaxDayFileEntries; only the last shows a message. The sum
// counts the entries the document holds now, not those of the file.
bool MealEditor::takeImportedDay(const ImportedDay& day) {
  if (day.added.count() == 0 || !document_.isDayOf(day.path)) return false;
  const int total = document_.entryCount() + day.added.count();
  if (total > kMaxDayFileEntries) {
    if (messenger_)
      messenger_->show(
          formatText(str(kImportTooFull), {day.path, std::to_string(total), std::to_string(kMaxDayFileEntries)}),
          MessageIcon::kWarning);
    return false;
  }
  appendStep(day.added, DayStepKind::kImportDiary);
  document_.takeFileWrittenElsewhere(day.path, day.before, day.after, day.day);
  // record has already sent this once, but before the document took over the state of the file.
  notifyCommands();
  return true;
}

// Makes no checks of its own; both callers have tested the limits by now.
void MealEditor::appendStep(const CopiedEntries& entries, DayStepKind kind) {
  const DayViewState before = viewState();
  applyEntriesStep(appendEntriesCommand(kind, entries), before);
}

// `before` has to come from the caller, taken ahead of the edit. listMeal runs after makeEdit to
// pick up the new entries, and it drops the selection, so the recorded state after the step has
// none.
void MealEditor::applyEntriesStep(std::unique_ptr<DayCommand> command, const DayViewState& before) {
  makeEdit(*command, document_, totals_);
  clearEntry();
  listMeal();
  notifyList();
  notifyEntry();
  drawMealAndDay();
  notifyCalories();
  notifyBars();
  record(std::move(command), before);
}

void MealEditor::clearDay() {
  // Only a generated menu clears the whole day; its run is the step.
  const bool inRun = menuRun_.has_value();
  const DayViewState before = viewState();
  auto command = replaceDayCommand(document_, CDay());
  makeEdit(*command, document_, totals_);
  listMeal();
  clearEntry();
  notifyList();
  notifyEntry();
  drawMealAndDay();
  notifyBars();
  if (!inRun) record(std::move(command), before);
  notifyCommands();
}

// Keeps the day and the view as they stood at the start. While menuRun_ is set, clearDay and
// addQuietly change the document without recording steps.
void MealEditor::runStarted(std::int16_t, std::string_view) { menuRun_ = MenuRunStart{document_, viewState()}; }

// Records the run as one replacement of the whole day: a clearing and 20 added foods are undone
// together, back to the view at the start. Without a started run nothing happens.
void MealEditor::runFinished() {
  if (!menuRun_) return;
  MenuRunStart start = std::move(*menuRun_);
  menuRun_.reset();
  // Only the day's content is compared, so a run that ends with the same day leaves no step
  // behind.
  if (start.day == static_cast<const CDay&>(document_)) return;
  record(replaceDayCommand(start.day, document_), start.state);
  notifyCommands();
}

// ---- Undo and redo ------------------------------------------------------------

DayViewState MealEditor::viewState() const {
  DayViewState state;
  state.totals = totals_.figures();
  state.place.meal = totals_.currentMeal();
  state.place.entry = selected_;
  // Hidden wins over just added: after addQuietly an entry can be selected while its fields show
  // nothing.
  state.place.shown = !showsFood_ ? EntryShown::kHidden : justAdded_ ? EntryShown::kJustAdded : EntryShown::kSelected;
  return state;
}

// The state after the step is read here, so the list, selection and entry fields must be final
// before the call.
void MealEditor::record(std::unique_ptr<DayCommand> command, const DayViewState& before) {
  history().record(std::move(command), before, viewState());
  notifyCommands();
}

bool MealEditor::canUndo() const { return document_.history().canUndo(); }
bool MealEditor::canRedo() const { return document_.history().canRedo(); }

// The history changes the document first and gives back the view to show; with nothing to undo it
// gives none and the view stays.
void MealEditor::undo() {
  if (auto state = history().undo(document_)) restoreView(*state);
}

void MealEditor::redo() {
  if (auto state = history().redo(document_)) restoreView(*state);
}

// totals_ is restored ahead of the list, whose meal comes from totals_.currentMeal(). The texts
// are not stored but made again from the entry in the document.
void MealEditor::restoreView(const DayViewState& state) {
  totals_.restore(state.totals);
  listMeal();
  clearEntry();
  const CMeal& m = meal();
  const int j = state.place.entry;
  // The stored entry is -1 when none was selected; then the list is shown without a selection and
  // with empty fields.
  if (j >= 0 && j < m.count()) {
    selected_ = j;
    if (state.place.shown != EntryShown::kHidden) {
      const CFood& entry = m.entry(j);
      showsFood_ = true;
      justAdded_ = state.place.shown == EntryShown::kJustAdded;
      amountText_ = amountFieldText(entry.amount());
      unitText_ = justAdded_ ? addedUnitCellText() : unitCellText(foodPortions(foods_, entry.food(), entry.amount()));
      setFatIndicator(totals_.food());
    }
  }
  notifyList();
  notifyEntry();
  drawMealAndDay();
  notifyBars();
  notifyCalories();
  notifyCommands();
}

// ---- Notifications ------------------------------------------------------------

void MealEditor::notifyList() {
  if (observer_) observer_->mealListChanged();
}
void MealEditor::notifyEntry() {
  if (observer_) observer_->entryChanged();
}
void MealEditor::notifyColumn(int column) {
  if (observer_) observer_->columnChanged(column);
}
void MealEditor::notifyBars() {
  if (observer_) observer_->requirementBarsChanged();
}
void MealEditor::notifyCalories() {
  if (observer_) observer_->caloricEquivalence(wholeCalories(totals_.day()));
}
void MealEditor::notifyFocus(EditorFocus focus) {
  if (observer_) observer_->focusRequested(focus);
}
void MealEditor::notifyCommands() {
  if (observer_) observer_->commandStatesChanged();
}

// ---- The mouse button option dialog --------------------------------------------

MouseOptionModel::MouseOptionModel(SettingsStore& settings, MouseOptions& inUse)
    : settings_(settings), inUse_(inUse), options_(readMouseOptions(settings)) {}

// The names lie one after another in the string table, in the order of the option numbers, so an
// index in this list is the option itself.
std::vector<std::string> MouseOptionModel::choices() {
  std::vector<std::string> out;
  for (int i = 0; i < kMouseOptionCount; ++i) out.emplace_back(str(vsid::kMouseOptionNameBase + i));
  return out;
}

void MouseOptionModel::chooseLeft(int option) { options_.left = validOption(option); }
void MouseOptionModel::chooseRight(int option) { options_.right = validOption(option); }

// The new options are in use even when storing them fails; the status tells the caller whether
// they were kept. Until this call the choices touch neither the settings nor the options in use.
FileStatus MouseOptionModel::confirm() {
  inUse_ = options_;
  return storeMouseOptions(settings_, options_);
}

}  // namespace px
