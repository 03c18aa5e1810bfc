// The menu generator on the built-in food table. These tests need the full table
// generated from the USDA data: with only a few rows filled, list foods have no
// menu portions and no Calories, and they fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/menus/menu_generator.h"
#include "domain/menus/menu_lists.h"
#include "domain/nutrients/nutrient_catalog.h"

namespace px {
namespace {

TEST(MenuGeneratorOnFoodTable, EveryListFoodHasMenuPortionsInEveryBand) {
  std::string missing;
  for (const MenuList& list : menuLists()) {
    for (FoodId f : list.foods) {
      for (int band = 0; band < kMenuBandCount; ++band) {
        if (menuPortion(f, band) == 0) {
          missing += " " + std::to_string(f) + "/" + std::to_string(band);
        }
      }
    }
  }
  EXPECT_EQ(missing, "") << "food/band pairs without a menu portion";
}

TEST(MenuGeneratorOnFoodTable, EveryTopUpFoodHasCalories) {
  // The top-up ends because each of its picks adds Calories.
  std::string without;
  for (int list : {124, 67, 35, 116, 44, 47}) {
    for (FoodId f : menuListFoods(list)) {
      for (int band = 0; band < kMenuBandCount; ++band) {
        if (foodNutrients(builtInFoodsOnly(), f, menuPortion(f, band))[kEnergy] <= 0) {
          without += " " + std::to_string(f) + "/" + std::to_string(band);
        }
      }
    }
  }
  EXPECT_EQ(without, "") << "food/band pairs whose portion has no Calories";
}

TEST(MenuGeneratorOnFoodTable, RunsAlwaysEndWithinTheTargetBand) {
  // A few hundred seeds, calorie levels across 800..3000 with every band edge, and
  // the random level.
  std::vector<std::int16_t> levels = {0, 800, 801, 1399, 1400, 1799, 1800, 2199, 2200, 3000};
  for (int level = 850; level < 3000; level += 97) levels.push_back(static_cast<std::int16_t>(level));
  int runs = 0;
  for (std::int16_t level : levels) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      CDay day;
      PlainDayEditor editor(day);
      RandomGenerator rng(seed * 2654435761u);
      const MenuRunResult r = GenerateMenu(editor, level, rng);
      ASSERT_FALSE(r.endedIdle) << "level " << level << " seed " << seed;
      const std::int32_t energy = menuDayTotals(day)[kEnergy];
      ASSERT_EQ(energy, r.energy);
      ASSERT_GE(energy, r.target - 10) << "level " << level << " seed " << seed;
      ASSERT_LE(energy, r.target + 19) << "level " << level << " seed " << seed;
      if (level == 0) {
        ASSERT_TRUE(r.target >= 1400 && r.target <= 1599);
      }
      ++runs;
    }
  }
  EXPECT_GT(runs, 0);
}

}  // namespace
}  // namespace px
