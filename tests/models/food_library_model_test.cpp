// The Food Library window's model: what the list, the count and the nutrient
// table show, and adding the selected food to My Foods.

#include "models/food_library_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "domain/analysis/analysis_state.h"
#include "domain/day/zan_doc.h"
#include "domain/foods/food.h"
#include "models/meal_editor.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_store.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

using testing::ScratchFolder;

using testing::readText;

TEST(FoodLibraryModel, ListsTheBestFoodsAndSaysHowMany) {
  PersonalFoodStore none("");
  FoodLibraryModel m(none);
  // Without a query the list is cut at its maximum, while the count text still gives the size of
  // the whole library.
  EXPECT_EQ(m.foods().size(), FoodLibraryModel::kShownFoods);
  EXPECT_EQ(m.countText(), "300 of 8,463 foods shown");
  m.setQuery("carrots raw");
  ASSERT_FALSE(m.foods().empty());
  EXPECT_EQ(FoodLibraryModel::itemText(*m.foods().front()), "Carrots, raw");
  EXPECT_EQ(m.selected(), 0);
  m.setQuery("bananas dehydrated");
  EXPECT_EQ(FoodLibraryModel::itemText(*m.foods().front()), "Bananas, dehydrated, or banana powder");
  // The group is taken from a food just found, so the query and the group together still match at
  // least that one.
  m.setGroup(m.foods().front()->group);
  for (const LibraryFoodRecord* f : m.foods()) EXPECT_EQ(f->group, m.group());
  m.setQuery("zzqqxx");
  EXPECT_TRUE(m.foods().empty());
  // With nothing found there is no selected food, and callers get a null pointer they must check
  // before using it.
  EXPECT_EQ(m.selectedFood(), nullptr);
  EXPECT_EQ(m.countText(), "No food found.");
}

TEST(FoodLibraryModel, ShowsNutrientsPer100gAndPerMeasure) {
  PersonalFoodStore none("");
  FoodLibraryModel m(none);
  m.setQuery("carrots raw");
  // Pins the food by its number, because the expected values below hold for this one only.
  ASSERT_EQ(m.selectedFood()->ndb, 11124u);
  const auto headings = m.amountHeadings();
  ASSERT_EQ(headings.size(), 10u);
  EXPECT_EQ(headings[0], "Per 100 g");
  EXPECT_EQ(headings[1], "1 cup chopped (128 g)");
  EXPECT_EQ(headings[7], "1 slice (3 g)");
  // Column 0 is the amount per 100 g; the others scale it by the grams of their measure and round
  // only then: 41.0 * 128 / 100 = 52.48, shown as 52.5.
  EXPECT_EQ(m.valueText(kEnergy, 0), "41.0");
  EXPECT_EQ(m.valueText(kEnergy, 1), "52.5");    // 52.48
  EXPECT_EQ(m.valueText(kVitaminA, 1), "2139");  // 2138.88
  EXPECT_EQ(m.valueText(kProtein, 7), "0.03");   // 0.0279
  EXPECT_EQ(m.valueText(kEnergy, 10), "");       // no such column
  // The further nutrients as the USDA gives them: vitamin K 13.2 mcg per 100 g,
  // 16.896 in the cup; a measured 0 is 0.
  EXPECT_EQ(m.valueText(kVitaminK, 0), "13.2");
  EXPECT_EQ(m.valueText(kVitaminK, 1), "16.9");
  EXPECT_EQ(m.valueText(kVitaminD, 0), "0.0");
  EXPECT_EQ(m.portionChoices().back(), "Grams:");
  // The portion choices have no entry for 100 g, so choice 0 is column 1, the chopped cup. The
  // nine measures take 0 to 8 and typed grams are choice 9.
  EXPECT_EQ(m.portionChoices().size(), 10u);
  m.setQuery("salmon atlantic wild raw");
  ASSERT_EQ(m.selectedFood()->ndb, 15076u);
  // A value that is missing is told apart from a measured 0, and it stays missing in the column of
  // a measure instead of being scaled.
  EXPECT_EQ(m.valueText(kVitaminD, 0), "no data");
  EXPECT_EQ(m.valueText(kSugars, 1), "no data");
  EXPECT_EQ(m.valueText(kSelenium, 0), "36.5");
}

