/*
 * Drives a meal editor over a day document and checks that each edit leaves the entries, the
 * listed items, the selection, the running totals and the reported messages in step. Most tests
 * share a fixture whose editor is already started on an empty day. They fill meals through the
 * editor itself, act on the selected entry or the shown meal, then compare the running totals with
 * totals computed afresh from the day. A recording observer keeps what the editor announced, so
 * tests can look at the latest value or at the whole sequence. The remaining tests cover the
 * amount texts and menus, the stored mouse options and menu generation in a window.
 */
#include "models/meal_editor.h"

#include <gtest/gtest.h>

#include "domain/analysis/analysis_state.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "domain/day/zan_doc.h"
#include "view_fixtures.h"

namespace px {
namespace {

using testing::MessageRecorder;

// Keeps calories, columns and focus requests in order of arrival, so a test can read the latest
// with back(). That call needs at least one earlier notification, because back() on an empty
// vector is undefined.
class Recorder : public MealEditorObserver {
 public:
  void mealListChanged() override { ++lists; }
  void entryChanged() override { ++entries; }
  void columnChanged(int column) override { columns.push_back(column); }
  void requirementBarsChanged() override { ++bars; }
  // The parameter hides the member of the same name, so the member is reached through this.
  void caloricEquivalence(std::int32_t calories) override { this->calories.push_back(calories); }
  void focusRequested(EditorFocus focus) override { focuses.push_back(focus); }
  int lists = 0, entries = 0, bars = 0;
  std::vector<int> columns;
  std::vector<std::int32_t> calories;
  std::vector<EditorFocus> focuses;
};

// Members are built in the order they are declared, not in the order of the initializer list. The
// editor is handed the document, analysis state, clipboard, messages and recorder, so it has to
// stay the last member: built after them and destroyed before them.
class MealEditorTest : public ::testing::Test {
 protected:
  MealEditorTest() : editor_(doc_, builtInFoodsOnly(), analysis_, clipboard_, &messages_, &recorder_) {
    editor_.start();
  }

  // The invariant every edit keeps: the running totals are those of the day.
  void expectTotalsMatchTheDay() {
    // The expected side is computed from the entries on each call, so an edit that changed the day
    // but missed a running total shows up here, with the meal index in the failure text.
    for (int m = 0; m < kMealCount; ++m)
      EXPECT_EQ(editor_.totals().meal(m), mealTotals(builtInFoodsOnly(), doc_.meal(m))) << m;
    EXPECT_EQ(editor_.totals().day(), dayTotals(builtInFoodsOnly(), doc_));
  }
  // Fills meal m with the given foods, one serving each.
  void fill(int m, std::initializer_list<FoodId> foods) {
    // Leaves meal m as the shown one. Adding also selects the new entry, so a test that needs no
    // selection must call showMeal again.
    editor_.showMeal(m);
    for (FoodId f : foods) editor_.addFood(f);
  }

