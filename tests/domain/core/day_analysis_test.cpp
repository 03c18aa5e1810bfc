#include "domain/analysis/day_analysis.h"

#include <gtest/gtest.h>

#include "domain/nutrients/nutrient_catalog.h"

namespace px {
namespace {

ExactNutrients macros(int fat, int protein, int carbohydrate, int energy) {
  NutrientVector v;
  v[kTotalFat] = fat;
  v[kProtein] = protein;
  v[kCarbohydrate] = carbohydrate;
  v[kEnergy] = energy;
  return ExactNutrients::fromWhole(v);
}

ExactAmount steps(std::int64_t n) { return ExactAmount::fromSteps(n); }

TEST(DayAnalysis, CalorieSplit) {
  struct Case {
    int fat, protein, carbohydrate, energy;
    int fatPct, proteinPct, carbohydratePct;
  } cases[] = {
      {8, 8, 11, 149, 49, 21, 30},  // 8 × 930 / 149 = 49.9, kept as 49; 51 × 8 / 19 = 21
      {14, 1, 0, 100, 99, 1, 0},    // 130 % is shown as 99
      {10, 1, 0, 93, 99, 1, 0},     // exactly 100 % with protein is still 99
      {5, 0, 0, 40, 100, 0, 0},     // pure fat
      {5, 0, 0, 0, 100, 0, 0},      // pure fat, whatever the energy
      {5, 2, 1, 0, 99, 0, 1},       // no energy: 99, protein 2 × 1 / 3 = 0
      {0, 10, 30, 160, 0, 25, 75},  // no fat: grams share the whole
      {0, 0, 0, 0, 0, 0, 0},       {0, 0, 20, 82, 0, 0, 100},
  };
  for (const Case& c : cases) {
    const ExactNutrients v = macros(c.fat, c.protein, c.carbohydrate, c.energy);
    SCOPED_TRACE(::testing::Message() << c.fat << "/" << c.protein << "/" << c.carbohydrate << "/" << c.energy);
    EXPECT_EQ(fatPercent(v), c.fatPct);
    EXPECT_EQ(proteinPercent(v), c.proteinPct);
    EXPECT_EQ(carbohydratePercent(v), c.carbohydratePct);
  }
}

TEST(DayAnalysis, CaloriesFromMacronutrientsAreExactProducts) {
  // In steps of 1/100000 Calorie: grams × 4.1 and × 9.3 with no binary rounding.
  struct Case {
    int grams;
    std::int64_t fromFat, fromCarbohydrate, fromProtein;
  } cases[] = {
      {0, 0, 0, 0},
      {10, 9300000, 4100000, 4100000},
      {25, 23250000, 10250000, 10250000},
      {1000, 930000000, 410000000, 410000000},
  };
  for (const Case& c : cases) {
    const ExactNutrients v = macros(c.grams, c.grams, c.grams, 0);
    EXPECT_EQ(caloriesFromFat(v), steps(c.fromFat)) << c.grams;
    EXPECT_EQ(caloriesFromCarbohydrate(v), steps(c.fromCarbohydrate)) << c.grams;
    EXPECT_EQ(caloriesFromProtein(v), steps(c.fromProtein)) << c.grams;
  }
  // Each macronutrient reads its own element; a fraction of a gram counts.
  ExactNutrients mixed = macros(1, 10, 100, 0);
  mixed[kTotalFat] = steps(150000);  // 1.5 g
  EXPECT_EQ(caloriesFromFat(mixed), steps(1395000));
  EXPECT_EQ(caloriesFromProtein(mixed), steps(4100000));
  EXPECT_EQ(caloriesFromCarbohydrate(mixed), steps(41000000));
}

TEST(DayAnalysis, PercentOfRequirement) {
  struct Case {
    int total, requirement, percent;
  } cases[] = {
      {1000, 2200, 45}, {1000, 0, 0}, {0, 2200, 0}, {3000, 2000, 150}, {5000, 1000, 500}, {2199, 2200, 99},
  };
  for (const Case& c : cases) {
    ExactNutrients day;
    NutrientVector req;
    day[kIron] = ExactAmount::fromWhole(c.total);
    req[kIron] = c.requirement;
    EXPECT_EQ(percentOfRequirement(day, req, kIron), c.percent) << c.total << " of " << c.requirement;
  }
}

TEST(DayAnalysis, PercentOfRequirementCountsFractionsAndNeverOverflows) {
  ExactNutrients day;
  NutrientVector req;
  req[kCopper] = 2;
  day[kCopper] = steps(179999);  // 1.79999 mg of 2 mg
  EXPECT_EQ(percentOfRequirement(day, req, kCopper), 89);
  day[kCopper] = steps(180000);
  EXPECT_EQ(percentOfRequirement(day, req, kCopper), 90);
  // A day of 393,210 entries of 65,535 g of the most energetic food: far beyond 32 bits.
  req[kEnergy] = 2000;
  day[kEnergy] = ExactAmount::fromWhole(std::int64_t{393210} * 65535 * 9);
  EXPECT_EQ(percentOfRequirement(day, req, kEnergy), std::int64_t{393210} * 65535 * 9 * 100 / 2000);
}

TEST(DayAnalysis, IntakeClassBounds) {
  struct Case {
    int from, to, amount;
    IntakeClass expected;
  } cases[] = {
      {10, 20, 9, IntakeClass::Below},
      {10, 20, 10, IntakeClass::Preferred},
      {10, 20, 19, IntakeClass::Preferred},
      {10, 20, 20, IntakeClass::Above},
      {10, 20, 24, IntakeClass::Above},
      {10, 20, 25, IntakeClass::FarAbove},
      {10, 11, 10, IntakeClass::Preferred},
      {10, 11, 11, IntakeClass::FarAbove},  // X = 11 + 1 / 2 = 11
      {1, 9999, 0, IntakeClass::Below},
      {1, 9999, 1, IntakeClass::Preferred},
      {1, 9999, 9998, IntakeClass::Preferred},
      {1, 9999, 9999, IntakeClass::Above},
      // Alcohol's RDA range of 0 to 0: none taken is preferred, any amount far above.
      {0, 0, 0, IntakeClass::Preferred},
      {0, 0, 1, IntakeClass::FarAbove},
  };
  for (const Case& c : cases) {
    ExactNutrients day;
    NutrientVector from, to;
    day[kSodium] = ExactAmount::fromWhole(c.amount);
    from[kSodium] = c.from;
    to[kSodium] = c.to;
    EXPECT_EQ(intakeClass(day, from, to, kSodium), c.expected) << c.amount << " in " << c.from << ".." << c.to;
  }
  // A fraction below the lower end is below it; the far-above bound stays whole.
  ExactNutrients day;
  NutrientVector from, to;
  from[kZinc] = 8;
  to[kZinc] = 40;
  day[kZinc] = steps(799999);
  EXPECT_EQ(intakeClass(day, from, to, kZinc), IntakeClass::Below);
  day[kZinc] = steps(800000);
  EXPECT_EQ(intakeClass(day, from, to, kZinc), IntakeClass::Preferred);
  day[kZinc] = steps(5599999);  // 55.99999 < 40 + 32 / 2
  EXPECT_EQ(intakeClass(day, from, to, kZinc), IntakeClass::Above);
}

TEST(DayAnalysis, FatWarningFromTheLevelOn) {
  const ExactNutrients at30 = macros(10, 1, 0, 310);  // 9300 / 310 = 30
  const ExactNutrients at29 = macros(10, 1, 0, 320);  // 29.06
  ASSERT_EQ(fatPercent(at30), 30);
  ASSERT_EQ(fatPercent(at29), 29);
  EXPECT_TRUE(fatWarning(at30, 30));
  EXPECT_FALSE(fatWarning(at29, 30));
  EXPECT_TRUE(fatWarning(ExactNutrients{}, 0));        // level 0 warns for every food
  EXPECT_FALSE(fatWarning(macros(5, 0, 0, 45), 101));  // even pure fat stays below 101
}

}  // namespace
}  // namespace px
