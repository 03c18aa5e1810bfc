// Writing "userfood.txt": appending keeps every earlier byte and every id, a line
// is rewritten in place, a change on disk is seen, refusals change nothing; and
// recipes made from a meal.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "domain/day/day.h"
#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_line.h"
#include "domain/foods/personal_food_store.h"
#include "domain/day/recipe.h"
#include "domain/core/scratch_folder.h"
#include "resources/food_table_data.h"

namespace px {
namespace {

using testing::ScratchFolder;

using testing::readText;

// Binary mode lets a CR LF or a missing last break reach the disk exactly as the test spells it.
// The file is replaced whole, and the temporary stream closes at the end of the statement, so a
// store reading on the next line sees all of the text.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Sets two values and leaves the others as a new food has them, which the append test below
// expects to be written as zeros. The defaults are part of what the tests check: "100,50" appears
// in the expected lines and counts towards the length limit.
PersonalFood foodNamed(const std::string& name, int weight = 100, int energy = 50) {
  PersonalFood f;
  f.name = name;
  f.numbers[kWeight] = ExactAmount::fromWhole(weight);
  f.numbers[kEnergy] = ExactAmount::fromWhole(energy);
  return f;
}

TEST(PersonalFoodStore, AppendKeepsEveryEarlierByteAndGivesTheNextId) {
  std::string soup = "\"Soup\",100,50";
  // Starts at 2 because weight and energy are already in the text; each further value is written
  // out as a zero, not left off.
  for (int i = 2; i < kNutrientCount; ++i) soup += ",0";
  const struct {
    const char* what;
    std::string before;
    std::string after;  // what follows the earlier bytes
    FoodId id;
  } cases[] = {
      {"no file", "", soup + "\n", 643},
      {"line feeds", "\"A\",1\n\n\"hand-made\"  ,  7\n", soup + "\n", 646},
      {"CR LF kept", "\"A\",1\r\n", soup + "\r\n", 644},
      {"last line without a break", "\"A\",1\n\"B\",2", "\n" + soup + "\n", 645},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    const std::string path = dir.file("userfood.txt");
    // With empty earlier text no file is made at all, so the first case has the append create it.
    if (!c.before.empty()) writeText(path, c.before);
    PersonalFoodStore store(path);
    const auto w = store.append(foodNamed("Soup"));
    ASSERT_TRUE(w.ok()) << w.message;
    EXPECT_EQ(w->id, c.id);
    EXPECT_EQ(readText(path), c.before + c.after);
    // Usable at once: the store's database counts it and reads it.
    ASSERT_NE(store.personalFoods(), nullptr);
    EXPECT_EQ(foodNameText(store, w->id), std::to_string(w->id) + ";Soup");
    // 50 Calories per 100 g, asked for 200 g, gives 100.
    EXPECT_EQ(foodNutrients(store, w->id, 200)[kEnergy], 100);
  }
}

TEST(PersonalFoodStore, AppendReadsTheFileAsItIsNowAndIdsStayPut) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  writeText(path, "\"A\",1\n");
  PersonalFoodStore store(path);
  EXPECT_EQ(store.append(foodNamed("B"))->id, 644);
  // Edited elsewhere meanwhile: two lines added by hand.
  writeText(path, readText(path) + "\"C\",3\n\"D\",4\n");
  const auto w = store.append(foodNamed("E"));
  EXPECT_EQ(w->id, 647);
  EXPECT_EQ(foodNameText(store, 643), "643;A");
  EXPECT_EQ(foodNameText(store, 644), "644;B");
  EXPECT_EQ(foodNameText(store, 646), "646;D");
  EXPECT_EQ(foodNameText(store, 647), "647;E");
}

TEST(PersonalFoodStore, ReplaceRewritesThatOneLineOnly) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  const std::string before = "\"A\",1 , 2 ,, 3\r\n\"Old name\",9,9\r\n  odd line kept  \r\n";
  writeText(path, before);
  PersonalFoodStore store(path);
  // The file's text as the user saw it. Each replace is handed this text, and the food's line in
  // it is compared with the line on disk to decide whether the edit may be written.
  const std::string seen = store.snapshot();
  const auto w = store.replace(644, foodNamed("New name", 50, 25), seen);
  ASSERT_TRUE(w.ok()) << w.message;
  EXPECT_EQ(readText(path), "\"A\",1 , 2 ,, 3\r\n" + w->line + "\r\n  odd line kept  \r\n");
  EXPECT_EQ(foodNameText(store, 644), "644;New name");
  // The new line says 25 Calories in 50 g, so 100 g has 50.
  EXPECT_EQ(foodNutrients(store, 644, 100)[kEnergy], 50);
  EXPECT_EQ(dir.names().size(), 1u);  // the atomic write left no temporary file

