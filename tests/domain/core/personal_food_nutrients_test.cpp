// The nutrients of personal foods beyond their line ("userfood.nutrients"): a
// library food keeps its further nutrients and what the USDA did not measure, a
// recipe what every one of its foods has data for, a line written by hand has no
// data for the further nutrients.

#include "domain/foods/personal_food_nutrients.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "domain/core/scratch_folder.h"
#include "domain/day/day.h"
#include "domain/day/recipe.h"
#include "domain/foods/food.h"
#include "domain/foods/food_library.h"
#include "domain/foods/personal_food_line.h"
#include "domain/foods/personal_food_sidecar.h"
#include "domain/foods/personal_food_store.h"
#include "domain/nutrients/nutrient_catalog.h"

namespace px {
namespace {

using testing::ScratchFolder;

void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(PersonalFoodNutrients, FieldsRoundTripAndAnUnreadableValueIsNoData) {
  PersonalFoodNutrients n;
  n.measured = MeasuredNutrients::catalogue();
  n.measured.set(kVitaminE, false);
  n.measured.set(kSelenium, true);
  n.further[kSelenium - kNutrientCount] = ExactAmount::fromSteps(3650000);  // 36.5
  n.measured.set(kWater, true);
  n.further[kWater - kNutrientCount] = ExactAmount::fromSteps(6850123);  // 68.50123
  const std::vector<std::string> fields = nutrientFields(n);
  ASSERT_EQ(fields.size(), 19u);
  EXPECT_EQ(
      fields[0], "M" + [] {
        char b[24];
        MeasuredNutrients m = MeasuredNutrients::catalogue();
        m.set(kVitaminE, false);
        m.set(kSelenium, true);
        m.set(kWater, true);
        std::snprintf(b, sizeof b, "%llx", static_cast<unsigned long long>(m.bits()));
        return std::string(b);
      }());
  EXPECT_EQ(fields[1], "68.50123");
  EXPECT_EQ(fields[4], "36.5");
  EXPECT_EQ(fields[17], "");  // vitamin D: no data
  EXPECT_EQ(nutrientsOfFields(fields), n);
  std::vector<std::string> bad = fields;
  bad[4] = "36,5";
  const auto read = nutrientsOfFields(bad);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->measured.has(kSelenium));
  EXPECT_EQ(nutrientsOfFields({"X12"}), std::nullopt);
}

TEST(PersonalFoodNutrients, ALibraryFoodKeepsItsFurtherNutrientsAndItsNoData) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt");
  writeText(path, "\"Mine\",100,5\n");
  PersonalFoodStore store(path);
  // Wild Atlantic salmon, 100 g: selenium 36.5 mcg, no vitamin D or choline data.
  const LibraryFoodRecord* salmon = libraryFoodByNdb(15076);
  ASSERT_NE(salmon, nullptr);
  const LibraryFoodResult made = personalFoodFromLibrary(*salmon, {-1, 100});
  ASSERT_TRUE(made.ok());
  const PersonalFoodStore::Written w = store.append(made->food, made->measures, &made->nutrients);
  ASSERT_TRUE(w.ok()) << w.message;
  EXPECT_EQ(w.message, "");
  const ExactNutrients v = foodAmounts(store, 644, 200);
  EXPECT_EQ(nutrientAmountText(kSelenium, v[kSelenium]), "73");
  EXPECT_TRUE(coverageOf(v, kVitaminD).noData());
  EXPECT_TRUE(coverageOf(v, kCholine).noData());
  EXPECT_EQ(measuredAmountText(kWater, v), "137");  // 68.5 g per 100 g
  EXPECT_EQ(foodMeasured(store, 644), libraryMeasured(*salmon));
  // Food 643, written by hand: its 27, no data for the further nutrients.
  EXPECT_TRUE(coverageOf(foodAmounts(store, 643, 100), kSelenium).noData());
  EXPECT_FALSE(coverageOf(foodAmounts(store, 643, 100), kEnergy).noData());

  // Edited by hand: the line's numbers count, the further nutrients no longer apply.
  const std::string now = testing::readText(path);
  std::string edited = now;
  edited.replace(edited.find(w->line), w->line.size(), "\"Salmon\",100,142");
  writeText(path, edited);
  EXPECT_TRUE(coverageOf(foodAmounts(store, 644, 100), kSelenium).noData());
  writeText(path, now);
  EXPECT_FALSE(coverageOf(foodAmounts(store, 644, 100), kSelenium).noData());

  // Changed through the program (My Foods): the further nutrients stay, the 27 are
  // as the user gave them.
  PersonalFood renamed = made->food;
  renamed.name = "Salmon, wild [100 g]";
  ASSERT_TRUE(store.replace(644, renamed, store.snapshot()).ok());
  const ExactNutrients after = foodAmounts(store, 644, 100);
  EXPECT_EQ(after[kSelenium], ExactAmount::fromSteps(3650000));  // 36.5 mcg
  EXPECT_TRUE(coverageOf(after, kVitaminD).noData());
}

