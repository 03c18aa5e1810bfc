#include "domain/foods/food.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_db.h"
#include "resources/food_table_data.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr FoodGroupRange kGroups[kFoodGroupCount] = {
    {0, 19},   {19, 26},  {45, 8},   {53, 11},  {64, 13},  {77, 10},  {87, 28},  {115, 6},
    {121, 9},  {130, 43}, {173, 16}, {189, 52}, {241, 36}, {277, 29}, {306, 13}, {319, 34},
    {353, 12}, {365, 27}, {392, 20}, {412, 15}, {427, 16}, {443, 43}, {486, 20}, {506, 53},
    {559, 11}, {570, 8},  {578, 15}, {593, 20}, {613, 20}, {633, 10}};

constexpr int kNameMissing = 20045;
constexpr int kFoodDeleted = 20046;
constexpr int kGroupNameBase = 706;

std::optional<PersonalFood> personalRecord(const FoodSource& foods, FoodId id) {
  const PersonalFoodDatabase* db = foods.personalFoods();
  if (!db || id < kBuiltInFoodCount) return std::nullopt;
  return db->record(id);
}

constexpr BuiltInFoodsOnly kBuiltInFoodsOnly;

}  // namespace

FoodGroupRange foodGroupRange(int group) { return kGroups[group]; }
std::string_view foodGroupName(int group) { return str(kGroupNameBase + group); }

bool isBuiltInFood(FoodId id) { return id < kBuiltInFoodCount; }

const FoodSource& builtInFoodsOnly() { return kBuiltInFoodsOnly; }

bool isPersonalFood(const FoodSource& foods, FoodId id) {
  const PersonalFoodDatabase* db = foods.personalFoods();
  return db && id >= kBuiltInFoodCount && id - kBuiltInFoodCount < db->count();
}

std::uint16_t servingWeight(const FoodSource& foods, FoodId id) {
  if (isBuiltInFood(id)) return kBuiltInFoods[id].nutrients[0];
  if (auto food = personalRecord(foods, id)) return static_cast<std::uint16_t>(food->numbers[0]);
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
    const std::int64_t weight = grams != 0 ? grams : f.nutrients[0];
    v[0] = ExactAmount::fromWhole(weight);
    for (int i = 1; i < kNutrientCount; ++i) {
      const std::int64_t stepsPerValueGram = ExactAmount::kScale / (100 * nutrientDivisor(i));
      v[i] = ExactAmount::fromSteps(static_cast<std::int64_t>(f.nutrients[i]) * weight * stepsPerValueGram);
    }
    return v;
  }
  if (auto food = personalRecord(foods, id)) return personalFoodAmounts(*food, grams);
  v[0] = ExactAmount::fromWhole(1);
  return v;
}

ExactNutrients personalFoodAmounts(const PersonalFood& food, std::uint16_t grams) {
  ExactNutrients v;
  const std::int64_t stated = food.numbers[0];
  const std::int64_t weight = grams != 0 ? grams : stated;
  v[0] = ExactAmount::fromWhole(weight);
  for (int i = 1; i < kNutrientCount; ++i) {
    const std::int64_t value = food.numbers[static_cast<std::size_t>(i)];
    if (weight == stated && stated > 0)
      v[i] = ExactAmount::fromWhole(value);
    else if (stated > 0)
      v[i] = ExactAmount::fromRatio(value * weight, stated);
  }
  return v;
}

NutrientVector personalFoodNutrients(const PersonalFood& food, std::uint16_t grams) {
  // Personal numbers are 0..32767 and the stated weight at least 1, so the
  // products fit 32 signed bits.
  NutrientVector v;
  const std::int32_t stated = food.numbers[0];
  const std::int32_t weight = grams != 0 ? grams : stated;
  v[0] = weight;
  if (weight == stated && stated > 0) {
    // One stated weight: the numbers as they stand (what the division gives).
    for (int i = 1; i < kNutrientCount; ++i) v[i] = food.numbers[static_cast<std::size_t>(i)];
    return v;
  }
  for (int i = 1; i < kNutrientCount; ++i) {
    v[i] = stated > 0 ? food.numbers[static_cast<std::size_t>(i)] * weight / stated : 0;
  }
  return v;
}

double foodPortions(const FoodSource& foods, FoodId id, std::uint16_t grams) {
  if (isBuiltInFood(id)) return static_cast<double>(grams) / kBuiltInFoods[id].nutrients[0];
  if (auto food = personalRecord(foods, id)) return static_cast<double>(grams) / food->numbers[0];
  return 1.0;
}

PyramidServings foodPyramidServings(const FoodSource& foods, FoodId id, std::uint16_t grams) {
  PyramidServings s{};
  if (isBuiltInFood(id)) {
    const BuiltInFood& f = kBuiltInFoods[id];
    for (int g = 0; g < kPyramidGroupCount; ++g) {
      if (f.pyramid[g] != 0) s[static_cast<std::size_t>(g)] = static_cast<float>(grams) / f.pyramid[g];
    }
  } else if (auto food = personalRecord(foods, id)) {
    if (food->pyramidGroup >= 1 && food->pyramidGroup <= kPyramidGroupCount)
      s[static_cast<std::size_t>(food->pyramidGroup - 1)] = static_cast<float>(grams) / food->numbers[0];
  }
  return s;
}

std::uint16_t menuPortion(FoodId id, int band) {
  if (!isBuiltInFood(id)) return 0;
  if (band < 0) band = 0;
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

std::string quantityText(double x) {
  if (!(x >= 0.05)) return ".0";
  if (x >= 10.0) return wholeNumberText(static_cast<std::int32_t>(std::min(x, 2147483647.0)));
  if (x >= 9.95) return "10";
  // Rounded to one decimal: the units digit, a point and the tenths digit.
  const int tenths = static_cast<int>(std::floor(x * 10.0 + 0.5));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace px
