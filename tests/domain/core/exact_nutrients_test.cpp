#include "domain/nutrients/exact_nutrients.h"

#include <gtest/gtest.h>

#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_db.h"

namespace px {
namespace {

ExactAmount steps(std::int64_t n) { return ExactAmount::fromSteps(n); }
// `thousandths` / 1000 of a unit.
ExactAmount milli(std::int64_t thousandths) { return steps(thousandths * 100); }

TEST(ExactNutrients, ShownRoundedHalfUpWithOneDecimalBelowTen) {
  struct Case {
    int nutrient;
    ExactAmount amount;
    const char* text;
  } cases[] = {
      {kIron, milli(9940), "9.9"},
      {kIron, milli(9950), "10"},
      {kIron, milli(40), "0.0"},
      {kIron, milli(50), "0.1"},
      {kIron, milli(9949), "9.9"},
      {kIron, steps(999499), "10"},
      {kIron, milli(10499), "10"},
      {kIron, milli(10500), "11"},
      {kIron, milli(1449), "1.4"},
      {kZinc, milli(4368), "4.4"},
      {kCopper, milli(1443), "1.4"},
      {kIron, milli(0), "0"},
      {kIron, steps(1), "0.0"},
      {kIron, milli(149816), "150"},
      {kIron, milli(-1), "NA "},
      // Weight and Energy are whole whatever their size.
      {kEnergy, milli(4900), "5"},
      {kEnergy, milli(4499), "4"},
      {kEnergy, milli(149816), "150"},
      {kWeight, milli(9950), "10"},
      {kWeight, milli(50), "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nutrientAmountText(c.nutrient, c.amount), c.text) << c.nutrient << " " << c.amount.steps();
    // The number a chart gets is the number shown.
    if (c.amount.steps() > 0) {
      EXPECT_DOUBLE_EQ(shownAmount(c.nutrient, c.amount), std::stod(c.text)) << c.amount.steps();
    }
  }
}

TEST(ExactNutrients, CsvHasTwoDecimalsRoundedHalfUp) {
  EXPECT_EQ(csvAmountText(milli(0)), "0.00");
  EXPECT_EQ(csvAmountText(milli(4)), "0.00");
  EXPECT_EQ(csvAmountText(milli(5)), "0.01");
  EXPECT_EQ(csvAmountText(milli(12345)), "12.35");
  EXPECT_EQ(csvAmountText(milli(149816)), "149.82");
  EXPECT_EQ(csvAmountText(milli(-1250)), "-1.25");
  // The LL suffix makes the product 64-bit, as it would overflow a 32-bit int. In steps it is
  // about 2.3e16, still well within 64 bits.
  EXPECT_EQ(csvAmountText(ExactAmount::fromWhole(393210LL * 65535 * 9)), "231921156150.00");
}

TEST(ExactNutrients, RatiosRoundToTheStepAndAveragesStayExact) {
  EXPECT_EQ(ExactAmount::fromRatio(1, 3), steps(33333));
  EXPECT_EQ(ExactAmount::fromRatio(2, 3), steps(66667));
  // -66666.67 steps go to the nearest step, -66667, rather than being cut toward zero.
  EXPECT_EQ(ExactAmount::fromRatio(-2, 3), steps(-66667));
  EXPECT_EQ(ExactAmount::fromRatio(1, -2), steps(-50000));

  ExactNutrients a;
  a[kEnergy] = ExactAmount::fromWhole(2001);
  a[kIron] = milli(15);
  const ExactNutrients half = a.dividedBy(2);
  EXPECT_EQ(half[kEnergy], steps(100050000));
  EXPECT_EQ(half[kIron], steps(750));
  EXPECT_EQ(a.rounded()[kEnergy], 2001);
  EXPECT_EQ(half.rounded()[kEnergy], 1001);  // 1000.5 rounds up
  EXPECT_EQ(half.rounded()[kIron], 0);

  // Adding skips negative elements, as the whole-number vector's add does.
  ExactNutrients b;
  b[kIron] = milli(-5);
  b[kZinc] = milli(5);
  ExactNutrients t;
  t.add(b);
  EXPECT_EQ(t[kIron], ExactAmount());
  EXPECT_EQ(t[kZinc], milli(5));
  // Subtracting must skip the negative iron as adding did: taking away -5 thousandths would leave
  // +5 and not zero.
  t.subtract(b);
  EXPECT_EQ(t, ExactNutrients());
}

TEST(ExactNutrients, EntriesKeepTheTablesPrecision) {
  // Iron 50 per 100 g with divisor 1000 (0.05 mg / 100 g): 244 g hold 0.122 mg,
  // where the whole-number vector has 0.
  const ExactNutrients milk = foodAmounts(builtInFoodsOnly(), 0, 244);
  EXPECT_EQ(milk[kIron], milli(122));
  EXPECT_EQ(foodNutrients(builtInFoodsOnly(), 0, 244)[kIron], 0);
  EXPECT_EQ(milk[kEnergy], milli(149816));
  EXPECT_EQ(foodNutrients(builtInFoodsOnly(), 0, 244)[kEnergy], 149);
  // The whole-number vector is the exact one truncated, entry by entry.
  for (FoodId id : {FoodId{0}, FoodId{46}, FoodId{335}, FoodId{498}, FoodId{642}}) {
    for (std::uint16_t grams : {std::uint16_t{0}, std::uint16_t{1}, std::uint16_t{28}, std::uint16_t{65535}}) {
      const ExactNutrients e = foodAmounts(builtInFoodsOnly(), id, grams);
      const NutrientVector w = foodNutrients(builtInFoodsOnly(), id, grams);
      for (int i = 0; i < kNutrientCount; ++i) EXPECT_EQ(e[i].truncatedWhole(), w[i]) << id << " " << grams << " " << i;
    }
  }
  // A deleted food weighs 1 g and has nothing else: no data for any nutrient.
  ExactNutrients gone;
  gone[kWeight] = ExactAmount::fromWhole(1);
  gone.setMeasuredGrams(kWeight, 1);
  EXPECT_EQ(foodAmounts(builtInFoodsOnly(), 9000, 250), gone);
}

TEST(ExactNutrients, PersonalFoodsScaleTheirStatedWeight) {
  PersonalFood porridge;
  porridge.numbers[0] = ExactAmount::fromWhole(250);  // stated weight
  porridge.numbers[kEnergy] = ExactAmount::fromWhole(180);
  porridge.numbers[kIron] = ExactAmount::fromWhole(1);
  EXPECT_EQ(personalFoodAmounts(porridge, 0)[kEnergy], ExactAmount::fromWhole(180));
  EXPECT_EQ(personalFoodAmounts(porridge, 125)[kEnergy], ExactAmount::fromWhole(90));
  EXPECT_EQ(personalFoodAmounts(porridge, 100)[kIron], milli(400));  // 0.4 mg, where the whole vector has 0
  EXPECT_EQ(personalFoodAmounts(porridge, 1)[kEnergy], milli(720));
  EXPECT_EQ(personalFoodAmounts(porridge, 3)[kIron], steps(1200));

  // A stated weight and values with decimals, as written: one serving is the stated
  // weight itself, an entry of it whole grams.
  PersonalFood oz;
  oz.numbers[0] = steps(2835000);        // 28.35 g
  oz.numbers[kProtein] = steps(650000);  // 6.5 g
  EXPECT_EQ(personalFoodAmounts(oz, 0)[kWeight], steps(2835000));
  EXPECT_EQ(personalFoodAmounts(oz, 0)[kProtein], steps(650000));
  EXPECT_EQ(personalFoodAmounts(oz, 100)[kProtein], steps(2292769));  // 6.5 x 100 / 28.35 = 22.927689...
  EXPECT_EQ(personalServingWeight(oz), 28);
  EXPECT_EQ(personalFoodNutrients(oz, 0)[kWeight], 28);
  EXPECT_EQ(personalFoodNutrients(oz, 0)[kProtein], 6);
  oz.numbers[0] = steps(40000);  // 0.4 g: an entry holds at least 1 g
  EXPECT_EQ(personalServingWeight(oz), 1);

  // A hand-written line of 32,767 Calories for 0.2127 g, eaten by the 16,674 g:
  // about 2.6 billion, more than the whole-number vector holds, stops at its largest
  // instead of wrapping to a negative amount.
  PersonalFood dense;
  dense.numbers[0] = steps(21270);
  dense.numbers[kEnergy] = ExactAmount::fromWhole(32767);
  EXPECT_EQ(personalFoodNutrients(dense, 16674)[kEnergy], INT32_MAX);
  EXPECT_EQ(personalFoodNutrients(dense, 1)[kEnergy], 154052);  // 32,767 / 0.2127 = 154,052.6...
}

TEST(ExactAmountText, WritesAndReadsEveryAmountExactly) {
  const struct {
    std::int64_t steps;
    const char* text;
  } cases[] = {{0, "0"},          {100000, "1"},         {650000, "6.5"},
               {12, "0.00012"},   {3276700000, "32767"}, {3276799999, "32767.99999"},
               {-150000, "-1.5"}, {1, "0.00001"}};
  for (const auto& c : cases) {
    EXPECT_EQ(exactAmountText(steps(c.steps)), c.text);
    if (c.steps >= 0) {
      EXPECT_EQ(typedExactAmount(c.text), steps(c.steps)) << c.text;
    }
  }
}

}  // namespace
}  // namespace px
