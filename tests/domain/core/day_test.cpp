#include "domain/day/day.h"

#include <gtest/gtest.h>

#include <vector>

#include "domain/nutrients/nutrient_catalog.h"

namespace px {
namespace {

constexpr FoodId kMilk = 0;         // "Milk [1 cup]", 244 g, Energy 614 per 100 g (scaled)
constexpr FoodId kEgg = 46;         // 50 g; 120 g make one meat serving
constexpr FoodId kSugar = 593;      // 52 g make one fats-and-sweets serving
constexpr FoodId kAlmonds = 498;    // "Almonds [1 oz]", 28 g
constexpr FoodId kGoneFood = 9000;  // beyond every table

TEST(Day, MealNamesInMealOrder) {
  const char* expected[] = {"BREAKFAST", "SNACK - Morning", "LUNCH", "SNACK - Afternoon", "DINNER", "SNACK - Evening"};
  for (int i = 0; i < kMealCount; ++i) EXPECT_EQ(mealName(i), expected[i]) << i;
  EXPECT_EQ(mealName(6), "");
}

TEST(Day, EmptyDayHasZeroTotals) {
  CDay day;
  EXPECT_EQ(dayTotals(builtInFoodsOnly(), day), ExactNutrients{});
  EXPECT_EQ(mealTotals(builtInFoodsOnly(), day.meal(5)), ExactNutrients{});
}

TEST(Day, AmountZeroCountsAsOneServing) {
  CMeal meal;
  meal.add(kMilk, 0);
  const ExactNutrients t = mealTotals(builtInFoodsOnly(), meal);
  EXPECT_EQ(t[kWeight], ExactAmount::fromWhole(244));
  EXPECT_EQ(t[kEnergy], ExactAmount::fromSteps(14981600));  // 61.4 × 2.44 = 149.816
  EXPECT_EQ(t, foodAmounts(builtInFoodsOnly(), kMilk, 244));
}

TEST(Day, TotalsAreExactSumsOfTheEntries) {
  // 50 g of milk is 30.7 Calories: two such entries make 61.4, as one of 100 g does.
  CDay day;
  day.meal(0).add(kMilk, 50);
  day.meal(4).add(kMilk, 50);
  EXPECT_EQ(dayTotals(builtInFoodsOnly(), day), foodAmounts(builtInFoodsOnly(), kMilk, 100));
  EXPECT_EQ(dayTotals(builtInFoodsOnly(), day)[kEnergy], ExactAmount::fromSteps(6140000));

  // Every meal counts, each entry once.
  day.meal(2).add(kEgg, 0);
  ExactNutrients expected = foodAmounts(builtInFoodsOnly(), kMilk, 100);
  expected.add(foodAmounts(builtInFoodsOnly(), kEgg, 50));
  EXPECT_EQ(dayTotals(builtInFoodsOnly(), day), expected);
  EXPECT_EQ(dayTotals(builtInFoodsOnly(), day)[kWeight], ExactAmount::fromWhole(150));
}

TEST(Day, SplitEntriesShowWhatOneEntryOfTheirSumShows) {
  // 140 g of almonds as five entries of 28 g and as one entry: the same in every
  // nutrient, exactly and as shown (Zinc 4.368 mg shows 4.4, Copper 1.4434 mg 1.4;
  // truncating each entry first made both 0).
  struct Case {
    FoodId food;
    std::vector<std::uint16_t> parts;
  } cases[] = {
      {kAlmonds, {28, 28, 28, 28, 28}},
      {kMilk, {50, 50, 61, 83}},
      {kEgg, {1, 2, 3, 44}},
  };
  for (const Case& c : cases) {
    CDay split, whole;
    int grams = 0;
    for (std::size_t k = 0; k < c.parts.size(); ++k) {
      split.meal(static_cast<int>(k % kMealCount)).add(c.food, c.parts[k]);
      grams += c.parts[k];
    }
    whole.meal(0).add(c.food, static_cast<std::uint16_t>(grams));
    const ExactNutrients a = dayTotals(builtInFoodsOnly(), split), b = dayTotals(builtInFoodsOnly(), whole);
    for (int i = 0; i < kNutrientCount; ++i) {
      EXPECT_EQ(a[i], b[i]) << c.food << " nutrient " << i;
      EXPECT_EQ(nutrientAmountText(i, a[i]), nutrientAmountText(i, b[i])) << c.food << " nutrient " << i;
    }
  }
  CDay almonds;
  for (int k = 0; k < 5; ++k) almonds.meal(0).add(kAlmonds, 28);
  EXPECT_EQ(nutrientAmountText(kZinc, dayTotals(builtInFoodsOnly(), almonds)[kZinc]), "4.4");
  EXPECT_EQ(nutrientAmountText(kCopper, dayTotals(builtInFoodsOnly(), almonds)[kCopper]), "1.4");
  EXPECT_EQ(nutrientAmountText(kIron, dayTotals(builtInFoodsOnly(), almonds)[kIron]), "5.2");  // 3.710 × 1.4 = 5.194
}

TEST(Day, EntryOfDeletedFoodWeighsOneGramAndStays) {
  CMeal meal;
  meal.add(kGoneFood, 250);
  meal.add(kMilk, 244);
  const ExactNutrients t = mealTotals(builtInFoodsOnly(), meal);
  ExactNutrients expected = foodAmounts(builtInFoodsOnly(), kMilk, 244);
  expected[kWeight] += ExactAmount::fromWhole(1);
  // Its gram is food without data for any nutrient.
  expected.setMeasuredGrams(kWeight, expected.measuredGrams(kWeight) + 1);
  EXPECT_EQ(t, expected);
  ASSERT_EQ(meal.count(), 2);
  EXPECT_EQ(meal.entry(0), CFood(kGoneFood, 250));
}

TEST(Day, MealPyramidServingsAddUpByGroup) {
  CMeal meal;
  EXPECT_EQ(mealPyramidServings(builtInFoodsOnly(), meal), PyramidServings{});
  meal.add(kMilk, 244);  // 1 milk serving
  meal.add(kSugar, 26);  // 0.5 fats and sweets
  meal.add(kEgg, 60);    // 0.5 meat
  meal.add(kMilk, 0);    // one serving: 1 more milk
  meal.add(kGoneFood, 10);
  PyramidServings s = mealPyramidServings(builtInFoodsOnly(), meal);
  EXPECT_FLOAT_EQ(s[0], 0.5f);
  EXPECT_FLOAT_EQ(s[1], 2.0f);
  EXPECT_FLOAT_EQ(s[2], 0.5f);
  EXPECT_FLOAT_EQ(s[3], 0.0f);
  EXPECT_FLOAT_EQ(s[4], 0.0f);
  EXPECT_FLOAT_EQ(s[5], 0.0f);
}

TEST(Day, AppendCopiesMakesIndependentEntriesInOrder) {
  CMeal source;
  source.add(kMilk, 100);
  source.add(kEgg, 0);
  std::vector<std::unique_ptr<CFood>> clipboard;
  clipboard.push_back(std::make_unique<CFood>(kSugar, 5));
  appendCopies(source, clipboard);
  ASSERT_EQ(clipboard.size(), 3u);
  EXPECT_EQ(*clipboard[0], CFood(kSugar, 5));
  EXPECT_EQ(*clipboard[1], CFood(kMilk, 100));
  EXPECT_EQ(*clipboard[2], CFood(kEgg, 0));
  EXPECT_NE(clipboard[1].get(), &source.entry(0));
  clipboard[1]->setAmount(7);
  EXPECT_EQ(source.entry(0).amount(), 100);

  CMeal copy = source;  // a copied meal owns copies too
  copy.entry(1).setFood(kSugar);
  EXPECT_EQ(source.entry(1).food(), kEgg);
  EXPECT_FALSE(copy == source);
}

TEST(Day, MealEditingKeepsOrder) {
  CMeal meal;
  EXPECT_EQ(CFood().food(), 0);
  EXPECT_EQ(CFood().amount(), 100);
  for (std::uint16_t g = 1; g <= 4; ++g) meal.add(kMilk, g);
  meal.remove(1);
  meal.remove(7);  // no such entry: nothing happens
  meal.remove(-1);
  ASSERT_EQ(meal.count(), 3);
  EXPECT_EQ(meal.entry(0).amount(), 1);
  EXPECT_EQ(meal.entry(1).amount(), 3);
  EXPECT_EQ(meal.entry(2).amount(), 4);
  CDay day;
  day.meal(3) = meal;
  day.clear();
  EXPECT_EQ(day.meal(3).count(), 0);
}

}  // namespace
}  // namespace px

