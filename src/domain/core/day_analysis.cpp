/*
 * Splits a set of nutrient totals into percentages and Calories of fat, protein and carbohydrate,
 * and rates single amounts against a requirement or a preferred range. The fat percentage comes
 * first: protein takes its share of what fat leaves, and carbohydrate gets the remainder.
 * Everything is computed from the vectors passed in, with integer results cut to 32 bits.
 */
#include "domain/core/day_analysis.h"

#include <cmath>
#include <limits>

#include "domain/core/nutrient_catalog.h"

namespace px {

static_assert(std::numeric_limits<long double>::digits >= 64,
              "calories from a macronutrient are taken from an extended-precision product");

namespace {

// Calories per gram, as double-precision constants: 9.3 lies slightly above 9.3 and
// 4.1 slightly below 4.1, which decides the whole part of many products.
constexpr double kFatCaloriesPerGram = 9.3;
constexpr double kCarbohydrateCaloriesPerGram = 4.1;
constexpr double kProteinCaloriesPerGram = 4.1;
// 9.3 Calories per gram of fat times 100, for the integer fat percent.
constexpr std::int64_t kFatPercentFactor = 930;

// The low 32 bits of a wider result, as signed 32-bit arithmetic leaves them.
std::int32_t wrap32(std::int64_t value) { return static_cast<std::int32_t>(value); }

// a / b in signed 32-bit arithmetic (b != 0).
std::int32_t divide32(std::int32_t a, std::int32_t b) {
  // Dividing in 64 bits keeps the lowest 32-bit value divided by -1 from overflowing.
  return wrap32(static_cast<std::int64_t>(a) / b);
}

std::int32_t wholeCalories(std::int32_t grams, double perGram) {
  // The wide product must not be rounded to double: 10 g at 4.1 stays just under 41 and truncates
  // to 40, while a double product would round up to 41.
  const long double product = static_cast<long double>(grams) * static_cast<long double>(perGram);
  return wrap32(static_cast<std::int64_t>(std::truncl(product)));
}

}  // namespace

std::uint16_t fatPercent(const NutrientVector& v) {
  const std::int32_t fat = v[kTotalFat];
  if (fat == 0) return 0;
  // 100 is kept for totals whose only macronutrient is fat; mixed totals are capped at 99 below,
  // even when the energy is 0.
  if (v[kProtein] == 0 && v[kCarbohydrate] == 0) return 100;
  const std::int32_t energy = v[kEnergy];
  if (energy == 0) return 99;
  // 70 g of fat in 2000 Calories: 65100 / 2000 gives 32.
  const std::int32_t q = divide32(wrap32(fat * kFatPercentFactor), energy);
  return q >= 100 ? 99 : static_cast<std::uint16_t>(q);
}

std::uint16_t proteinPercent(const NutrientVector& v) {
  const std::int32_t rest = 100 - static_cast<std::int32_t>(fatPercent(v));
  const std::int32_t protein = v[kProtein];
  const std::int32_t carbohydrate = v[kCarbohydrate];
  if (protein == 0) return 0;
  if (carbohydrate == 0) return static_cast<std::uint16_t>(rest);
  const std::int32_t grams = wrap32(static_cast<std::int64_t>(protein) + carbohydrate);
  if (grams == 0) return 0;  // only with negative amounts, which totals never hold
  // With fat at 32 percent, 68 remain; 80 g of protein beside 250 g of carbohydrate gives 5440 /
  // 330 = 16.
  return static_cast<std::uint16_t>(divide32(wrap32(static_cast<std::int64_t>(protein) * rest), grams));
}

std::uint16_t carbohydratePercent(const NutrientVector& v) {
  if (v[kCarbohydrate] == 0) return 0;
  // Taking the remainder puts the rounding loss here and makes the three shares add up to 100: 100
  // - 16 - 32 = 52.
  return static_cast<std::uint16_t>(100 - proteinPercent(v) - fatPercent(v));
}

std::int32_t caloriesFromFat(const NutrientVector& v) { return wholeCalories(v[kTotalFat], kFatCaloriesPerGram); }

std::int32_t caloriesFromCarbohydrate(const NutrientVector& v) {
  return wholeCalories(v[kCarbohydrate], kCarbohydrateCaloriesPerGram);
}

std::int32_t caloriesFromProtein(const NutrientVector& v) {
  return wholeCalories(v[kProtein], kProteinCaloriesPerGram);
}

std::int32_t percentOfRequirement(const NutrientVector& dayTotals, const NutrientVector& requirements,
                                  int nutrient) {
  const std::int32_t requirement = requirements[nutrient];
  if (requirement == 0) return 0;
  return divide32(wrap32(static_cast<std::int64_t>(dayTotals[nutrient]) * 100), requirement);
}

IntakeClass intakeClass(const NutrientVector& dayTotals, const NutrientVector& preferredFrom,
                        const NutrientVector& preferredTo, int nutrient) {
  const std::int32_t amount = dayTotals[nutrient];
  const std::int32_t from = preferredFrom[nutrient];
  const std::int32_t to = preferredTo[nutrient];
  if (amount < from) return IntakeClass::Below;
  if (amount < to) return IntakeClass::Preferred;
  // The upper limit itself already counts as above. Far above starts half the range's width beyond
  // it: for 100 to 200 that is 250, so 249 is still Above.
  const std::int32_t farFrom = wrap32(static_cast<std::int64_t>(to) + wrap32(static_cast<std::int64_t>(to) - from) / 2);
  return amount < farFrom ? IntakeClass::Above : IntakeClass::FarAbove;
}

bool fatWarning(const NutrientVector& v, std::uint16_t level) { return fatPercent(v) >= level; }

}  // namespace px