// The marks of many foods (years of imported servings) make a large file: a food
// added to one still reads no data for what it does not give, and no write makes
// the file longer than the reader takes, so no food's marks are lost to it.
TEST(PersonalFoodNutrients, ALargeFileOfMarksIsReadAndNeverWrittenPastWhatIsRead) {
  ScratchFolder dir;
  const std::string path = dir.file("userfood.txt"), marks = dir.file("userfood.nutrients");
  writeText(path, "\"Mine\",100,5\n");
  PersonalFoodNutrients stale;
  stale.measured.set(kWeight, true);
  const std::string entry =
      personalFoodSidecarLine(643, "\"An earlier line of food 643\",100,5", nutrientFields(stale)) + "\n";
  auto padTo = [&](std::size_t bytes) {
    std::string text = std::string(kNutrientsHeader) + "\n";
    while (text.size() + entry.size() <= bytes) text += entry;
    writeText(marks, text);
    return text.size();
  };
  padTo(20u * 1024 * 1024);
  PersonalFoodStore store(path);
  const LibraryFoodRecord* salmon = libraryFoodByNdb(15076);
  ASSERT_NE(salmon, nullptr);
  const LibraryFoodResult made = personalFoodFromLibrary(*salmon, {-1, 100});
  ASSERT_TRUE(made.ok());
  const PersonalFoodStore::Written w = store.append(made->food, {}, &made->nutrients);
  ASSERT_TRUE(w.ok()) << w.message;
  EXPECT_EQ(w.message, "");
  EXPECT_TRUE(coverageOf(foodAmounts(store, 644, 100), kVitaminD).noData());
  EXPECT_EQ(foodMeasured(store, 644), libraryMeasured(*salmon));

  // Full to the last few bytes: adding foods is refused before either file changes.
  const std::size_t full = padTo(kMaxPersonalFoodFileBytes - 8);
  const std::string foodsBefore = testing::readText(path);
  PersonalFoodFilesLock lock(path);
  ASSERT_EQ(lock.acquire(), FileError::kNone);
  const PersonalFoodStore::Written refused = store.appendAll(lock, {made->food}, {made->nutrients});
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.error, FileError::kTooManyEntries);
  EXPECT_NE(refused.message.find(marks), std::string::npos) << refused.message;
  EXPECT_EQ(testing::readText(path), foodsBefore);
  EXPECT_EQ(std::filesystem::file_size(marks), full);
}

// A food whose marks of no data cannot be kept would read 0 for what it does not
// give: where a folder, a pipe or another program's file stands in the marks'
// place, the food is refused and nothing written, the message naming that file.
TEST(PersonalFoodNutrients, NoFoodIsAddedWhereItsMarksCannotBeKept) {
  const LibraryFoodRecord* salmon = libraryFoodByNdb(15076);
  ASSERT_NE(salmon, nullptr);
  const LibraryFoodResult made = personalFoodFromLibrary(*salmon, {-1, 100});
  ASSERT_TRUE(made.ok());
  const struct {
    const char* stands;
    std::function<void(const std::string&)> put;
  } cases[] = {
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"another file", [](const std::string& p) { writeText(p, "not the marks of foods\n"); }},
  };
  for (const auto& c : cases) {
    ScratchFolder dir;
    const std::string path = dir.file("userfood.txt"), marks = dir.file("userfood.nutrients");
    writeText(path, "\"Mine\",100,5\n");
    c.put(marks);
    PersonalFoodStore store(path);
    const PersonalFoodStore::Written w = store.append(made->food, made->measures, &made->nutrients);
    EXPECT_FALSE(w.ok()) << c.stands;
    EXPECT_NE(w.message.find(marks), std::string::npos) << c.stands << ": " << w.message;
    EXPECT_EQ(testing::readText(path), "\"Mine\",100,5\n") << c.stands;
  }
}

TEST(PersonalFoodNutrients, ARecipeHasDataWhereEveryFoodOfTheMealHas) {
  CMeal meal;
  meal.add(0, 244);    // whole milk: vitamin D measured
  meal.add(210, 205);  // tuna salad: no vitamin D data
  RecipeRequest request;
  request.name = "Lunch";
  request.servings = 2;
  const RecipeResult r = recipeFood(builtInFoodsOnly(), meal, request);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_FALSE(r->nutrients.measured.has(kVitaminD));
  EXPECT_TRUE(r->nutrients.measured.has(kSelenium));
  // (3.7 x 2.44 + 41.2 x 2.05) / 2 = 46.744 mcg of selenium a serving.
  EXPECT_EQ(r->nutrients.further[kSelenium - kNutrientCount], ExactAmount::fromSteps(4674400));
  EXPECT_TRUE(r->nutrients.measured.has(kEnergy));
}

}  // namespace
}  // namespace px
