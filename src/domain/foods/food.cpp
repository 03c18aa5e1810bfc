/*
 * Turns a food identifier into weights, nutrients, servings and name texts. An identifier below
 * 643 indexes the constant tables directly; a higher one is looked up in the database the
 * FoodSource hands over, and one found in neither gets a fixed fallback for a deleted food.
 * Personal amounts are built in two steps: personalFoodAmounts scales the numbers of the food's
 * line, then addPersonalFoodNutrients corrects the marks and adds what is kept beside the line.
 * foodAmounts keeps exact figures, while foodNutrients drops fractions to whole units.
 */
#include "domain/foods/food.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "domain/nutrients/measured_nutrients.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_db.h"
#include "domain/foods/personal_food_nutrients.h"
#include "resources/food_table_data.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The runs must stay in ascending order without gaps, each `first` being the previous first +
// count, and end at 643 (633 + 10). foodGroupOf looks only at `first`, so a gap would silently be
// counted to the group before it.
constexpr FoodGroupRange kGroups[kFoodGroupCount] = {
    {0, 19},   {19, 26},  {45, 8},   {53, 11},  {64, 13},  {77, 10},  {87, 28},  {115, 6},  {121, 9},  {130, 43},
    {173, 16}, {189, 52}, {241, 36}, {277, 29}, {306, 13}, {319, 34}, {353, 12}, {365, 27}, {392, 20}, {412, 15},
    {427, 16}, {443, 43}, {486, 20}, {506, 53}, {559, 11}, {570, 8},  {578, 15}, {593, 20}, {613, 20}, {633, 10}};

constexpr int kNameMissing = 20045;
constexpr int kFoodDeleted = 20046;
constexpr int kGroupNameBase = 706;

// Gives nothing both when there is no database and when the identifier is a built-in one, so
// callers need only one test before they fall through to the deleted-food result.
std::optional<PersonalFood> personalRecord(const FoodSource& foods, FoodId id) {
  const PersonalFoodDatabase* db = foods.personalFoods();
  if (!db || id < kBuiltInFoodCount) return std::nullopt;
  return db->record(id);
}

constexpr BuiltInFoodsOnly kBuiltInFoodsOnly;

}  // namespace

FoodGroupRange foodGroupRange(int group) { return kGroups[group]; }

// Walks forward while the next group starts at or before `id`. For 50 it passes the starts 19 and
// 45, stops at 53 and returns group 2. The test of g + 1 keeps the last group from reading past
// the table.
int foodGroupOf(int id) {
  if (id < 0 || id >= kBuiltInFoodCount) return -1;
  int g = 0;
  while (g + 1 < kFoodGroupCount && kGroups[g + 1].first <= id) ++g;
  return g;
}
std::string_view foodGroupName(int group) { return str(kGroupNameBase + group); }

bool isBuiltInFood(FoodId id) { return id < kBuiltInFoodCount; }

const FoodSource& builtInFoodsOnly() { return kBuiltInFoodsOnly; }

bool isPersonalFood(const FoodSource& foods, FoodId id) {
  const PersonalFoodDatabase* db = foods.personalFoods();
  // The lower bound is tested before the subtraction, so the line index compared with count() is
  // never negative.
  return db && id >= kBuiltInFoodCount && id - kBuiltInFoodCount < db->count();
}

std::uint16_t servingWeight(const FoodSource& foods, FoodId id) {
  if (isBuiltInFood(id)) return kBuiltInFoods[id].nutrients[0];
  if (auto food = personalRecord(foods, id)) return personalServingWeight(*food);
  return 1;
}

NutrientVector foodNutrients(const FoodSource& foods, FoodId id, std::uint16_t grams) {
  NutrientVector v;
  if (isBuiltInFood(id)) {
    // Stored value and amount are both 16-bit unsigned, so their product always
    // fits 32 unsigned bits exactly.
    const BuiltInFood& f = kBuiltInFoods[id];
    const std::uint32_t weight = grams != 0 ? grams : f.nutrients[0];
    v[0] = static_cast<std::int32_t>(weight);
    for (int i = 1; i < kNutrientCount; ++i) {
      const std::uint32_t scale = 100u * static_cast<std::uint32_t>(nutrientDivisor(i));
      // The product comes before the division, so only the final result loses its fraction: a
      // stored 410 with divisor 10 at 250 g is 102500 / 1000, giving 102.
      v[i] = static_cast<std::int32_t>(f.nutrients[i] * weight / scale);
    }
    return v;
  }
  if (auto food = personalRecord(foods, id)) return personalFoodNutrients(*food, grams);
  v[0] = 1;
  return v;
}

