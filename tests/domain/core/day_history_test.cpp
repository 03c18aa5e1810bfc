#include "domain/day/day_history.h"

#include <gtest/gtest.h>

#include <functional>

#include "domain/day/zan_doc.h"

namespace px {
namespace {

// Breakfast: milk, bread, egg; lunch: one entry; the rest empty.
CDay sampleDay() {
  CDay day;
  day.meal(0).add(0, 244);
  day.meal(0).add(335, 52);
  day.meal(0).add(46, 50);
  day.meal(2).add(12, 100);
  return day;
}

// A state that tells steps apart: the meal shown and the entry selected.
DayViewState stateAt(int meal, int entry) {
  DayViewState s;
  s.totals.currentMeal = static_cast<std::uint16_t>(meal);
  s.totals.day[0] = ExactAmount::fromWhole(meal * 100 + entry);
  s.place = DayPlace{meal, entry, entry >= 0 ? EntryShown::kSelected : EntryShown::kHidden};
  return s;
}

TEST(DayCommands, EachChangesTheDayAndTakesItBackExactly) {
  CDay generated;
  generated.meal(1).add(7, 30);
  generated.meal(5).add(600, 0);
  const struct Case {
    const char* what;
    std::function<std::unique_ptr<DayCommand>()> command;
    std::function<void(CDay&)> expected;  // the same change, made by hand
  } cases[] = {
      {"add", [] { return addEntryCommand(0, CFood(9, 25)); }, [](CDay& d) { d.meal(0).add(9, 25); }},
      {"delete the middle entry", [] { return deleteEntryCommand(0, 1, CFood(335, 52)); },
       [](CDay& d) { d.meal(0).remove(1); }},
      {"change an amount", [] { return changeAmountCommand(0, 2, 50, 1234); },
       [](CDay& d) { d.meal(0).entry(2).setAmount(1234); }},
      {"paste inside a meal",
       [] {
         return pasteEntriesCommand(0, 1, {CFood(1, 10), CFood(2, 20)});
       },
       [](CDay& d) {
         d.meal(0).insert(1, 1, 10);
         d.meal(0).insert(2, 2, 20);
       }},
      {"paste first", [] { return pasteEntriesCommand(2, 0, {CFood(3, 30)}); },
       [](CDay& d) { d.meal(2).insert(0, 3, 30); }},
      {"cut",
       [] {
         return emptyMealCommand(DayStepKind::kCutMeal, 0, {CFood(0, 244), CFood(335, 52), CFood(46, 50)});
       },
       [](CDay& d) { d.meal(0).removeAll(); }},
      {"clear", [] { return emptyMealCommand(DayStepKind::kClearMeal, 2, {CFood(12, 100)}); },
       [](CDay& d) { d.meal(2).removeAll(); }},
      {"generated menu", [&] { return replaceDayCommand(sampleDay(), generated); }, [&](CDay& d) { d = generated; }},
      {"day emptied", [] { return replaceDayCommand(sampleDay(), CDay()); }, [](CDay& d) { d = CDay(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CDay before = sampleDay();
    CDay after = sampleDay();
    c.expected(after);
    ASSERT_FALSE(after == before);

    CZanDoc doc;  // a document, as the window edits it
    static_cast<CDay&>(doc) = before;
    const auto command = c.command();
    command->redo(doc);
    EXPECT_EQ(static_cast<const CDay&>(doc), after);
    command->undo(doc);
    EXPECT_EQ(static_cast<const CDay&>(doc), before);
    command->redo(doc);
    EXPECT_EQ(static_cast<const CDay&>(doc), after);

    // Made as an edit, the day and its running totals change together: the totals
    // are those of the day after it (the selected entry, whose nutrients the totals
    // hold, is the one an amount is changed of).
    CZanDoc edited;
    static_cast<CDay&>(edited) = before;
    RunningTotals totals(builtInFoodsOnly());
    totals.rebuild(edited);
    totals.selectEntry(46, 50);
    makeEdit(*c.command(), edited, totals);
    EXPECT_EQ(static_cast<const CDay&>(edited), after);
    for (int m = 0; m < kMealCount; ++m) EXPECT_EQ(totals.meal(m), mealTotals(builtInFoodsOnly(), after.meal(m))) << m;
    EXPECT_EQ(totals.day(), dayTotals(builtInFoodsOnly(), after));
  }
}

TEST(DayHistory, UndoAndRedoWalkTheStepsAndGiveBackTheirStates) {
  CDay day;
  DayHistory history;
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.undo(day));
  EXPECT_FALSE(history.redo(day));

  auto first = addEntryCommand(0, CFood(1, 10));
  first->redo(day);
  history.record(std::move(first), stateAt(0, -1), stateAt(0, 0));
  auto second = changeAmountCommand(0, 0, 10, 20);
  second->redo(day);
  history.record(std::move(second), stateAt(0, 0), stateAt(0, 5));
  EXPECT_EQ(history.undoKind(), DayStepKind::kChangeAmount);
  EXPECT_FALSE(history.redoKind());

  EXPECT_EQ(history.undo(day), stateAt(0, 0));
  EXPECT_EQ(day.meal(0).entry(0).amount(), 10);
  EXPECT_EQ(history.redoKind(), DayStepKind::kChangeAmount);
  EXPECT_EQ(history.undo(day), stateAt(0, -1));
  EXPECT_EQ(day.meal(0).count(), 0);
  EXPECT_FALSE(history.canUndo());
  EXPECT_EQ(history.redo(day), stateAt(0, 0));
  EXPECT_EQ(history.undoKind(), DayStepKind::kAddFood);

  // A new step drops the one still undone.
  auto other = addEntryCommand(3, CFood(2, 5));
  other->redo(day);
  history.record(std::move(other), stateAt(0, 0), stateAt(3, 0));
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.undoCount(), 2u);
  EXPECT_EQ(history.undo(day), stateAt(0, 0));
  EXPECT_EQ(day.meal(3).count(), 0);
  EXPECT_EQ(day.meal(0).entry(0).amount(), 10);  // the dropped change stays away
}

TEST(DayHistory, CleanMarkFollowsTheSavedState) {
  CZanDoc doc;
  DayHistory& history = doc.history();
  EXPECT_FALSE(doc.isModified());
  auto add = [&](FoodId food) {
    auto c = addEntryCommand(0, CFood(food, 10));
    c->redo(doc);
    history.record(std::move(c), {}, {});
  };
  add(1);
  add(2);
  EXPECT_TRUE(doc.isModified());
  doc.setModified(false);  // saved with two entries
  add(3);
  EXPECT_TRUE(doc.isModified());
  history.undo(doc);
  EXPECT_FALSE(doc.isModified());  // back at the saved state
  history.undo(doc);
  EXPECT_TRUE(doc.isModified());  // before it is a change too
  history.redo(doc);
  EXPECT_FALSE(doc.isModified());

  // Undone past the save and edited anew: the saved state cannot come back.
  history.undo(doc);
  add(4);
  history.undo(doc);
  history.redo(doc);
  EXPECT_TRUE(doc.isModified());
  while (history.canUndo()) {
    history.undo(doc);
    EXPECT_TRUE(doc.isModified());
  }

  // A forced mark lasts until the next save.
  doc.setModified(false);
  doc.setModified(true);
  EXPECT_TRUE(doc.isModified());
  doc.setModified(false);
  EXPECT_FALSE(doc.isModified());
}

TEST(DayHistory, KeepsTheLatestStepsWithinItsBound) {
  CZanDoc doc;
  DayHistory& history = doc.history();
  const std::size_t total = kDayHistorySteps + 50;
  for (std::size_t i = 0; i < total; ++i) {
    auto c = addEntryCommand(0, CFood(static_cast<FoodId>(i % 600), 10));
    c->redo(doc);
    history.record(std::move(c), {}, {});
  }
  EXPECT_EQ(history.undoCount(), kDayHistorySteps);
  EXPECT_LT(history.bytes(), kDayHistoryBytes);
  while (history.canUndo()) history.undo(doc);
  // The 50 oldest steps are no longer undoable; their entries stay, in order.
  ASSERT_EQ(doc.meal(0).count(), 50);
  EXPECT_EQ(doc.meal(0).entry(49).food(), 49);
  EXPECT_TRUE(doc.isModified());  // the empty starting day is out of reach

  // Large steps are bounded by their bytes; one larger than the whole budget
  // stays, alone.
  const std::size_t budget = 64 * 1024;
  DayHistory big(kDayHistorySteps, budget);
  for (int i = 0; i < 20; ++i) big.record(pasteEntriesCommand(1, 0, std::vector<CFood>(200, CFood(1, 1))), {}, {});
  EXPECT_LE(big.bytes(), budget);
  EXPECT_GT(big.undoCount(), 1u);
  EXPECT_LT(big.undoCount(), 20u);
  big.record(pasteEntriesCommand(1, 0, std::vector<CFood>(budget / sizeof(CFood) + 1, CFood(1, 1))), {}, {});
  EXPECT_EQ(big.undoCount(), 1u);
  EXPECT_EQ(big.undoKind(), DayStepKind::kPasteMeal);
}

}  // namespace
}  // namespace px