TEST(FoodLibraryModel, AddsTheMeasureOrTypedGramsToMyFoodsUsableAtOnce) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  PersonalFoodStore store(path);
  FoodLibraryModel m(store);
  m.setQuery("carrots raw");
  auto r = m.addToMyFoods(0, "");
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.message, "Added to My Foods as food 643: Carrots, raw [1 cup chopped]");
  // Personal foods are numbered by their line in the file, after the built-in foods: the first
  // line is 643, the next 644.
  EXPECT_EQ(foodNameText(store, 643), "643;Carrots, raw [1 cup chopped]");
  // Choice 9 reads the typed grams, and blanks around the number are accepted.
  r = m.addToMyFoods(9, " 250 ");
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(exactAmountText(foodAmounts(store, 644, 250)[kEnergy]), "102.5");  // 41 Calories per 100 g, kept exactly
  const std::string before = readText(path);
  // One input for each way to fail: empty, a fraction, below 1, above 32,767 and not a number.
  for (const char* typed : {"", "12.5", "0", "40000", "abc"}) {
    r = m.addToMyFoods(9, typed);
    EXPECT_FALSE(r.ok()) << typed;
    EXPECT_EQ(r.message, "The grams must be a whole number from 1 to 32,767.") << typed;
  }
  // A refused amount must leave the file as it was, not add a partial line.
  EXPECT_EQ(readText(path), before);
}

TEST(FoodLibraryModel, IEatPutsTheFoodIntoTheCurrentMealAndAddsItToMyFoodsOnce) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  PersonalFoodStore store(path);
  AnalysisState analysis;
  CMeal clipboard;
  CZanDoc doc;
  MealEditor editor(doc, store, analysis, clipboard, nullptr);
  editor.start();
  // The meal shown in the editor is the one that receives the food, so this call decides where the
  // entries below land.
  editor.showMeal(2);
  FoodLibraryModel m(store);
  m.setQuery("carrots raw");
  auto r = m.eat(0, "", editor);  // 1 cup chopped, 128 g
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.message, "128 g of Carrots, raw [1 cup chopped] went into LUNCH.");
  ASSERT_EQ(doc.meal(2).count(), 1);
  EXPECT_EQ(doc.meal(2).entry(0), CFood(643, 128));
  EXPECT_EQ(editor.items().back(), "643;Carrots, raw [1 cup chopped]");
  // The same food and measure again: eaten again, not added to My Foods again.
  const std::string once = readText(path);
  ASSERT_TRUE(m.eat(0, "", editor).ok());
  EXPECT_EQ(readText(path), once);
  // Eating the same portion again appends a second entry; it does not raise the grams of the
  // first.
  EXPECT_EQ(doc.meal(2).entry(1), CFood(643, 128));
  // Another portion is another food; each eat is one step to undo.
  ASSERT_TRUE(m.eat(9, "50", editor).ok());
  EXPECT_EQ(doc.meal(2).entry(2), CFood(644, 50));
  // Takes back only the last eat, the 50 g, and leaves the two cups in the meal.
  editor.undo();
  EXPECT_EQ(doc.meal(2).count(), 2);
  // Bad grams: nothing eaten, nothing added.
  const std::string before = readText(path);
  r = m.eat(9, "0", editor);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(doc.meal(2).count(), 2);
  EXPECT_EQ(readText(path), before);
}

TEST(FoodLibraryModel, AnAddWhileTheCommandLineAddsShowsTheLineTheFoodReallyHas) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  std::ofstream(path, std::ios::binary) << "\"Mine\",100,5\n";
  PersonalFoodStore store(path);
  FoodLibraryModel m(store);
  m.setQuery("butter salted");
  ASSERT_NE(m.selectedFood(), nullptr);
  // palatix-cli holds the lock of the personal food files while it adds a carrot.
  PersonalFoodFilesLock commandLine(path);
  ASSERT_EQ(commandLine.acquire(), FileError::kNone);
  FoodLibraryModel::AddResult r;
  std::thread window([&] { r = m.addToMyFoods(0, ""); });
  // The temporary stream closes at the end of this statement, so the carrot's line is in the file
  // before the lock is released.
  std::ofstream(path, std::ios::binary | std::ios::app) << "\"Carrots, raw [50 g]\",50,21\n";
  commandLine.release();
  // The thread writes the result, so it may be read only after the join.
  window.join();
  ASSERT_TRUE(r.ok()) << r.message;
  // "Mine" is 643 and the carrot 644, so the butter gets 645. A number worked out from the file as
  // it was when the store was made would have been 644.
  EXPECT_EQ(r.message.rfind("Added to My Foods as food 645: ", 0), 0u) << r.message;
  EXPECT_EQ(foodNameText(store, 644), "644;Carrots, raw [50 g]");
  // The name after the message's prefix must be the one the store now holds on that line.
  EXPECT_EQ(foodNameText(store, 645), "645;" + r.message.substr(std::string("Added to My Foods as food 645: ").size()));
}

}  // namespace
}  // namespace px
