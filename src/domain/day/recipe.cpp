/*
 * Turns a meal into per-serving figures, either whole numbers for display or a personal food to be
 * stored. Both paths start from the same exact totals and divide only once, so rounding errors of
 * single entries don't add up. recipeFood checks the request before it sums the meal, and returns
 * at the first fault with a message and no value.
 */
#include "domain/day/recipe.h"

#include <algorithm>

#include "domain/nutrients/exact_nutrients.h"
#include "domain/foods/food.h"
#include "domain/foods/library_strings.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_line.h"
#include "domain/foods/personal_food_store.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The meal's exact totals (the weight and 27 amounts in 1/100000 of their units,
// each entry from its food's own figures), and how many foods it holds.
struct MealSums {
  ExactNutrients totals;
  int foods = 0;
};

MealSums mealSums(const FoodSource& foods, const CMeal& meal) { return {mealTotals(foods, meal), meal.count()}; }

// An exact amount divided by `by`, rounded half up to a whole number once.
std::int64_t perServing(ExactAmount amount, std::int64_t by) {
  // A negative total counts as zero.
  const std::int64_t steps = std::max<std::int64_t>(amount.steps(), 0);
  const __int128 d = static_cast<__int128>(by) * ExactAmount::kScale;
  // Adding half the divisor before dividing rounds half up: 5 units over 2 servings give (2 * 5 +
  // 2) / (2 * 2) = 3 in whole units. The 128-bit type keeps the doubling and scaling from
  // overflowing.
  return static_cast<std::int64_t>((2 * static_cast<__int128>(steps) + d) / (2 * d));
}

}  // namespace

// `servings` must be at least 1, as it is used as a divisor without a check.
std::array<std::int64_t, 28> mealTotalsPerServing(const FoodSource& foods, const CMeal& meal, int servings) {
  const MealSums s = mealSums(foods, meal);
  std::array<std::int64_t, 28> out{};
  // The weight stays that of the whole meal; only the nutrients are divided.
  out[kWeight] = s.totals[kWeight].roundedWhole();
  for (int i = 1; i < kNutrientCount; ++i) out[static_cast<std::size_t>(i)] = perServing(s.totals[i], servings);
  return out;
}

RecipeResult recipeFood(const FoodSource& foods, const CMeal& meal, const RecipeRequest& request) {
  RecipeResult r;
  if (request.name.empty()) {
    r.message = str(library_sid::kNameEmpty);
    return r;
  }
  if (!recipeServingsAllowed(request.servings)) {
    r.message = str(library_sid::kServingsOutOfRange);
    return r;
  }
  if (request.cookedGrams && !recipeCookedGramsAllowed(*request.cookedGrams)) {
    r.message = str(library_sid::kCookedGramsOutOfRange);
    return r;
  }
  const MealSums s = mealSums(foods, meal);
  if (s.foods == 0) {
    r.message = str(library_sid::kEmptyMeal);
    return r;
  }
  // Without a cooked weight the meal's weight is rounded to whole grams before the division: 250.4
  // g in 4 servings gives 62.5 g each.
  const std::int64_t dish = request.cookedGrams ? *request.cookedGrams : s.totals[kWeight].roundedWhole();
  const ExactAmount serving = ExactAmount::fromRatio(dish, request.servings);
  // The lower limit tests the rounded weight, so 1 g in 2 servings passes as 0.5 g, while 1 g in 3
  // is refused.
  if (serving.roundedWhole() < 1 || serving > ExactAmount::fromWhole(kPersonalFoodLargestNumber)) {
    r.message = formatText(str(library_sid::kServingWeightOutOfRange), {exactAmountText(serving)});
    return r;
  }
  PersonalFood food;
  food.numbers[kWeight] = serving;
  for (int i = 1; i < kNutrientCount; ++i) {
    const ExactAmount v = scaledAmount(std::max(s.totals[i], ExactAmount()), 1, request.servings);
    if (v > ExactAmount::fromWhole(kPersonalFoodLargestNumber)) {
      r.message =
          formatText(str(library_sid::kServingValueTooLarge), {std::string(nutrientLongName(i)), exactAmountText(v)});
      return r;
    }
    food.numbers[static_cast<std::size_t>(i)] = v;
  }
  PersonalFoodNutrients nutrients;
  for (int i = 0; i < kAllNutrientCount; ++i) nutrients.measured.set(i, coverageOf(s.totals, i).complete());
  // The totals hold the further nutrients straight after the first kNutrientCount elements, hence
  // the offset.
  for (int k = 0; k < kFurtherNutrientCount; ++k)
    nutrients.further[static_cast<std::size_t>(k)] =
        scaledAmount(std::max(s.totals[kNutrientCount + k], ExactAmount()), 1, request.servings);
  // A group outside 1..6 is stored as none instead of refusing the recipe.
  food.pyramidGroup = request.pyramidGroup >= 1 && request.pyramidGroup <= 6 ? request.pyramidGroup : 0;
  food.name = request.name + (request.portion.empty() ? std::string() : " [" + request.portion + "]");
  // Checked last, on the finished food, so the bracketed portion counts as part of the name. An
  // empty message means success, and only then is the value set.
  r.message = personalFoodLineFaultText(food);
  if (r.message.empty()) r.value = RecipeFood{std::move(food), nutrients};
  return r;
}

}  // namespace px
