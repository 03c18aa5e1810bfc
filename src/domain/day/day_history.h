#pragma once
// DayHistory: the undo and redo steps of one document's day.
//
// Every change a window makes to its day is one step: a small command object
// (DayCommand) that can make its change to the day again (redo) and take it back
// (undo), kept with what the window's running totals and place (the meal shown,
// the entry selected, how the food column shows it) were before and after the
// change. Undo and redo therefore give back the day, the totals and what the
// window showed exactly as they were, whatever the personal food file says by then.
//
// The steps form one stack: a new step drops the steps that were undone. The
// clean mark is the place in the stack where the day was last saved or opened;
// the document is unmodified exactly while the history stands at it. A mark lost
// with dropped steps (undone and then replaced, or too old to keep) never returns.
//
// Memory is bounded: the latest kDayHistorySteps steps are kept, and no more
// than kDayHistoryBytes of them; the oldest go first, the newest always stays.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "domain/day/day.h"
#include "domain/day/meal_copy.h"
#include "domain/day/running_totals.h"

namespace px {

inline constexpr std::size_t kDayHistorySteps = 1000;
inline constexpr std::size_t kDayHistoryBytes = std::size_t{64} << 20;

// The kinds of day edits; each names its step in the Undo and Redo menu items.
enum class DayStepKind {
  kAddFood,
  kDeleteFood,
  kChangeAmount,
  kCutMeal,
  kPasteMeal,
  kClearMeal,
  kGeneratedMenu,
  kCopyMeals,       // meals repeated from another day
  kInsertTemplate,  // a saved meal template
  kEatFromLibrary,  // a library food eaten (and made a personal food)
  kImportDiary,     // entries an import wrote into the day's file
};

// How the food column shows the selected entry: not at all, as selected (its
// portions in the unit cell) or as just added ("1 unit").
enum class EntryShown : std::uint8_t { kHidden, kSelected, kJustAdded };

// Where a window stands in its day.
struct DayPlace {
  int meal = 0;
  int entry = -1;  // the selected entry of that meal, -1 for none
  EntryShown shown = EntryShown::kHidden;
  bool operator==(const DayPlace&) const = default;
};

// What a step gives back to the window: its totals and its place.
struct DayViewState {
  RunningTotals::Figures totals;
  DayPlace place;
  bool operator==(const DayViewState&) const = default;
};

// One edit of the day. redo() makes the change (also the first time), undo()
// takes it back; each expects the day as the other left it. An edit is first made
// through makeEdit(), which changes the day and its running totals together.
class DayCommand {
 public:
  virtual ~DayCommand() = default;
  virtual DayStepKind kind() const = 0;
  virtual void redo(CDay& day) const = 0;
  virtual void undo(CDay& day) const = 0;
  // The change of the running totals of `day` (as it is before the change) that
  // goes with redo(): an entry's nutrients added or taken out, a meal emptied.
  virtual void changeTotals(const CDay& day, RunningTotals& totals) const = 0;
  // Memory the command holds, for the history's bound.
  virtual std::size_t bytes() const = 0;
};

// The commands, one per kind of edit.
// `entry` appended to meal m.
std::unique_ptr<DayCommand> addEntryCommand(int meal, CFood entry);
// Entry `index` of meal m (which is `entry`) removed.
std::unique_ptr<DayCommand> deleteEntryCommand(int meal, int index, CFood entry);
// The amount of entry `index` of meal m changed from `from` to `to` grams.
std::unique_ptr<DayCommand> changeAmountCommand(int meal, int index, std::uint16_t from, std::uint16_t to);
// `entries` inserted into meal m before entry `at` (a paste).
std::unique_ptr<DayCommand> pasteEntriesCommand(int meal, int at, std::vector<CFood> entries);
// Every entry of meal m removed (`entries`, in order): a cut (kCutMeal) or a clear.
std::unique_ptr<DayCommand> emptyMealCommand(DayStepKind kind, int meal, std::vector<CFood> entries);
// The whole day replaced (a generated menu).
std::unique_ptr<DayCommand> replaceDayCommand(const CDay& before, const CDay& after);
// Entries appended to the ends of meals (meal_copy.h), as one step of `kind`.
std::unique_ptr<DayCommand> appendEntriesCommand(DayStepKind kind, CopiedEntries entries);

// Makes the edit `command` on `day` and the same change on `totals`, the running
// totals of that day: the one way a window's edit changes its day and totals.
void makeEdit(const DayCommand& command, CDay& day, RunningTotals& totals);

class DayHistory {
 public:
  explicit DayHistory(std::size_t stepLimit = kDayHistorySteps, std::size_t byteLimit = kDayHistoryBytes)
      : stepLimit_(stepLimit), byteLimit_(byteLimit) {}

  // Adds a step whose change has been made to the day already; the undone steps
  // are dropped.
  void record(std::unique_ptr<DayCommand> command, const DayViewState& before, const DayViewState& after);

  bool canUndo() const { return position_ > 0; }
  bool canRedo() const { return position_ < steps_.size(); }
  // The kind of the step undo (redo) would take back (make again).
  std::optional<DayStepKind> undoKind() const;
  std::optional<DayStepKind> redoKind() const;
  // Takes the last step back on `day`; the state to show then. Nothing when
  // there is no step to undo.
  std::optional<DayViewState> undo(CDay& day);
  // Makes the last undone step again on `day`; the state to show then.
  std::optional<DayViewState> redo(CDay& day);

  // Whether the day is as it was at the clean mark.
  bool isClean() const { return clean_ && *clean_ == position_; }
  // The day is saved (or was opened) as it is now.
  void markClean() { clean_ = position_; }
  // No state of the history is the saved one any more (the file was written with a
  // day that none of the steps shows).
  void forgetCleanMark() { clean_.reset(); }
  // Forgets every step; the day as it is now is clean.
  void clear();

  std::size_t undoCount() const { return position_; }
  std::size_t redoCount() const { return steps_.size() - position_; }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Step {
    std::unique_ptr<DayCommand> command;
    DayViewState before;
    DayViewState after;
    std::size_t bytes = 0;
  };
  void dropOldest();

  std::size_t stepLimit_;
  std::size_t byteLimit_;
  std::deque<Step> steps_;
  std::size_t position_ = 0;  // steps done; steps_[position_] is the next redo
  std::optional<std::size_t> clean_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace px