ExactNutrients foodAmounts(const FoodSource& foods, FoodId id, std::uint16_t grams) {
  ExactNutrients v;
  if (isBuiltInFood(id)) {
    // v × W / (100 × divisor) units are v × W × (kScale / (100 × divisor)) steps,
    // a whole number for every divisor of the table.
    const BuiltInFood& f = kBuiltInFoods[id];
    const BuiltInFurther& further = kBuiltInFurther[id];
    const MeasuredNutrients marks = MeasuredNutrients::fromBits(further.measured);
    const std::int64_t weight = grams != 0 ? grams : f.nutrients[0];
    v[0] = ExactAmount::fromWhole(weight);
    auto amount = [&](int i, std::int64_t stored) {
      // A stored value without data is left out of every sum.
      if (!marks.has(i)) return ExactAmount();
      // Dividing first is exact only while 100 × divisor goes into kScale without remainder. A new
      // catalogue divisor that breaks this would make each amount too small without any error.
      const std::int64_t stepsPerValueGram = ExactAmount::kScale / (100 * nutrientDivisor(i));
      return ExactAmount::fromSteps(stored * weight * stepsPerValueGram);
    };
    for (int i = 1; i < kNutrientCount; ++i) v[i] = amount(i, f.nutrients[i]);
    for (int k = 0; k < kFurtherNutrientCount; ++k)
      v[kNutrientCount + k] = amount(kNutrientCount + k, further.values[k]);
    v.setMeasured(marks, weight);
    return v;
  }
  if (auto food = personalRecord(foods, id)) {
    v = personalFoodAmounts(*food, grams);
    // Has to follow personalFoodAmounts, whose values and measured grams it builds on. A food with
    // nothing kept beside its line stays with the catalogue marks.
    if (const std::optional<PersonalFoodNutrients> n = foods.personalFoods()->nutrients(id))
      addPersonalFoodNutrients(v, *food, *n, grams);
    return v;
  }
  v[0] = ExactAmount::fromWhole(1);
  v.setMeasured(MeasuredNutrients::fromBits(1), 1);  // a deleted food: its gram, no data
  return v;
}

std::uint16_t personalServingWeight(const PersonalFood& food) {
  // The clamp works on 64 bits before the narrowing: 0.4 g rounds to 0 and becomes 1, and 70000 g
  // becomes 65535 instead of wrapping.
  return static_cast<std::uint16_t>(std::clamp<std::int64_t>(food.numbers[0].roundedWhole(), 1, 65535));
}

MeasuredNutrients foodMeasured(const FoodSource& foods, FoodId id) {
  if (isBuiltInFood(id)) return MeasuredNutrients::fromBits(kBuiltInFurther[id].measured);
  if (isPersonalFood(foods, id)) {
    const std::optional<PersonalFoodNutrients> n = foods.personalFoods()->nutrients(id);
    // The fallback has to agree with the marks personalFoodAmounts sets, or a food would claim
    // data that its amounts lack.
    return n ? n->measured : MeasuredNutrients::catalogue();
  }
  return MeasuredNutrients::fromBits(1);
}

ExactNutrients personalFoodAmounts(const PersonalFood& food, std::uint16_t grams) {
  ExactNutrients v;
  const ExactAmount stated = food.numbers[0];
  // Zero grams take the stated weight with its fraction, so 28.35 g is not rounded here; only the
  // measured grams set at the end use whole grams.
  const ExactAmount weight = grams != 0 ? ExactAmount::fromWhole(grams) : stated;
  v[0] = weight;
  for (int i = 1; i < kNutrientCount; ++i) {
    const ExactAmount value = food.numbers[static_cast<std::size_t>(i)];
    // An equal weight copies the value without any scaling, which also keeps the values of a food
    // whose stated weight is 0. For a different weight such a food has no ratio to scale by, and
    // its amounts stay at zero.
    if (weight == stated)
      v[i] = value;
    else if (stated > ExactAmount())
      v[i] = scaledAmount(value, weight.steps(), stated.steps());
  }
  // A line gives the 28 numbers; the further nutrients have no data.
  v.setMeasured(MeasuredNutrients::catalogue(), grams != 0 ? grams : personalServingWeight(food));
  return v;
}

void addPersonalFoodNutrients(ExactNutrients& v, const PersonalFood& food, const PersonalFoodNutrients& nutrients,
                              std::uint16_t grams) {
  const ExactAmount stated = food.numbers[0];
  const ExactAmount weight = grams != 0 ? ExactAmount::fromWhole(grams) : stated;
  MeasuredNutrients marks = nutrients.measured;
  // The weight counts as known whatever the stored marks say, because the measured grams are read
  // back through it below.
  marks.set(kWeight, true);
  for (int i = 1; i < kAllNutrientCount; ++i) {
    if (!marks.has(i)) {
      v[i] = ExactAmount();  // a value without data is left out of every sum
      continue;
    }
    // A catalogue nutrient with data already stands scaled in `v` from the line, so only the
    // further ones are filled in here.
    if (!isFurtherNutrient(i)) continue;
    const ExactAmount value = nutrients.further[static_cast<std::size_t>(i - kNutrientCount)];
    if (weight == stated)
      v[i] = value;
    else if (stated > ExactAmount())
      v[i] = scaledAmount(value, weight.steps(), stated.steps());
  }
  // The grams are those personalFoodAmounts recorded, read before the new marks replace the old.
  // `v` must therefore come from that function with the same `grams`.
  v.setMeasured(marks, v.measuredGrams(kWeight));
}

