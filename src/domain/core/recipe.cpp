/*
 * Turns a meal into a personal food that stands for one serving of a recipe. recipeFood checks the
 * request, has mealSums add up the entries as exact fractions, divides by the servings and rounds
 * once at the end, so no rounding error builds up from entry to entry. The first check that fails
 * puts its text in the result's error and ends the work; the food is set only when that text stays
 * empty. mealTotalsPerServing runs the same sums without those checks. Personal foods are looked
 * up in the shared database that personalFoodDatabase returns.
 */
#include "domain/core/recipe.h"

#include <numeric>

#include "domain/core/food.h"
#include "domain/core/library_strings.h"
#include "domain/core/nutrient_catalog.h"
#include "domain/core/personal_food_line.h"
#include "domain/core/personal_food_store.h"
#include "resources/food_table_data.h"
#include "resources/string_table.h"

namespace px {

namespace {

using Wide = __int128;

// A sum of non-negative fractions, kept exact over one common denominator. Should
// the denominator outgrow 128 bits (many personal foods of unrelated stated
// weights), the sum carries on in units of 10^-12, far below what the rounding
// to whole numbers can see.
class ExactSum {
 public:
  // Expects a numerator of 0 or more and a positive denominator. Scaling goes through the greatest
  // common divisor to keep the numbers small: 1/4 plus 1/6 has divisor 2, so it becomes 3/12 +
  // 2/12 = 5/12.
  void add(Wide numerator, Wide denominator) {
    if (numerator == 0) return;
    if (!inexact_) {
      const Wide g = gcd(den_, denominator);
      const Wide scaleOurs = denominator / g, scaleTheirs = den_ / g;
      Wide newDen, ours, theirs, sum;
      if (!__builtin_mul_overflow(den_, scaleOurs, &newDen) && !__builtin_mul_overflow(num_, scaleOurs, &ours) &&
          !__builtin_mul_overflow(numerator, scaleTheirs, &theirs) && !__builtin_add_overflow(ours, theirs, &sum)) {
        const Wide r = gcd(sum, newDen);
        num_ = sum / r;
        den_ = newDen / r;
        return;
      }
      // The products went to temporaries, so num_ and den_ still hold the last exact sum. It is
      // converted here, then the new term is added below like every later one.
      inexact_ = true;
      const long double rest = static_cast<long double>(num_ % den_) / static_cast<long double>(den_);
      num_ = num_ / den_ * kFine + static_cast<Wide>(rest * static_cast<long double>(kFine));
      den_ = kFine;
    }
    // Whole part and remainder are scaled apart, so the full numerator is never multiplied by
    // kFine at once. 7/3 adds 2000000000000 + 333333333333; what lies below one unit is cut off.
    num_ += numerator / denominator * kFine + numerator % denominator * kFine / denominator;
  }
  // The sum divided by `by`, rounded half up.
  std::int64_t roundedQuotient(std::int64_t by) const {
    // Half of the divisor is added before the truncating division, with both sides doubled to stay
    // whole. 5/2 by 1 gives (10 + 2) / 4 = 3. This rounds correctly only for sums that are not
    // negative, and `by` must be above 0.
    const Wide d = den_ * by;
    return static_cast<std::int64_t>((2 * num_ + d) / (2 * d));
  }

