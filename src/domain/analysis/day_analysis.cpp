/*
 * Derives percentages, macronutrient calories and intake classes from exact step counts, widening
 * to 128 bits before multiplying and narrowing at the end. The three shares build on one another:
 * fat comes first, protein takes its part of what fat leaves, and carbohydrate gets the remainder.
 * Truncation therefore does not make the shares miss 100 while carbohydrate is present.
 */
#include "domain/analysis/day_analysis.h"

#include <limits>

#include "domain/nutrients/nutrient_catalog.h"

namespace px {

namespace {

__extension__ typedef __int128 Wide;

// 9.3 Calories per gram of fat times 100, for the integer fat percent.
constexpr Wide kFatPercentFactor = 930;
// Calories per gram in tenths: 9.3 for fat, 4.1 for protein and carbohydrate.
constexpr Wide kFatTenthCalories = 93;
constexpr Wide kCarbohydrateTenthCalories = 41;
constexpr Wide kProteinTenthCalories = 41;

// Saturates at the 64-bit limits, where a plain cast would give an unrelated value.
std::int64_t clamp64(Wide v) {
  if (v > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
  if (v < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

Wide steps(const ExactNutrients& v, int i) { return v[i].steps(); }

// grams × tenths / 10, rounded half up to the step.
ExactAmount calories(ExactAmount grams, Wide tenths) {
  const Wide p = static_cast<Wide>(grams.steps()) * tenths;
  // Integer division truncates, so half the divisor is added first: 15 steps of fat give 1395,
  // then 1400 / 10 = 140 steps.
  const Wide q = p >= 0 ? (p + 5) / 10 : -((-p + 5) / 10);
  return ExactAmount::fromSteps(clamp64(q));
}

}  // namespace

std::uint16_t fatPercent(const ExactNutrients& v) {
  const Wide fat = steps(v, kTotalFat);
  if (fat == 0) return 0;
  // Tested before the energy, so that pure fat gives 100 even when its energy is 0.
  if (steps(v, kProtein) == 0 && steps(v, kCarbohydrate) == 0) return 100;
  const Wide energy = steps(v, kEnergy);
  if (energy == 0) return 99;
  // Both amounts are in steps, so the scale cancels: 10 g of fat in 200 Calories gives 9300 / 200
  // = 46.
  const Wide q = fat * kFatPercentFactor / energy;
  if (q < 0) return 0;  // only with negative amounts, which totals never hold
  return q >= 100 ? 99 : static_cast<std::uint16_t>(q);
}

std::uint16_t proteinPercent(const ExactNutrients& v) {
  const Wide rest = 100 - static_cast<Wide>(fatPercent(v));
  const Wide protein = steps(v, kProtein);
  const Wide carbohydrate = steps(v, kCarbohydrate);
  if (protein == 0) return 0;
  if (carbohydrate == 0) return static_cast<std::uint16_t>(rest);
  const Wide grams = protein + carbohydrate;
  if (grams <= 0) return 0;  // only with negative amounts, which totals never hold
  // With 20 g protein, 60 g carbohydrate and 40 percent fat, rest is 60 and this gives 1200 / 80 =
  // 15, which leaves 45 for carbohydrate.
  const Wide q = protein * rest / grams;
  return q < 0 ? 0 : static_cast<std::uint16_t>(q);
}

std::uint16_t carbohydratePercent(const ExactNutrients& v) {
  if (v[kCarbohydrate].steps() == 0) return 0;
  return static_cast<std::uint16_t>(100 - proteinPercent(v) - fatPercent(v));
}

ExactAmount caloriesFromFat(const ExactNutrients& v) { return calories(v[kTotalFat], kFatTenthCalories); }

ExactAmount caloriesFromCarbohydrate(const ExactNutrients& v) {
  return calories(v[kCarbohydrate], kCarbohydrateTenthCalories);
}

ExactAmount caloriesFromProtein(const ExactNutrients& v) { return calories(v[kProtein], kProteinTenthCalories); }

std::int64_t percentOfRequirement(const ExactNutrients& dayTotals, const NutrientVector& requirements, int nutrient) {
  const Wide requirement = requirements[nutrient];
  if (requirement == 0) return 0;
  // Division of wide integers truncates toward zero.
  return clamp64(steps(dayTotals, nutrient) * 100 / (requirement * ExactAmount::kScale));
}

IntakeClass intakeClassOf(IntakeAmount amount, IntakeAmount from, IntakeAmount to, IntakeAmount scale) {
  // Without this case a total of 0 would fail both comparisons below, as 0 < 0 is false, and end
  // as FarAbove.
  if (from == 0 && to == 0 && amount == 0) return IntakeClass::Preferred;
  if (amount < from * scale) return IntakeClass::Below;
  if (amount < to * scale) return IntakeClass::Preferred;
  // For a range of 50 to 80 this is 80 + 30 / 2 = 95, so 80 up to just under 95 is Above.
  const IntakeAmount farFrom = to + (to - from) / 2;
  return amount < farFrom * scale ? IntakeClass::Above : IntakeClass::FarAbove;
}

IntakeClass intakeClass(const ExactNutrients& dayTotals, const NutrientVector& preferredFrom,
                        const NutrientVector& preferredTo, int nutrient) {
  return intakeClassOf(steps(dayTotals, nutrient), preferredFrom[nutrient], preferredTo[nutrient], ExactAmount::kScale);
}

bool fatWarning(const ExactNutrients& v, std::uint16_t level) { return fatPercent(v) >= level; }

}  // namespace px