NutrientVector personalFoodNutrients(const PersonalFood& food, std::uint16_t grams) {
  // Each value of the amount, the fraction dropped; one serving is the stated
  // weight's values at the whole grams an entry of it holds.
  NutrientVector v;
  const ExactNutrients exact = personalFoodAmounts(food, grams);
  // Replaces the exact stated weight by whole grams: a serving of 28.35 g reports 28, while its
  // other values are still those of 28.35 g.
  v[0] = grams != 0 ? grams : personalServingWeight(food);
  // A hand-written stated weight below a gram makes large amounts of a few grams:
  // they stop at the largest the whole-number vector holds instead of wrapping.
  for (int i = 1; i < kNutrientCount; ++i)
    v[i] = static_cast<std::int32_t>(std::clamp<std::int64_t>(exact[i].truncatedWhole(), 0, INT32_MAX));
  return v;
}

double foodPortions(const FoodSource& foods, FoodId id, std::uint16_t grams) {
  // Zero grams are zero portions here, unlike in the nutrient functions, where 0 stands for one
  // serving.
  if (isBuiltInFood(id)) return static_cast<double>(grams) / kBuiltInFoods[id].nutrients[0];
  // Divides by the stated weight unrounded, so 28 g of a 28.35 g serving make about 0.988, which
  // quantityText shows as "1.0".
  if (auto food = personalRecord(foods, id)) return static_cast<double>(grams) / food->numbers[0].toDouble();
  return 1.0;
}

PyramidServings foodPyramidServings(const FoodSource& foods, FoodId id, std::uint16_t grams) {
  PyramidServings s{};
  if (isBuiltInFood(id)) {
    const BuiltInFood& f = kBuiltInFoods[id];
    for (int g = 0; g < kPyramidGroupCount; ++g) {
      // The entry is the grams that make one serving in that group. Zero means the food does not
      // count there, and skipping it also avoids a division by zero.
      if (f.pyramid[g] != 0) s[static_cast<std::size_t>(g)] = static_cast<float>(grams) / f.pyramid[g];
    }
  } else if (auto food = personalRecord(foods, id)) {
    // Personal foods number their pyramid group from 1, the array from 0. Any number outside 1..6
    // leaves the servings at zero.
    if (food->pyramidGroup >= 1 && food->pyramidGroup <= kPyramidGroupCount)
      s[static_cast<std::size_t>(food->pyramidGroup - 1)] =
          static_cast<float>(static_cast<double>(grams) / food->numbers[0].toDouble());
  }
  return s;
}

std::uint16_t menuPortion(FoodId id, int band) {
  if (!isBuiltInFood(id)) return 0;
  if (band < 0) band = 0;
  // The three menu portions follow the six pyramid entries, at 6, 7 and 8. Bands 2 and 3 share the
  // last one, and a negative band reads as 0.
  return kBuiltInFoods[id].pyramid[6 + (band < 2 ? band : 2)];
}

std::string foodNameText(const FoodSource& foods, FoodId id) {
  if (isBuiltInFood(id)) {
    const char* name = kBuiltInFoods[id].name;
    if (!name) return std::string(str(kNameMissing));
    return std::to_string(id) + ";" + name;
  }
  if (const PersonalFoodDatabase* db = foods.personalFoods()) {
    if (auto name = db->findName(id)) return std::to_string(id) + ";" + *name;
  }
  return std::string(str(kFoodDeleted));
}

std::string foodNameOnly(const FoodSource& foods, FoodId id) {
  const std::string text = foodNameText(foods, id);
  // The first semicolon is the one after the identifier, so semicolons within the name survive. A
  // message without one is returned whole.
  const std::size_t semicolon = text.find(';');
  return semicolon == std::string::npos ? text : text.substr(semicolon + 1);
}

std::string quantityText(double x) {
  // Written as a negation so that NaN, which fails every comparison, also ends here and never
  // reaches the integer conversions below.
  if (!(x >= 0.05)) return ".0";
  // The cap comes before the cast because converting a double beyond the range of int32 is
  // undefined.
  if (x >= 10.0) return wholeNumberText(static_cast<std::int32_t>(std::min(x, 2147483647.0)));
  // Values from 9.95 up to 10 would round to 100 tenths and read "10.0"; this keeps them in the
  // form used from 10 on.
  if (x >= 9.95) return "10";
  // Rounded to one decimal: the units digit, a point and the tenths digit.
  const int tenths = static_cast<int>(std::floor(x * 10.0 + 0.5));
  // For 1.25 the tenths are floor(13.0) = 13, which gives "1.3".
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace px