  // Another program added a food since the file was read: the edit is written
  // and the added food stays.
  writeText(path, readText(path) + "\"Added elsewhere\"\n");
  const auto beside = store.replace(643, foodNamed("Edited"), seen);
  ASSERT_TRUE(beside.ok()) << beside.message;
  EXPECT_EQ(readText(path), beside->line + "\r\n" + w->line + "\r\n  odd line kept  \r\n\"Added elsewhere\"\n");
  EXPECT_EQ(foodNameText(store, 646), "646;Added elsewhere");

  // The food's own line changed since it was read: nothing written, said so.
  const std::string changed = readText(path);
  const auto stale = store.replace(644, foodNamed("Z"), seen);
  EXPECT_FALSE(stale.ok());
  EXPECT_EQ(stale.error, FileError::kChanged);
  EXPECT_NE(stale.message.find("Another program changed this food"), std::string::npos) << stale.message;
  EXPECT_EQ(readText(path), changed);
  // A line the file does not have.
  EXPECT_FALSE(store.replace(700, foodNamed("Z"), store.snapshot()).ok());
  EXPECT_EQ(readText(path), changed);
}

// The snapshot is taken once, before both rounds. It still serves the edit in the second round
// because the first only adds lines after 643.
TEST(PersonalFoodStore, AWriteWaitsForAnotherProgramsAndStartsFromWhatItWrote) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  writeText(path, "\"A\",1\n");
  PersonalFoodStore store(path);
  const std::string seen = store.snapshot();
  for (const bool edit : {false, true}) {
    SCOPED_TRACE(edit ? "edit" : "append");
    // Another program holds the lock of the personal food files while it adds a food.
    PersonalFoodFilesLock other(path);
    ASSERT_EQ(other.acquire(), FileError::kNone);
    PersonalFoodStore::Written w;
    // The thread writes its result into w, so w may be read only after the join. Whether the
    // thread reaches the lock before or after the other program's line is written, it cannot go on
    // until the release, so the outcome does not depend on timing.
    std::thread window([&] { w = edit ? store.replace(643, foodNamed("A2"), seen) : store.append(foodNamed("Mine")); });
    writeText(path, readText(path) + "\"Theirs\"\n");
    // The release must come before the join, or this thread would wait for one that is itself
    // waiting for the lock held here.
    other.release();
    window.join();
    ASSERT_TRUE(w.ok()) << w.message;
    const std::string text = readText(path);
    EXPECT_NE(text.find("\"Theirs\"\n"), std::string::npos) << text;
    if (!edit) {
      // A is 643 and the line added under the lock 644, so the waiting append gets 645.
      EXPECT_EQ(w->id, 645);
      EXPECT_EQ(text, "\"A\",1\n\"Theirs\"\n" + w->line + "\n");
    } else {
      // By now the file also holds the first round's food and a second "Theirs", so only its
      // beginning is compared.
      EXPECT_EQ(text.rfind(w->line + "\n\"Theirs\"\n", 0), 0u) << text;
    }
  }
  EXPECT_EQ(dir.names(), std::vector<std::string>{"userfood.txt"});  // no lock file left
}