  AnalysisState analysis_;
  CMeal clipboard_;
  CZanDoc doc_;
  MessageRecorder messages_;
  Recorder recorder_;
  MealEditor editor_;
};

TEST(Amounts, FieldAndUnitTexts) {
  EXPECT_EQ(amountFieldText(244), "244g");
  EXPECT_EQ(unitCellText(1.5), "1.5 u.");
  EXPECT_EQ(addedUnitCellText(), "1 unit ");
}

TEST(Amounts, QuickAmountTables) {
  // The serving portion .33 of a 244 g cup: 80.52, fraction dropped.
  EXPECT_EQ(quickAmountGrams(32798, 244), 80);
  EXPECT_EQ(quickAmountGrams(32795, 3), 1);  // .1 of 3 g is 0.3: 0 becomes 1
  // Five servings of 1235 g give 6175 g; a large result is not cut down to the 500 g that ends the
  // gram menu.
  EXPECT_EQ(quickAmountGrams(32806, 1235), 6175);
  // The grams fit 28.35 g an ounce with the fraction dropped: 8 ounces are 226.8 g and give 226,
  // where rounding would give 227. The 244 g serving passed in plays no part.
  const std::uint16_t ounces[] = {28, 56, 85, 113, 141, 170, 198, 226};
  for (int n = 0; n < 8; ++n) EXPECT_EQ(quickAmountGrams(32815 + n, 244), ounces[n]) << n + 1;
  EXPECT_EQ(quickAmountGrams(32825, 244), 10);
  EXPECT_EQ(quickAmountGrams(32834, 244), 500);
  // A command outside the tables gives a result that tests false. 32807 comes directly after the
  // last serving command checked above, 32806, and before the first ounce command, 32815.
  EXPECT_FALSE(quickAmountGrams(0, 244));
  EXPECT_FALSE(quickAmountGrams(32807, 244));

  const PopupMenu serving = quickAmountMenu(kMouseServing);
  ASSERT_EQ(serving.size(), 13u);
  EXPECT_EQ(serving[3].text, ".33");
  EXPECT_EQ(serving.back().text, " units");
  EXPECT_EQ(serving.back().command, 0);
  EXPECT_EQ(quickAmountMenu(kMouseOunce)[2].text, "3 oz.");
  EXPECT_EQ(quickAmountMenu(kMouseGram).back().text, "500 g");
  EXPECT_TRUE(quickAmountMenu(kMouseOff).empty());
  // Counting from one option to the other relies on the serving, ounce and gram values being
  // consecutive. Lines with command 0, such as the " units" one, must not pass as quick amounts.
  for (int option = kMouseServing; option <= kMouseGram; ++option) {
    for (const MenuLine& line : quickAmountMenu(option)) {
      EXPECT_EQ(isQuickAmountCommand(line.command), line.command != 0) << line.text;
    }
  }
}

TEST_F(MealEditorTest, AddingMilkThenTypingFifty) {
  editor_.addFood(0);
  ASSERT_EQ(doc_.meal(0).count(), 1);
  EXPECT_EQ(doc_.meal(0).entry(0), CFood(0, 244));
  EXPECT_TRUE(doc_.isModified());
  EXPECT_EQ(editor_.items(), std::vector<std::string>{"0;Milk [1 cup]"});
  EXPECT_EQ(editor_.selectedEntry(), 0);
  EXPECT_EQ(editor_.amountText(), "244g");
  EXPECT_EQ(editor_.unitText(), "1 unit ");
  EXPECT_TRUE(editor_.showsFood());
  // 149.816 Calories are 14981600 steps, so one Calorie is 100000 steps and the comparisons below
  // are exact, without a tolerance.
  const ExactAmount cup = ExactAmount::fromSteps(14981600);  // 149.816 Calories
  EXPECT_EQ(editor_.totals().food()[kEnergy], cup);
  EXPECT_EQ(editor_.totals().meal(0)[kEnergy], cup);
  EXPECT_EQ(editor_.totals().day()[kEnergy], cup);
  EXPECT_EQ(editor_.fatIndicator(), FatIndicator::kWarning);  // 49 % from fat, level 30
  EXPECT_EQ(recorder_.calories.back(), 150);
  EXPECT_GE(recorder_.bars, 1);

  editor_.applyAmount("50");
  EXPECT_EQ(doc_.meal(0).entry(0), CFood(0, 50));
  EXPECT_EQ(editor_.amountText(), "50g");
  // 50 g of a 244 g serving is 0.2049 units, shown with one decimal. The energy scales the same
  // way: 149.816 × 50 / 244 = 30.7, reported as 31.
  EXPECT_EQ(editor_.unitText(), "0.2 u.");
  EXPECT_EQ(editor_.totals().day()[kEnergy], ExactAmount::fromSteps(3070000));  // 30.7
  EXPECT_EQ(recorder_.calories.back(), 31);
  expectTotalsMatchTheDay();

  testing::ScratchFolder folder;
  SettingsStore settings(folder.file("palatix.ini"));
  ASSERT_TRUE(analysis_.setFatWarningLevel(51, settings).ok());  // milk at any amount: 50 % from fat
  // The entry is shown again before the indicator is read, so that it is judged by the new level:
  // milk's 50 % lies below 51.
  editor_.showEntry(0);
  EXPECT_EQ(editor_.fatIndicator(), FatIndicator::kNoWarning);
}

// The status bar's caloric equivalence is the day's, not the selected entry's or
// the meal's, after every step that reports it.
TEST_F(MealEditorTest, CaloricEquivalenceTellsTheDay) {
  // The day's exact Calories, rounded to whole.
  auto dayCalories = [this] { return editor_.totals().day()[kEnergy].roundedWhole(); };
  fill(0, {0, 0, 0});  // three cups of milk, 149.816 Calories each
  // 3 × 149.816 = 449.448, reported as 449. One entry alone would give 150, so the check after
  // showEntry can tell the day from the entry.
  EXPECT_EQ(recorder_.calories.back(), 449);
  editor_.showEntry(1);
  EXPECT_EQ(recorder_.calories.back(), 449);
  editor_.applyAmount("122");  // half a cup: 2 × 149.816 + 74.908 = 374.54
  EXPECT_EQ(recorder_.calories.back(), dayCalories());
  EXPECT_EQ(recorder_.calories.back(), 375);
  editor_.showMeal(3);  // another meal, nothing in it
  EXPECT_EQ(recorder_.calories.back(), dayCalories());
  // The meal now shown is empty and would report 0; the day still holds 374.54.
  EXPECT_GT(recorder_.calories.back(), 298);
  editor_.showMeal(0);
  editor_.showEntry(0);
  editor_.deleteEntry();
  // Half a cup and one full cup remain: 74.908 + 149.816 = 224.724. The expected value is computed
  // from the entries, not taken from the editor's running total.
  EXPECT_EQ(recorder_.calories.back(), dayTotals(builtInFoodsOnly(), doc_)[kEnergy].roundedWhole());
  for (std::int32_t c : recorder_.calories) EXPECT_NE(c, -1);
}

TEST_F(MealEditorTest, NothingSelectedMeansNothingHappens) {
  fill(1, {0});
  editor_.showMeal(1);  // lists the meal with nothing selected
  EXPECT_EQ(editor_.selectedEntry(), -1);
  EXPECT_FALSE(editor_.showsFood());
  EXPECT_EQ(editor_.fatIndicator(), FatIndicator::kHidden);
  // Filling the meal has marked the document modified, so the flag is cleared here; otherwise the
  // check below could not show that the three calls changed nothing.
  doc_.setModified(false);
  editor_.deleteEntry();
  editor_.applyAmount("50");
  editor_.quickAmount(32825);
  EXPECT_EQ(doc_.meal(1).entry(0), CFood(0, 244));
  EXPECT_FALSE(doc_.isModified());
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(MealEditorTest, QuickAmountWritesTheFieldAndApplies) {
  fill(0, {0});
  editor_.quickAmount(32817);  // 3 oz.
  EXPECT_EQ(doc_.meal(0).entry(0).amount(), 85);
  EXPECT_EQ(editor_.amountText(), "85g");
  // The portion is taken from the food's serving, not from the 85 g now in the entry: .33 × 244 is
  // 80.52 and gives 80, while .33 × 85 would give 28.
  editor_.quickAmount(32798);  // .33 of the 244 g serving
  EXPECT_EQ(doc_.meal(0).entry(0).amount(), 80);
  expectTotalsMatchTheDay();
}

TEST_F(MealEditorTest, DeleteTakesTheEntryOutOfTheTotals) {
  fill(2, {0, 335, 46});
  editor_.showEntry(1);
  editor_.deleteEntry();
  EXPECT_EQ(doc_.meal(2).count(), 2);
  // The last food moves up from index 2 to index 1 when the middle entry goes.
  EXPECT_EQ(doc_.meal(2).entry(1).food(), 46);
  EXPECT_EQ(editor_.items().size(), 2u);
  EXPECT_EQ(editor_.selectedEntry(), -1);
  EXPECT_FALSE(editor_.showsFood());
  EXPECT_EQ(editor_.amountText(), "");
  EXPECT_EQ(recorder_.focuses.back(), EditorFocus::kDeleteButton);
  EXPECT_EQ(recorder_.calories.back(), editor_.totals().day()[kEnergy].roundedWhole());
  expectTotalsMatchTheDay();
}

TEST_F(MealEditorTest, PasteGoesAfterTheSelectedEntryOrFirst) {
  fill(0, {46, 335});
  editor_.copyMeal();
  ASSERT_EQ(clipboard_.count(), 2);
  fill(2, {0, 1, 2, 3, 4});
  editor_.showEntry(1);  // entry 2 of 5
  editor_.pasteMeal();
  std::vector<FoodId> ids;
  for (int k = 0; k < doc_.meal(2).count(); ++k) ids.push_back(doc_.meal(2).entry(k).food());
  EXPECT_EQ(ids, (std::vector<FoodId>{0, 1, 46, 335, 2, 3, 4}));
  EXPECT_EQ(editor_.items().size(), 7u);
  // The paste drops the selection, and the second paste below depends on that to land at the
  // front.
  EXPECT_EQ(editor_.selectedEntry(), -1);
  EXPECT_EQ(recorder_.focuses.back(), EditorFocus::kEatButton);

  editor_.pasteMeal();  // nothing selected: first
  EXPECT_EQ(doc_.meal(2).entry(0).food(), 46);
  EXPECT_EQ(doc_.meal(2).entry(1).food(), 335);
  EXPECT_EQ(doc_.meal(2).count(), 9);
  EXPECT_EQ(clipboard_.count(), 2);
  expectTotalsMatchTheDay();
}

TEST_F(MealEditorTest, CutThenPasteMovesTheMealAndKeepsTheClipboard) {
  fill(4, {0, 46});
  // A copy taken before the cut, since the editor's own total for this meal goes to zero with it.
  const ExactNutrients dinner = editor_.totals().meal(4);
  editor_.cutMeal();
  EXPECT_EQ(doc_.meal(4).count(), 0);
  EXPECT_TRUE(editor_.items().empty());
  EXPECT_EQ(editor_.totals().meal(4), ExactNutrients());
  editor_.showMeal(5);
  editor_.pasteMeal();
  EXPECT_EQ(doc_.meal(5).count(), 2);
  EXPECT_EQ(editor_.totals().meal(5), dinner);
  // The other meals are empty, so the day's total must equal the moved meal's.
  EXPECT_EQ(editor_.totals().day(), dinner);
  EXPECT_EQ(clipboard_.count(), 2);
  EXPECT_TRUE(messages_.texts.empty());
  expectTotalsMatchTheDay();

  // Pasting into another document copies the entries there.
  CZanDoc other;
  // Both editors are given the same clipboard, which is how a meal cut in one document reaches
  // another.
  MealEditor second(other, builtInFoodsOnly(), analysis_, clipboard_, &messages_);
  second.start();
  second.pasteMeal();
  EXPECT_EQ(other.meal(0).count(), 2);
  EXPECT_EQ(second.totals().day(), dinner);
}

TEST_F(MealEditorTest, EmptyMealAndEmptyClipboardAreReported) {
  editor_.copyMeal();
  editor_.cutMeal();
  editor_.clearMeal();
  EXPECT_EQ(messages_.texts, std::vector<std::string>(3, "Meal is empty!"));
  messages_.texts.clear();
  editor_.pasteMeal();
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Clipboard is empty! Nothing to paste."});
  EXPECT_EQ(recorder_.focuses.back(), EditorFocus::kEatButton);
  EXPECT_FALSE(doc_.isModified());
}

TEST_F(MealEditorTest, ClearMealLeavesTheOtherMealsInTheDay) {
  fill(0, {0});
  fill(2, {335, 46});
  fill(4, {0});
  editor_.showMeal(2);
  editor_.clearMeal();
  // Built from the two meals left alone. Exact amounts add up without rounding error, so plain
  // equality holds.
  ExactNutrients others;
  others.add(editor_.totals().meal(0));
  others.add(editor_.totals().meal(4));
  EXPECT_EQ(editor_.totals().day(), others);
  EXPECT_FALSE(editor_.mealHasEntries());
  EXPECT_TRUE(editor_.dayHasEntries());
  expectTotalsMatchTheDay();
}

TEST_F(MealEditorTest, StartRebuildsTheTotalsOfAnOpenedDay) {
  CZanDoc opened;
  opened.meal(0).add(0, 244);
  opened.meal(3).add(46, 0);  // amount 0: one serving
  // The entries were added straight to the document, before an editor existed, so only start() can
  // bring them into the totals. It must do so without marking the day modified.
  MealEditor editor(opened, builtInFoodsOnly(), analysis_, clipboard_, nullptr);
  editor.start();
  EXPECT_EQ(editor.totals().day(), dayTotals(builtInFoodsOnly(), opened));
  EXPECT_EQ(editor.items(), std::vector<std::string>{"0;Milk [1 cup]"});
  EXPECT_FALSE(opened.isModified());
  editor.showMeal(3);
  editor.showEntry(0);
  // The texts show the stored amount of 0, although the totals count one serving for it.
  EXPECT_EQ(editor.amountText(), "0g");
  EXPECT_EQ(editor.unitText(), ".0 u.");
}

TEST_F(MealEditorTest, GeneratedMenuGoesThroughTheEditor) {
  fill(1, {0, 0, 0});
  RandomGenerator random(12345);
  const MenuRunResult result = GenerateMenu(editor_, 1800, random);
  // For a level of 1800 the accepted range is 1790 to 1819, judged by the generator's own sums.
  // The exact total may lie above that figure but not below it.
  EXPECT_GE(result.energy, 1800 - 10);
  EXPECT_LE(result.energy, 1800 + 19);
  // The generator's own whole-number sums; the window shows the exact ones.
  EXPECT_EQ(editor_.dayTotals()[kEnergy], result.energy);
  EXPECT_EQ(editor_.totals().day(), dayTotals(builtInFoodsOnly(), doc_));
  EXPECT_GE(editor_.totals().day()[kEnergy], ExactAmount::fromWhole(result.energy));
  EXPECT_EQ(editor_.currentMeal(), 0);
  EXPECT_EQ(static_cast<int>(editor_.items().size()), doc_.meal(0).count());
  EXPECT_TRUE(doc_.isModified());
  expectTotalsMatchTheDay();
}

TEST(MouseOptions, ReadStoreAndTheDialogModel) {
  testing::ScratchFolder folder;
  SettingsStore settings(folder.file("palatix.ini"));
  MouseOptions read = readMouseOptions(settings);
  EXPECT_EQ(read.left, kMouseServing);
  EXPECT_EQ(read.right, kMouseOunce);
  // 9 is not one of the options. Reading turns it into "off" but leaves the stored value alone, as
  // the check for 9 further down relies on.
  ASSERT_TRUE(settings.writeInt("Mouse Option", "Left", 9).ok());
  EXPECT_EQ(readMouseOptions(settings).left, kMouseOff);

  const MouseOptions before;
  MouseOptions inUse;
  {
    MouseOptionModel model(settings, inUse);
    EXPECT_EQ(MouseOptionModel::choices(), (std::vector<std::string>{"Off", "Serving portion", "Ounce", "Gram"}));
    model.chooseLeft(kMouseGram);
    // Dropped without OK: nothing stored, nothing in force.
  }
  EXPECT_EQ(settings.readInt("Mouse Option", "Left", -1), 9);
  EXPECT_EQ(inUse.left, before.left);

  MouseOptionModel model(settings, inUse);
  model.chooseLeft(kMouseGram);
  model.chooseRight(kMouseOff);
  // Confirming does both things at once: it stores the two choices and puts them into the options
  // in use.
  ASSERT_TRUE(model.confirm().ok());
  EXPECT_EQ(settings.readInt("Mouse Option", "Left", -1), kMouseGram);
  EXPECT_EQ(settings.readInt("Mouse Option", "Right", -1), kMouseOff);
  EXPECT_EQ(inUse.left, kMouseGram);
  EXPECT_EQ(inUse.right, kMouseOff);
}

}  // namespace
}  // namespace px

namespace px {
namespace {

TEST(MealEditorMenus, AWindowGeneratesTheMenuAPlainDayGets) {
  // The window shows exact totals, but the generator aims by its own whole-number
  // sums there too, so a seed gives the same menu in a window as anywhere else.
  for (std::uint32_t seed : {1u, 2u, 42u, 4000000000u}) {
    // The list's element type is deduced, so each value is spelled as std::int16_t to keep them
    // all the same type.
    for (std::int16_t level : {std::int16_t{0}, std::int16_t{1200}, std::int16_t{2600}}) {
      CDay plain;
      PlainDayEditor plainEditor(plain);
      RandomGenerator a(seed);
      const MenuRunResult expected = GenerateMenu(plainEditor, level, a);

      AnalysisState analysis;
      CMeal clipboard;
      CZanDoc doc;
      MealEditor editor(doc, builtInFoodsOnly(), analysis, clipboard, nullptr);
      editor.start();
      // A second generator from the same seed is needed, because the first has already moved on
      // through its sequence while making the plain day.
      RandomGenerator b(seed);
      const MenuRunResult got = GenerateMenu(editor, level, b);
      // The cast compares only the day's contents, leaving out what the document adds to them.
      EXPECT_EQ(static_cast<const CDay&>(doc), plain) << "seed " << seed << " level " << level;
      EXPECT_EQ(got.energy, expected.energy);
      EXPECT_EQ(editor.totals().day(), dayTotals(builtInFoodsOnly(), plain));
    }
  }
}

}  // namespace
}  // namespace px