 private:
  static constexpr Wide kFine = 1000000000000;
  static Wide gcd(Wide a, Wide b) {
    while (b != 0) {
      const Wide t = a % b;
      a = b;
      b = t;
    }
    return a == 0 ? 1 : a;
  }
  Wide num_ = 0;
  Wide den_ = 1;
  bool inexact_ = false;
};

// Element 0 of values stays unused because the weight is kept in grams. foods counts every entry,
// also one for which no record is found.
struct MealSums {
  std::int64_t grams = 0;
  std::array<ExactSum, kNutrientCount> values;
  int foods = 0;
};

MealSums mealSums(const CMeal& meal) {
  MealSums s;
  const PersonalFoodDatabase* db = personalFoodDatabase();
  for (int k = 0; k < meal.count(); ++k) {
    const CFood& entry = meal.entry(k);
    const FoodId id = entry.food();
    // The grams the entry counts as: its amount, or one serving for 0.
    const std::int64_t grams = foodNutrients(id, entry.amount())[kWeight];
    s.grams += grams;
    ++s.foods;
    if (isBuiltInFood(id)) {
      // Table values are per 100 g and stored multiplied by the nutrient's divisor. A stored 35
      // with divisor 10, eaten as 200 g, adds 35 × 200 / (100 × 10) = 7.
      const BuiltInFood& f = kBuiltInFoods[id];
      for (int i = 1; i < kNutrientCount; ++i)
        s.values[static_cast<std::size_t>(i)].add(Wide(f.nutrients[i]) * grams, Wide(100) * nutrientDivisor(i));
    } else if (db) {
      if (const std::optional<PersonalFood> f = db->record(id)) {
        // Personal values hold for the food's own stated weight: 12 per 30 g, eaten as 45 g, adds
        // 18. A weight of 0 or less is read as 100, which keeps the denominator positive.
        const std::int64_t weight = f->numbers[kWeight] > 0 ? f->numbers[kWeight] : 100;
        for (int i = 1; i < kNutrientCount; ++i) {
          const std::int64_t n = f->numbers[static_cast<std::size_t>(i)];
          // Negative numbers must stay out, since ExactSum works on non-negative fractions.
          if (n > 0) s.values[static_cast<std::size_t>(i)].add(Wide(n) * grams, weight);
        }
      }
    }
  }
  return s;
}

}  // namespace

// servings is a divisor and must be at least 1. The weight element holds the grams of the whole
// meal; the other elements are divided by the servings.
std::array<std::int64_t, 28> mealTotalsPerServing(const CMeal& meal, int servings) {
  const MealSums s = mealSums(meal);
  std::array<std::int64_t, 28> out{};
  out[kWeight] = s.grams;
  for (int i = 1; i < kNutrientCount; ++i)
    out[static_cast<std::size_t>(i)] = s.values[static_cast<std::size_t>(i)].roundedQuotient(servings);
  return out;
}

RecipeResult recipeFood(const CMeal& meal, const RecipeRequest& request) {
  RecipeResult r;
  if (request.name.empty()) {
    r.error = str(library_sid::kNameEmpty);
    return r;
  }
  if (request.servings < 1 || request.servings > kPersonalFoodLargestNumber) {
    r.error = str(library_sid::kServingsOutOfRange);
    return r;
  }
  if (request.cookedGrams && *request.cookedGrams < 1) {
    r.error = str(library_sid::kCookedGramsOutOfRange);
    return r;
  }
  const MealSums s = mealSums(meal);
  if (s.foods == 0) {
    r.error = str(library_sid::kEmptyMeal);
    return r;
  }
  // The cooked weight changes only the serving's weight. The nutrients still come from the raw
  // entries, whatever the dish loses or gains in cooking.
  const std::int64_t dish = request.cookedGrams ? *request.cookedGrams : s.grams;
  // Rounds half up: 500 g in 3 servings gives (1000 + 3) / 6 = 167. A dish of 1 g in 3 servings
  // gives 0 and is refused below.
  const std::int64_t serving = (2 * dish + request.servings) / (2 * request.servings);
  if (serving < 1 || serving > kPersonalFoodLargestNumber) {
    r.error = formatText(str(library_sid::kServingWeightOutOfRange), {std::to_string(serving)});
    return r;
  }
  PersonalFood food;
  food.numbers[kWeight] = static_cast<std::int16_t>(serving);
  for (int i = 1; i < kNutrientCount; ++i) {
    const std::int64_t v = s.values[static_cast<std::size_t>(i)].roundedQuotient(request.servings);
    // Must come before the cast to 16 bits, which would otherwise change a larger value silently.
    if (v > kPersonalFoodLargestNumber) {
      r.error = formatText(str(library_sid::kServingValueTooLarge),
                           {std::string(nutrientLongName(i)), std::to_string(v)});
      return r;
    }
    food.numbers[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v);
  }
  food.pyramidGroup = request.pyramidGroup >= 1 && request.pyramidGroup <= 6 ? request.pyramidGroup : 0;
  food.name = request.name + (request.portion.empty() ? std::string() : " [" + request.portion + "]");
  // Checked last because it needs the finished food, with its numbers and its full name including
  // the portion in brackets.
  r.error = personalFoodLineFaultText(food);
  if (r.error.empty()) r.food = std::move(food);
  return r;
}

}  // namespace px