TEST(PersonalFoodStore, RefusesWhatTheLineCannotHoldNamingTheField) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  writeText(path, "\"A\",1\n");
  PersonalFoodStore store(path);
  const struct {
    PersonalFood food;
    const char* message;
  } cases[] = {
      {foodNamed("Tortilla 6\" wide"), "Name: a name cannot hold a double quote (\")."},
      {foodNamed("two\nlines"), "Name: a name cannot hold a line break."},
      {foodNamed(std::string(452, 'x')),
       "The food's line would be 513 characters long; the personal food file holds at "
       "most 512. Shorten the name or the portion."},
  };
  for (const auto& c : cases) {
    const auto w = store.append(c.food);
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(w.message, c.message);
    // A fresh snapshot is passed so that the refusal comes from the food itself and not from a
    // line that has changed.
    EXPECT_FALSE(store.replace(643, c.food, store.snapshot()).ok());
  }
  EXPECT_EQ(readText(path), "\"A\",1\n");
  // The longest line that fits is written.
  const PersonalFood longest = foodNamed(std::string(451, 'x'));
  // 451 letters, 2 quotes, 7 characters of ",100,50" and 26 times ",0" make 512. One more letter
  // gives the 513 of the refused case above.
  ASSERT_EQ(personalFoodLineText(longest).size(), 512u);
  EXPECT_TRUE(store.append(longest).ok());
}

TEST(PersonalFoodStore, AFailedWriteIsReportedAndLeavesTheFile) {
  ScratchFolder dir;
  if (!dir.mountTmpfs("64k")) GTEST_SKIP() << "cannot mount a tmpfs here";
  const std::string path = dir.file("userfood.txt");
  writeText(path, "\"A\",1\n");
  PersonalFoodStore store(path);
  // A read-only mount stops the write even when the tests run as root, which file permissions
  // would not. It comes after the file is written and the store is made.
  ASSERT_TRUE(dir.remountReadOnly());
  const auto w = store.append(foodNamed("B"));
  EXPECT_FALSE(w.ok());
  EXPECT_FALSE(w.message.empty());
  EXPECT_NE(w.error, FileError::kNone);
  EXPECT_EQ(readText(path), "\"A\",1\n");
  // The food that could not be written must not be counted in memory either.
  EXPECT_EQ(store.personalFoods()->count(), 1);
}

// --- Recipes ---------------------------------------------------------------------------

TEST(Recipe, ServingHoldsTheMealsExactTotalsDivided) {
  ScratchFolder dir;
  // Weight, energy and protein, in that order: 45 Calories and 3 g of protein in 300 g, so the 100
  // g used below brings 15 and 1.
  writeText(dir.file("userfood.txt"), "\"Stock\",300,45,3\n");
  PersonalFoodStore store(dir.file("userfood.txt"));
  CMeal meal;
  meal.add(0, 244);    // milk: 61.4 Calories and 3.29 g protein per 100 g
  meal.add(335, 26);   // bread: 253.5 Calories per 100 g
  meal.add(643, 100);  // the stock: 45 Calories per 300 g
  meal.add(0, 3);      // a splash of milk: 1.842 Calories, truncated to 1 in the day's totals
  // Energy: 149.816 + 65.91 + 15 + 1.842 = 232.568; protein 8.0276 + 2.21 + 1 + 0.0987 = 11.3363.
  const auto whole = recipeFood(store, meal, {"Soup", "1 serving", 1, std::nullopt, 0});
  ASSERT_TRUE(whole.ok()) << whole.message;
  EXPECT_EQ(exactAmountText(whole->food.numbers[kWeight]), "373");
  EXPECT_EQ(exactAmountText(whole->food.numbers[kEnergy]), "232.568");
  EXPECT_EQ(exactAmountText(whole->food.numbers[kProtein]), "11.3363");
  EXPECT_EQ(whole->food.name, "Soup [1 serving]");

  // The last value of the request is the pyramid group, which goes to the food as it is; the
  // servings divide the weight and the nutrients.
  const auto four = recipeFood(store, meal, {"Soup", "1 serving", 4, std::nullopt, 3});
  ASSERT_TRUE(four.ok());
  EXPECT_EQ(exactAmountText(four->food.numbers[kWeight]), "93.25");  // 373 / 4
  EXPECT_EQ(exactAmountText(four->food.numbers[kEnergy]), "58.142");
  EXPECT_EQ(exactAmountText(four->food.numbers[kProtein]), "2.83408");  // 2.834075, rounded half up once
  EXPECT_EQ(four->food.pyramidGroup, 3);

  // Cooked down to 300 g in 2 servings: 150 g each, the values still halved.
  const auto cooked = recipeFood(store, meal, {"Soup", "1 bowl", 2, 300, 0});
  ASSERT_TRUE(cooked.ok());
  // The cooked weight takes the place of the 373 g of ingredients, so 300 / 2. Cooking down loses
  // weight but no Calories: 232.568 / 2 stays 116.284.
  EXPECT_EQ(exactAmountText(cooked->food.numbers[kWeight]), "150");
  EXPECT_EQ(exactAmountText(cooked->food.numbers[kEnergy]), "116.284");
  EXPECT_EQ(cooked->food.name, "Soup [1 bowl]");
}

