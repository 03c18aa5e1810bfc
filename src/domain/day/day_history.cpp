/*
 * Makes edits to a day undoable. Each kind of edit is a command that keeps, by value, what it
 * needs to carry out the edit and take it back. makeEdit applies a command to the running totals
 * and the day; DayHistory::record then stores it with the view state before and after. In the
 * history, position_ splits the steps into done ones before it and undone ones from it on, and
 * clean_ remembers one such position. Commands find entries by index, so they work only when steps
 * are undone and redone strictly in order.
 */
#include "domain/day/day_history.h"

#include <utility>

namespace px {

namespace {

std::size_t entriesBytes(std::size_t count) { return count * sizeof(CFood); }

// An estimate for the byte limit: each entry counts with its own size plus the pointer the meal
// holds to it.
std::size_t dayBytes(const CDay& day) {
  const auto count = static_cast<std::size_t>(day.entryCount());
  return sizeof(CDay) + count * (sizeof(CFood) + sizeof(void*));
}

class AddEntry : public DayCommand {
 public:
  AddEntry(int meal, CFood entry) : meal_(meal), entry_(entry) {}
  DayStepKind kind() const override { return DayStepKind::kAddFood; }
  void redo(CDay& day) const override { day.meal(meal_).add(entry_.food(), entry_.amount()); }
  void undo(CDay& day) const override {
    CMeal& meal = day.meal(meal_);
    // The last entry is the added one only because later steps have been undone before this one.
    meal.remove(meal.count() - 1);
  }
  void changeTotals(const CDay&, RunningTotals& totals) const override {
    totals.addEntry(meal_, entry_.food(), entry_.amount());
  }
  std::size_t bytes() const override { return sizeof(*this); }

 private:
  int meal_;
  CFood entry_;
};

class DeleteEntry : public DayCommand {
 public:
  DeleteEntry(int meal, int index, CFood entry) : meal_(meal), index_(index), entry_(entry) {}
  DayStepKind kind() const override { return DayStepKind::kDeleteFood; }
  void redo(CDay& day) const override { day.meal(meal_).remove(index_); }
  // The deleted entry is rebuilt from the stored copy at its old index, so the meal's order comes
  // back too.
  void undo(CDay& day) const override { day.meal(meal_).insert(index_, entry_.food(), entry_.amount()); }
  void changeTotals(const CDay&, RunningTotals& totals) const override {
    totals.removeEntry(meal_, entry_.food(), entry_.amount());
  }
  std::size_t bytes() const override { return sizeof(*this); }

 private:
  int meal_;
  int index_;
  CFood entry_;
};

class ChangeAmount : public DayCommand {
 public:
  ChangeAmount(int meal, int index, std::uint16_t from, std::uint16_t to)
      : meal_(meal), index_(index), from_(from), to_(to) {}
  DayStepKind kind() const override { return DayStepKind::kChangeAmount; }
  void redo(CDay& day) const override { set(day, to_); }
  void undo(CDay& day) const override { set(day, from_); }
  // The totals hold the entry's nutrients (it is the selected one): they go out,
  // the new amount's come in.
  void changeTotals(const CDay& day, RunningTotals& totals) const override {
    const CMeal& meal = day.meal(meal_);
    if (index_ >= 0 && index_ < meal.count()) totals.changeAmount(meal_, meal.entry(index_).food(), to_);
  }
  std::size_t bytes() const override { return sizeof(*this); }

 private:
  void set(CDay& day, std::uint16_t grams) const {
    CMeal& meal = day.meal(meal_);
    // An index outside the meal changes nothing, whereas entry() would throw. changeTotals makes
    // the same test, so day and totals skip the edit together.
    if (index_ >= 0 && index_ < meal.count()) meal.entry(index_).setAmount(grams);
  }
  int meal_;
  int index_;
  std::uint16_t from_;
  std::uint16_t to_;
};

class PasteEntries : public DayCommand {
 public:
  // at has to lie within the meal, 0 to its count: insert would clamp another value, but undo
  // removes at the value as given.
  PasteEntries(int meal, int at, std::vector<CFood> entries) : meal_(meal), at_(at), entries_(std::move(entries)) {}
  DayStepKind kind() const override { return DayStepKind::kPasteMeal; }
  void redo(CDay& day) const override {
    CMeal& meal = day.meal(meal_);
    int k = at_;
    // Moving k along keeps the pasted order: A, B pasted at 1 into X, Y gives X, A, B, Y.
    for (const CFood& e : entries_) meal.insert(k++, e.food(), e.amount());
  }
  void undo(CDay& day) const override {
    CMeal& meal = day.meal(meal_);
    // The index stays the same because each removal moves the next pasted entry down to at_.
    for (std::size_t i = 0; i < entries_.size(); ++i) meal.remove(at_);
  }
  void changeTotals(const CDay&, RunningTotals& totals) const override {
    CMeal pasted;
    for (const CFood& e : entries_) pasted.add(e.food(), e.amount());
    totals.addList(meal_, pasted);
  }
  std::size_t bytes() const override { return sizeof(*this) + entriesBytes(entries_.capacity()); }

