// Undo and redo of every edit the meal editor makes: the day, the totals and
// what the window shows come back exactly, and the modified flag follows.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "domain/analysis/analysis_state.h"
#include "domain/base/random.h"
#include "domain/day/document_file.h"
#include "domain/day/meal_copy.h"
#include "domain/day/zan_doc.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "models/meal_editor.h"
#include "view_fixtures.h"

namespace px {
namespace {

using testing::MessageRecorder;
using testing::PersonalFoods;

// Everything an edit can change that the window shows or keeps.
struct Shown {
  // Copied from the document, which is a CDay itself, so only the day part lands here; the
  // modified flag and the history are left out and have to be checked on their own.
  CDay day;
  DayViewState state;
  std::vector<std::string> items;
  std::string amount, unit;
  FatIndicator fat;
  // Compares member by member, so a member added to this struct joins the check without further
  // code, provided its type has an == of its own.
  bool operator==(const Shown&) const = default;
};

class MealEditorUndoTest : public ::testing::Test {
 protected:
  // The editor keeps working on the document, clipboard and messages given here, so a test may
  // look at or change those directly and see the editor's effect on them.
  MealEditorUndoTest() : editor_(doc_, personal_.store(), analysis_, clipboard_, &messages_) {
    editor_.start();
    // Breakfast milk, bread and a personal food; lunch one entry; the clipboard
    // holds two entries; then the day counts as saved. Items are added as the
    // food list holds them: each food's name text.
    editor_.addFood(0);
    // Each food goes to the end of the meal, so breakfast ends as entry 0 milk, 1 bread, 2 the
    // soup; the tests below pick entries by these positions.
    editor_.addFood(335);
    editor_.addFood(643);
    editor_.showMeal(2);
    editor_.addFood(46);
    // Filled directly and not through the editor, so it is no edit of the day and leaves no step
    // to undo.
    clipboard_.add(12, 30);
    clipboard_.add(644, 0);
    editor_.showMeal(0);
    editor_.showEntry(1);
    // Makes the present state the clean one. The steps of the four foods added above stay in the
    // history, which is why the tests count steps from a starting value and not from zero.
    doc_.setModified(false);
  }

  Shown shown() const {
    return {
        doc_, editor_.viewState(), editor_.items(), editor_.amountText(), editor_.unitText(), editor_.fatIndicator()};
  }