TEST(Recipe, SmallAmountsAreKeptWhole) {
  ScratchFolder dir;
  // No file is made here; the meal needs built-in foods only, 642 being the last identifier before
  // the personal ones.
  PersonalFoodStore store(dir.file("userfood.txt"));
  CMeal meal;
  meal.add(642, 100);  // wine: 70.0 Calories per 100 g
  meal.add(642, 5);    // 3.5 Calories
  const auto r = recipeFood(store, meal, {"Wine", "1 glass", 1, std::nullopt, 0});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(exactAmountText(r->food.numbers[kEnergy]), "73.5");   // not 73 (the day sums 70 + 3)
  EXPECT_EQ(exactAmountText(r->food.numbers[kAlcohol]), "9.45");  // 9.0 g + 0.45 g
  // Three servings: each value a third, to 1/100000.
  const auto thirds = recipeFood(store, meal, {"Wine", "1 glass", 3, std::nullopt, 0});
  ASSERT_TRUE(thirds.ok());
  // 105 g, 73.5 Calories and 9.45 g of alcohol, each divided by 3, come out even.
  EXPECT_EQ(exactAmountText(thirds->food.numbers[kWeight]), "35");
  EXPECT_EQ(exactAmountText(thirds->food.numbers[kEnergy]), "24.5");
  EXPECT_EQ(exactAmountText(thirds->food.numbers[kAlcohol]), "3.15");
}

TEST(Recipe, RefusalsNameTheField) {
  ScratchFolder dir;
  PersonalFoodStore store(dir.file("userfood.txt"));
  CMeal meal;
  // One valid food, so that in the cases using this meal the refusal comes from the request. A
  // cooked weight of 0 is refused, while none given means the foods' own weight: 244 g in 1000
  // servings is the 0.244 g of the last case.
  meal.add(0, 244);
  CMeal empty;
  const struct {
    const CMeal* meal;
    RecipeRequest request;
    const char* starts;
  } cases[] = {
      {&empty, {"Soup", "1 serving", 1, std::nullopt, 0}, "The meal has no food"},
      {&meal, {"Soup", "1 serving", 0, std::nullopt, 0}, "Servings:"},
      {&meal, {"Soup", "1 serving", 1, 0, 0}, "Cooked weight:"},
      {&meal, {"", "1 serving", 1, std::nullopt, 0}, "Name:"},
      {&meal, {"Soup \"hot\"", "1 serving", 1, std::nullopt, 0}, "Name:"},
      {&meal, {"Soup", "1 serving", 1, 40000, 0}, "One serving would weigh 40000 g"},
      {&meal, {"Soup", "1 serving", 1000, std::nullopt, 0}, "One serving would weigh 0.244 g"},
  };
  for (const auto& c : cases) {
    const auto r = recipeFood(store, *c.meal, c.request);
    EXPECT_FALSE(r.ok()) << c.starts;
    EXPECT_EQ(r.message.rfind(c.starts, 0), 0u) << r.message;
  }
}

}  // namespace
}  // namespace px