 private:
  int meal_;
  int at_;
  std::vector<CFood> entries_;
};

class EmptyMeal : public DayCommand {
 public:
  // entries must be the meal's full content in order, taken before the meal is emptied, because
  // undo rebuilds the meal from nothing else.
  EmptyMeal(DayStepKind kind, int meal, std::vector<CFood> entries)
      : kind_(kind), meal_(meal), entries_(std::move(entries)) {}
  DayStepKind kind() const override { return kind_; }
  void redo(CDay& day) const override { day.meal(meal_).removeAll(); }
  void undo(CDay& day) const override {
    CMeal& meal = day.meal(meal_);
    meal.removeAll();
    for (const CFood& e : entries_) meal.add(e.food(), e.amount());
  }
  void changeTotals(const CDay&, RunningTotals& totals) const override { totals.clearMeal(meal_); }
  std::size_t bytes() const override { return sizeof(*this) + entriesBytes(entries_.capacity()); }

 private:
  DayStepKind kind_;
  int meal_;
  std::vector<CFood> entries_;
};

class ReplaceDay : public DayCommand {
 public:
  // Both days are copied in full, so later edits to the originals do not reach the stored step.
  // This makes the step large, and bytes() counts both copies.
  ReplaceDay(const CDay& before, const CDay& after) : before_(before), after_(after) {}
  DayStepKind kind() const override { return DayStepKind::kGeneratedMenu; }
  void redo(CDay& day) const override { copyMeals(after_, day); }
  void undo(CDay& day) const override { copyMeals(before_, day); }
  // The whole day replaced: its totals are those of the new day; emptied, the day
  // and meal totals become zero.
  void changeTotals(const CDay&, RunningTotals& totals) const override {
    if (after_.entryCount() == 0)
      totals.clearDay();
    else
      totals.rebuild(after_);
  }
  std::size_t bytes() const override { return sizeof(*this) + dayBytes(before_) + dayBytes(after_); }

 private:
  // Only the meals: `day` may be a document, whose other members stay.
  static void copyMeals(const CDay& from, CDay& to) {
    for (int m = 0; m < kMealCount; ++m) to.meal(m) = from.meal(m);
  }
  CDay before_;
  CDay after_;
};

class AppendEntries : public DayCommand {
 public:
  AppendEntries(DayStepKind kind, CopiedEntries entries) : kind_(kind), entries_(std::move(entries)) {}
  DayStepKind kind() const override { return kind_; }
  void redo(CDay& day) const override { appendEntries(day, entries_); }
  void undo(CDay& day) const override { removeAppendedEntries(day, entries_); }
  void changeTotals(const CDay&, RunningTotals& totals) const override {
    // Adds the same entries to the totals, meal by meal, that redo appends to the day.
    for (int m = 0; m < kMealCount; ++m)
      for (const CFood& e : entries_.byMeal[static_cast<std::size_t>(m)]) totals.addEntry(m, e.food(), e.amount());
  }
  std::size_t bytes() const override {
    std::size_t n = sizeof(*this);
    // Counts the capacity, not the size, since that is the memory the vectors hold.
    for (const auto& meal : entries_.byMeal) n += entriesBytes(meal.capacity());
    return n;
  }