  // Two personal foods, numbered after the built-in ones: 643 is the soup (120 Calories in 250 g)
  // and 644 the pie.
  PersonalFoods personal_{"\"Soup, home-made\",250,120,5,10\n\"Pie\",80,300,4,30,15\n"};
  AnalysisState analysis_;
  CMeal clipboard_;
  CZanDoc doc_;
  MessageRecorder messages_;
  // Declared last because its constructor takes the members above, and members are built in the
  // order of their declaration.
  MealEditor editor_;
};

TEST_F(MealEditorUndoTest, EveryEditIsOneStepUndoneAndRedoneExactly) {
  // Each edit starts from a meal shown and an entry selected (-1: none).
  const struct Case {
    const char* what;
    int meal, entry;
    std::function<void(MealEditor&)> edit;
  } cases[] = {
      {"add a food", 0, 1, [](MealEditor& e) { e.addFood(644); }},
      {"add to an empty meal", 4, -1, [](MealEditor& e) { e.addFood(12); }},
      {"delete an entry", 0, 1, [](MealEditor& e) { e.deleteEntry(); }},
      {"type an amount", 0, 2, [](MealEditor& e) { e.applyAmount("75g"); }},
      {"quick amount", 2, 0, [](MealEditor& e) { e.quickAmount(32817); }},  // 3 oz.
      {"cut", 0, 0, [](MealEditor& e) { e.cutMeal(); }},
      {"paste after the selected entry", 0, 1, [](MealEditor& e) { e.pasteMeal(); }},
      {"paste with nothing selected", 2, -1, [](MealEditor& e) { e.pasteMeal(); }},
      {"clear", 2, 0, [](MealEditor& e) { e.clearMeal(); }},
      {"a meal copied from another day", 2, 0,
       [](MealEditor& e) {
         CDay yesterday;
         yesterday.meal(0).add(0, 244);
         yesterday.meal(0).add(644, 80);
         e.appendEntries(entriesToCopy(yesterday, {0, 2}), DayStepKind::kCopyMeals, "BREAKFAST");
       }},
      {"a whole day copied", 0, 1,
       [](MealEditor& e) {
         CDay yesterday;
         yesterday.meal(1).add(12, 30);
         yesterday.meal(4).add(46, 50);
         e.appendEntries(entriesToCopy(yesterday, {}), DayStepKind::kCopyMeals, "yesterday");
       }},
      {"generated menu", 2, 0,
       [](MealEditor& e) {
         // A fixed seed, so that a failure with this menu can be repeated.
         RandomGenerator random(4711);
         GenerateMenu(e, 1800, random);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The meal comes first, since the entry number counts within the meal shown.
    editor_.showMeal(c.meal);
    editor_.showEntry(c.entry);
    const Shown before = shown();
    const std::size_t steps = doc_.history().undoCount();
    c.edit(editor_);
    const Shown after = shown();
    // Stops the test here because an edit that changed nothing would add no step, and the undo
    // below would then take back an earlier one.
    ASSERT_FALSE(after.day == before.day);
    EXPECT_EQ(doc_.history().undoCount(), steps + 1);  // one step, however many entries
    EXPECT_TRUE(doc_.isModified());

    editor_.undo();
    EXPECT_EQ(shown(), before);
    // The totals are worked out anew from the entries of every meal, so a wrong figure in a meal
    // that is not shown is found too.
    for (int m = 0; m < kMealCount; ++m)
      EXPECT_EQ(editor_.totals().meal(m), mealTotals(personal_.store(), doc_.meal(m)));
    EXPECT_FALSE(doc_.isModified());  // back at the saved state
    editor_.redo();
    EXPECT_EQ(shown(), after);
    EXPECT_TRUE(doc_.isModified());
    // Puts the day back to its saved state for the next case, which relies on it: the flag is not
    // reset in the loop. The step left to redo is dropped by the next edit.
    editor_.undo();
    EXPECT_TRUE(editor_.canRedo());
  }
}

TEST_F(MealEditorUndoTest, ANewEditDropsTheUndoneStepsAndSavingMovesTheCleanState) {
  const std::uint16_t bread = doc_.meal(0).entry(1).amount();
  editor_.deleteEntry();
  editor_.undo();
  editor_.applyAmount("10");
  EXPECT_FALSE(editor_.canRedo());
  // The clean state now lies after the amount step. Undoing that step leaves it, so the day counts
  // as modified although this was the clean state before; redoing returns to it.
  doc_.setModified(false);  // saved with 10 g
  editor_.undo();
  EXPECT_TRUE(doc_.isModified());
  EXPECT_EQ(doc_.meal(0).entry(1).amount(), bread);
  editor_.redo();
  EXPECT_FALSE(doc_.isModified());
  EXPECT_EQ(editor_.amountText(), "10g");
}

// An undo has to bring back the totals as they were, not work them out again from the entries: for
// 250 g of soup that would now give 240 Calories where 120 were counted.
TEST_F(MealEditorUndoTest, UndoKeepsTheFiguresOfTheTimeWhenThePersonalFileChanged) {
  editor_.showEntry(2);  // the soup
  const Shown before = shown();
  editor_.applyAmount("500");
  // The file is edited: the soup has twice the Calories now.
  std::ofstream(personal_.path(), std::ios::binary | std::ios::trunc)
      << "\"Soup, home-made\",250,240,5,10\n\"Pie\",80,300,4,30,15\n";
  // Proves that the store has read the changed file; otherwise the old figures would come back
  // below whether or not the undo kept them.
  ASSERT_EQ(foodNutrients(personal_.store(), 643, 250)[kEnergy], 240);
  editor_.undo();
  EXPECT_EQ(shown().state.totals, before.state.totals);
}

TEST_F(MealEditorUndoTest, ACopyThatFindsNothingOrPassesTheDaysLimitChangesNothing) {
  CDay empty;
  CDay huge;
  // Exactly as many entries as a day can hold, so the copy is refused only because of the 4
  // already there (3 at breakfast, 1 at lunch): 32764 + 4 = 32768, the number in the message.
  for (int k = 0; k < kMaxDayFileEntries; ++k) huge.meal(3).add(0, 1);
  const Shown before = shown();
  EXPECT_FALSE(editor_.appendEntries(entriesToCopy(empty, {0, 0}), DayStepKind::kCopyMeals, "BREAKFAST of 2026-05-03"));
  EXPECT_FALSE(editor_.appendEntries(entriesToCopy(huge, {}), DayStepKind::kCopyMeals, "2026-05-03"));
  EXPECT_EQ(shown(), before);
  EXPECT_FALSE(editor_.canRedo());
  EXPECT_EQ(messages_.texts,
            (std::vector<std::string>{"BREAKFAST of 2026-05-03 has no entries: nothing was copied.",
                                      "The day would hold 32768 entries, more than the 32764 a day can hold. "
                                      "Nothing was copied."}));
  EXPECT_FALSE(doc_.isModified());
  // The copy lands after the meal's own entries, in order.
  CDay other;
  other.meal(0).add(12, 30);
  other.meal(0).add(0, 100);
  ASSERT_TRUE(editor_.appendEntries(entriesToCopy(other, {0, 0}), DayStepKind::kCopyMeals, "BREAKFAST"));
  // Three entries of its own and two copied, so the copies are entries 3 and 4.
  ASSERT_EQ(doc_.meal(0).count(), 5);
  EXPECT_EQ(doc_.meal(0).entry(3), CFood(12, 30));
  EXPECT_EQ(doc_.meal(0).entry(4), CFood(0, 100));
  EXPECT_EQ(undoItemText(doc_.history().undoKind()), "&Undo Copy Meal\tCtrl+Z");
}

TEST_F(MealEditorUndoTest, NothingToUndoChangesNothing) {
  CZanDoc fresh;
  MealEditor editor(fresh, personal_.store(), analysis_, clipboard_, nullptr);
  // Starting the editor is not an edit: it leaves no step behind and the day unmodified.
  editor.start();
  EXPECT_FALSE(editor.canUndo());
  EXPECT_FALSE(editor.canRedo());
  editor.undo();
  editor.redo();
  EXPECT_EQ(static_cast<const CDay&>(fresh), CDay());
  EXPECT_FALSE(fresh.isModified());
}

}  // namespace
}  // namespace px
