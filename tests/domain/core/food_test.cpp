/*
 * Checks the lookups and calculations on foods, with builtInFoodsOnly() as the source in nearly
 * all of them, so no personal database is involved. Amounts go in as grams and come out as
 * nutrients, portions or pyramid servings, worked out from the per-100 g figures and serving
 * weights of the built-in table. Ids past the table take the path of a deleted food, and the last
 * test ties the group ranges to the reverse lookup from food to group.
 */
#include "domain/foods/food.h"

#include <gtest/gtest.h>

#include "domain/nutrients/nutrient_catalog.h"
#include "resources/string_table.h"

namespace px {
namespace {

TEST(Food, OneCupOfMilk) {
  // Each amount is stored value * grams / (100 * divisor), cut to a whole number: calcium is 1194
  // * 244 / 1000 = 291.3, so 291.
  const NutrientVector milk = foodNutrients(builtInFoodsOnly(), 0, 244);
  const struct {
    Nutrient nutrient;
    std::int32_t amount;
  } expected[] = {
      {kWeight, 244},     {kEnergy, 149},     {kProtein, 8},   {kCarbohydrate, 11}, {kTotalFat, 8},
      {kSaturatedFat, 5}, {kCholesterol, 33}, {kVitaminA, 75}, {kThiamin, 92},      {kRiboflavin, 395},
      {kCalcium, 291},    {kIron, 0},         {kSodium, 119},  {kPotassium, 370},
  };
  for (const auto& e : expected) EXPECT_EQ(milk[e.nutrient], e.amount) << nutrientLongName(e.nutrient);
  // An amount of 0 g stands for one serving, here the same 244 g.
  EXPECT_EQ(foodNutrients(builtInFoodsOnly(), 0, 0), milk);
  EXPECT_EQ(servingWeight(builtInFoodsOnly(), 0), 244);
}

TEST(Food, NutrientsTruncatePerNutrientAndNeverOverflow) {
  // Energy 2535 per 100 g of bread: 2535 * 26 / 1000 = 65.91 -> 65.
  EXPECT_EQ(foodNutrients(builtInFoodsOnly(), 335, 0)[kEnergy], 65);
  // The largest amount: 9950 * 65535 / 10000 = 65207.3 -> 65207 g carbohydrate.
  const NutrientVector sugar = foodNutrients(builtInFoodsOnly(), 593, 65535);
  EXPECT_EQ(sugar[kWeight], 65535);
  EXPECT_EQ(sugar[kCarbohydrate], 65207);
  // The product is 252309750, which fits a 32-bit int, and the integer division truncates just as
  // the function does.
  EXPECT_EQ(sugar[kEnergy], 3850 * 65535 / 1000);
  // 0 g means one serving, never zero amounts.
  EXPECT_EQ(foodNutrients(builtInFoodsOnly(), 642, 0)[kAlcohol], 9);
}

TEST(Food, PortionsAndQuantityTexts) {
  EXPECT_DOUBLE_EQ(foodPortions(builtInFoodsOnly(), 46, 25), 0.5);
  EXPECT_EQ(quantityText(foodPortions(builtInFoodsOnly(), 46, 25)), "0.5");
  EXPECT_DOUBLE_EQ(foodPortions(builtInFoodsOnly(), 0, 732), 3.0);
  EXPECT_EQ(quantityText(foodPortions(builtInFoodsOnly(), 0, 732)), "3.0");

  // Below 10 the text has one decimal, rounded, and nothing or less shows as ".0". From 10 on the
  // decimals are cut off, so 12.7 gives "12"; 9.95 already rounds up to "10", without a decimal.
  const struct {
    double portions;
    const char* text;
  } cases[] = {
      {-1.0, ".0"},  {0.0, ".0"},   {0.049, ".0"}, {0.05, "0.1"}, {0.5, "0.5"},
      {0.94, "0.9"}, {0.95, "1.0"}, {1.44, "1.4"}, {1.46, "1.5"}, {9.94, "9.9"},
      {9.95, "10"},  {9.99, "10"},  {10.0, "10"},  {12.7, "12"},  {1234.9, "1234"},
  };
  for (const auto& c : cases) EXPECT_EQ(quantityText(c.portions), c.text) << c.portions;
}

TEST(Food, PyramidServings) {
  // Grams divided by the grams of one serving in the group: 56 g of bread at 28 g each is 2, and
  // 26 g of sugar at 52 g is 0.5.
  EXPECT_EQ(foodPyramidServings(builtInFoodsOnly(), 0, 244), (PyramidServings{0, 1.0f, 0, 0, 0, 0}));
  EXPECT_EQ(foodPyramidServings(builtInFoodsOnly(), 593, 26), (PyramidServings{0.5f, 0, 0, 0, 0, 0}));
  EXPECT_EQ(foodPyramidServings(builtInFoodsOnly(), 335, 56), (PyramidServings{0, 0, 0, 0, 0, 2.0f}));
}

TEST(Food, MenuPortionsByBand) {
  const struct {
    FoodId food;
    int band;
    std::uint16_t grams;
  } cases[] = {
      {335, 0, 26}, {335, 1, 26}, {335, 2, 52}, {335, 3, 52}, {0, 0, 195},
      {0, 2, 244},  {0, 3, 244},  {643, 3, 0},  {9000, 0, 0},
  };
  // Band 3 shares the portion of band 2, as the table stores only three. An id outside the table
  // gives 0 g.
  for (const auto& c : cases) EXPECT_EQ(menuPortion(c.food, c.band), c.grams) << c.food << " band " << c.band;
}

TEST(Food, NameTexts) {
  EXPECT_EQ(foodNameText(builtInFoodsOnly(), 0), "0;Milk [1 cup]");
  EXPECT_EQ(foodNameText(builtInFoodsOnly(), 46), "46;Egg, whole, ckd [1 large]");
  EXPECT_EQ(foodNameText(builtInFoodsOnly(), 642), "642;Wine, table, dry [1 wine glass]");
}

TEST(Food, DeletedFoodWithoutPersonalDatabase) {
  ASSERT_EQ(builtInFoodsOnly().personalFoods(), nullptr);
  for (FoodId id : {FoodId{643}, FoodId{700}, FoodId{65535}}) {
    // The text shows 9999 whatever id was asked for.
    EXPECT_EQ(foodNameText(builtInFoodsOnly(), id), "9999;Food has been deleted from personal database!") << id;
    EXPECT_FALSE(isPersonalFood(builtInFoodsOnly(), id));
    EXPECT_EQ(servingWeight(builtInFoodsOnly(), id), 1);
    NutrientVector expected;
    expected[kWeight] = 1;
    EXPECT_EQ(foodNutrients(builtInFoodsOnly(), id, 250), expected);
    // The 250 g are ignored: a deleted food counts as one portion of 1 g, not as 250 portions.
    EXPECT_DOUBLE_EQ(foodPortions(builtInFoodsOnly(), id, 250), 1.0);
    EXPECT_EQ(foodPyramidServings(builtInFoodsOnly(), id, 250), PyramidServings{});
  }
}

TEST(Food, GroupsCoverTheTableWithoutGaps) {
  int next = 0;
  for (int g = 0; g < kFoodGroupCount; ++g) {
    const FoodGroupRange r = foodGroupRange(g);
    // Each group must start where the one before ended, so a gap or an overlap shows up at the
    // group that causes it.
    EXPECT_EQ(r.first, next) << "group " << g;
    EXPECT_GT(r.count, 0);
    EXPECT_EQ(foodGroupName(g), str(706 + g));
    next = r.first + r.count;
  }
  EXPECT_EQ(next, kBuiltInFoodCount);
  EXPECT_EQ(foodGroupName(0), "Milk, Yogurt, Cream, Milk Drink");
  EXPECT_EQ(foodGroupName(29), "Beverages, alcoholic");
  EXPECT_EQ(foodGroupRange(23).first, 506);
  EXPECT_EQ(foodGroupRange(23).count, 53);
  for (int id = 0; id < kBuiltInFoodCount; ++id) {
    const FoodGroupRange r = foodGroupRange(foodGroupOf(id));
    EXPECT_TRUE(id >= r.first && id < r.first + r.count) << id;
  }
  // Ids 505 and 506 lie on either side of a group border, and the ids just outside the table give
  // -1.
  EXPECT_EQ(foodGroupOf(505), 22);
  EXPECT_EQ(foodGroupOf(506), 23);
  EXPECT_EQ(foodGroupOf(kBuiltInFoodCount), -1);
  EXPECT_EQ(foodGroupOf(-1), -1);
}

}  // namespace
}  // namespace px