namespace px {
namespace {

// Whole milk (vitamin D 1.3 mcg per 100 g), tuna salad (vitamin D and sugars never
// measured) and a raw carrot (vitamin D measured as 0.0).
constexpr FoodId kWholeMilk = 0, kTunaSalad = 210, kRawCarrot = 519;

TEST(DayCoverage, TotalsCountMeasuredValuesAndSayHowMuchOfTheFoodTheyCover) {
  CDay day;
  day.meal(0).add(kWholeMilk, 244);
  day.meal(2).add(kTunaSalad, 205);
  day.meal(2).add(kRawCarrot, 61);
  const ExactNutrients t = dayTotals(builtInFoodsOnly(), day);
  // 1.3 x 2.44 = 3.172 mcg; 305 of the 510 g have a measured vitamin D.
  EXPECT_EQ(t[kVitaminD], ExactAmount::fromSteps(317200));
  const NutrientCoverage d = coverageOf(t, kVitaminD);
  EXPECT_EQ(d.measuredGrams, 305);
  EXPECT_EQ(d.grams, 510);
  EXPECT_EQ(d.percent(), 59);
  EXPECT_EQ(amountWithCoverageText(kVitaminD, t, "day's"), "3.2 mcg, 59 % of the day's food measured");
  // Measured in every food: the amount alone.
  EXPECT_TRUE(coverageOf(t, kSelenium).complete());
  EXPECT_EQ(coverageOf(t, kSelenium).percent(), 100);
  EXPECT_EQ(amountWithCoverageText(kSelenium, t, "day's"), nutrientAmountText(kSelenium, t[kSelenium]) + " mcg");
  // The lunch alone: the tuna salad's sugars are no data, the carrot's count.
  const ExactNutrients lunch = mealTotals(builtInFoodsOnly(), day.meal(2));
  EXPECT_EQ(coverageOf(lunch, kSugars).percent(), 22);   // 61 of 266 g
  EXPECT_EQ(measuredAmountText(kVitaminD, lunch), "0");  // a measured nothing

  CDay tunaOnly;
  tunaOnly.meal(0).add(kTunaSalad, 205);
  const ExactNutrients tuna = dayTotals(builtInFoodsOnly(), tunaOnly);
  EXPECT_TRUE(coverageOf(tuna, kVitaminD).noData());
  EXPECT_EQ(measuredAmountText(kVitaminD, tuna), "no data");
  EXPECT_EQ(amountWithCoverageText(kVitaminD, tuna, "day's"), "no data");
  EXPECT_EQ(measuredAmountText(kSelenium, tuna), nutrientAmountText(kSelenium, tuna[kSelenium]));

  // Nothing eaten: nothing is missing.
  EXPECT_TRUE(coverageOf(dayTotals(builtInFoodsOnly(), CDay()), kVitaminD).complete());
  EXPECT_FALSE(coverageOf(dayTotals(builtInFoodsOnly(), CDay()), kVitaminD).noData());
}

// The share shown beside a total: the percent, no data when none of the food is
// measured, and nothing at all without food (nothing was measured).
TEST(DayCoverage, TheShareShownBesideATotal) {
  CDay mixed, tunaOnly;
  mixed.meal(0).add(kWholeMilk, 244);
  mixed.meal(2).add(kTunaSalad, 205);
  mixed.meal(2).add(kRawCarrot, 61);
  tunaOnly.meal(0).add(kTunaSalad, 205);
  const ExactNutrients m = dayTotals(builtInFoodsOnly(), mixed), tuna = dayTotals(builtInFoodsOnly(), tunaOnly),
                       none = dayTotals(builtInFoodsOnly(), CDay());
  const struct {
    const ExactNutrients* totals;
    int nutrient;
    const char* shown;
  } cases[] = {
      {&m, kVitaminD, "59 %"}, {&m, kSelenium, "100 %"}, {&tuna, kVitaminD, "no data"},
      {&none, kVitaminD, ""},  {&none, kEnergy, ""},     {&none, kSelenium, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(coverageShareText(coverageOf(*c.totals, c.nutrient)), c.shown) << c.nutrient << " " << c.shown;
}

TEST(DayCoverage, RemovingAnEntryGivesBackTheCoverageOfTheRest) {
  ExactNutrients t = foodAmounts(builtInFoodsOnly(), kWholeMilk, 244);
  const ExactNutrients tuna = foodAmounts(builtInFoodsOnly(), kTunaSalad, 205);
  t.add(tuna);
  EXPECT_EQ(coverageOf(t, kVitaminD).percent(), 54);  // 244 of 449 g
  t.subtract(tuna);
  EXPECT_EQ(t, foodAmounts(builtInFoodsOnly(), kWholeMilk, 244));
  // An average over days keeps the share.
  EXPECT_EQ(coverageOf(dayTotals(builtInFoodsOnly(), CDay()).add(t).add(tuna).dividedBy(3), kVitaminD).percent(), 54);
}

}  // namespace
}  // namespace px