 private:
  DayStepKind kind_;
  CopiedEntries entries_;
};

}  // namespace

std::unique_ptr<DayCommand> appendEntriesCommand(DayStepKind kind, CopiedEntries entries) {
  return std::make_unique<AppendEntries>(kind, std::move(entries));
}

void makeEdit(const DayCommand& command, CDay& day, RunningTotals& totals) {
  // Totals come first: changeTotals is handed the day as it was before the edit, and ChangeAmount
  // looks up its entry there.
  command.changeTotals(day, totals);
  command.redo(day);
}

std::unique_ptr<DayCommand> addEntryCommand(int meal, CFood entry) { return std::make_unique<AddEntry>(meal, entry); }
std::unique_ptr<DayCommand> deleteEntryCommand(int meal, int index, CFood entry) {
  return std::make_unique<DeleteEntry>(meal, index, entry);
}
std::unique_ptr<DayCommand> changeAmountCommand(int meal, int index, std::uint16_t from, std::uint16_t to) {
  return std::make_unique<ChangeAmount>(meal, index, from, to);
}
std::unique_ptr<DayCommand> pasteEntriesCommand(int meal, int at, std::vector<CFood> entries) {
  return std::make_unique<PasteEntries>(meal, at, std::move(entries));
}
std::unique_ptr<DayCommand> emptyMealCommand(DayStepKind kind, int meal, std::vector<CFood> entries) {
  // A kind other than kCutMeal is stored as kClearMeal, so the step reports one of these two.
  return std::make_unique<EmptyMeal>(kind == DayStepKind::kCutMeal ? kind : DayStepKind::kClearMeal, meal,
                                     std::move(entries));
}
std::unique_ptr<DayCommand> replaceDayCommand(const CDay& before, const CDay& after) {
  return std::make_unique<ReplaceDay>(before, after);
}

// The command must already have been carried out, for instance by makeEdit: it is stored as done
// and not run here. Afterwards the oldest steps are dropped while a limit is exceeded, but the
// newest one stays even if it is over the byte limit alone.
void DayHistory::record(std::unique_ptr<DayCommand> command, const DayViewState& before, const DayViewState& after) {
  if (!command) return;
  // The undone steps go; a clean mark among them is lost.
  while (steps_.size() > position_) {
    bytes_ -= steps_.back().bytes;
    steps_.pop_back();
  }
  // With the mark at 5 and the day undone to 3, a new edit makes state 5 unreachable. A mark at 3
  // or below stays, as undo still leads there.
  if (clean_ && *clean_ > position_) clean_.reset();
  // Measured before the command is moved away, and kept in the step so that exactly the same
  // number is subtracted when the step goes.
  const std::size_t size = sizeof(Step) + command->bytes();
  steps_.push_back(Step{std::move(command), before, after, size});
  bytes_ += size;
  ++position_;
  while (steps_.size() > 1 && (steps_.size() > stepLimit_ || bytes_ > byteLimit_)) dropOldest();
}

void DayHistory::dropOldest() {
  bytes_ -= steps_.front().bytes;
  steps_.pop_front();
  // Positions count from the front, so position_ and the clean mark both move down by one: a mark
  // at 3 becomes 2.
  --position_;
  if (clean_) {
    // A mark at 0 is the state before the dropped step, which undo can no longer reach.
    if (*clean_ == 0)
      clean_.reset();
    else
      --*clean_;
  }
}

std::optional<DayStepKind> DayHistory::undoKind() const {
  if (!canUndo()) return std::nullopt;
  // The last done step sits just before position_; the next one to redo sits at position_ itself.
  return steps_[position_ - 1].command->kind();
}

std::optional<DayStepKind> DayHistory::redoKind() const {
  if (!canRedo()) return std::nullopt;
  return steps_[position_].command->kind();
}

std::optional<DayViewState> DayHistory::undo(CDay& day) {
  if (!canUndo()) return std::nullopt;
  // The step stays in the list after position_ moves back, which is what lets redo find it. Only
  // the day is changed here, not any RunningTotals; the caller gets the view state from before the
  // edit.
  const Step& step = steps_[--position_];
  step.command->undo(day);
  return step.before;
}

std::optional<DayViewState> DayHistory::redo(CDay& day) {
  if (!canRedo()) return std::nullopt;
  // Taken at position_ before it moves on, the mirror of undo, and answered with the view state
  // from after the edit.
  const Step& step = steps_[position_++];
  step.command->redo(day);
  return step.after;
}

void DayHistory::clear() {
  steps_.clear();
  position_ = 0;
  // The day as it stands becomes the clean state, since position_ is 0 as well.
  clean_ = 0;
  bytes_ = 0;
}

}  // namespace px
