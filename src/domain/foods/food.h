#pragma once
// Foods: the per-food computations over the built-in table and the personal
// food database of a FoodSource. A FoodId below 643 is a built-in food, 643 + k is line k of the
// personal food database, anything beyond is a deleted food.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/measured_nutrients.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

using FoodId = std::uint16_t;
// Servings per pyramid group: fats and sweets, milk, meat, vegetable, fruit, bread.
using PyramidServings = std::array<float, 6>;

inline constexpr int kBuiltInFoodCount = 643;
inline constexpr int kFoodGroupCount = 30;
inline constexpr int kPyramidGroupCount = 6;
inline constexpr int kMenuBandCount = 4;

class PersonalFoodDatabase;
struct PersonalFood;
struct PersonalFoodNutrients;

struct FoodGroupRange {
  int first;
  int count;
};

// The 30 groups of the built-in foods as runs of identifiers: group k holds
// first..first+count-1. This is the one table of them (the program, its command line
// and the food table generator read it).
FoodGroupRange foodGroupRange(int group);  // group 0..29
// The group a built-in food belongs to; -1 for any other identifier.
int foodGroupOf(int id);
std::string_view foodGroupName(int group);  // string 706 + group

bool isBuiltInFood(FoodId id);

// Where the foods from 643 on are read: the personal food database in use, or
// none. Every computation over a food is given one; none reaches for a database
// of its own.
class FoodSource {
 public:
  // The personal food database; null when there is none.
  virtual const PersonalFoodDatabase* personalFoods() const = 0;

 protected:
  ~FoodSource() = default;
};

// The built-in foods alone: no personal food is known.
class BuiltInFoodsOnly final : public FoodSource {
 public:
  constexpr BuiltInFoodsOnly() = default;
  const PersonalFoodDatabase* personalFoods() const override { return nullptr; }
};
const FoodSource& builtInFoodsOnly();

// A source over a database someone else holds (null: none).
class DatabaseFoodSource final : public FoodSource {
 public:
  explicit DatabaseFoodSource(const PersonalFoodDatabase* db) : db_(db) {}
  const PersonalFoodDatabase* personalFoods() const override { return db_; }

 private:
  const PersonalFoodDatabase* db_;
};

bool isPersonalFood(const FoodSource& foods, FoodId id);

// Grams of one serving (a built-in food's bracketed portion, a personal food's
// weight field, 1 for a deleted food).
std::uint16_t servingWeight(const FoodSource& foods, FoodId id);
// Nutrients of `grams` of the food, exactly, all 46 with their measured marks (a
// value without data is 0 and measured for no gram); 0 grams means one serving.
// This is what every total and every figure shown for an entry is made of.
ExactNutrients foodAmounts(const FoodSource& foods, FoodId id, std::uint16_t grams);
// Grams of one serving of a personal food: its stated weight rounded half up to
// whole grams (an entry's amount), at least 1.
std::uint16_t personalServingWeight(const PersonalFood& food);
// Which of its 46 nutrients the food has data for (a deleted food: none).
MeasuredNutrients foodMeasured(const FoodSource& foods, FoodId id);
// Exact nutrients of `grams` of a personal food as parsed from its line; 0 grams
// means its stated weight (element 0 then the stated weight as written).
ExactNutrients personalFoodAmounts(const PersonalFood& food, std::uint16_t grams);
// The same nutrients each truncated to a whole unit: the per-food values the menu
// generator and the food list's sorting work on.
NutrientVector foodNutrients(const FoodSource& foods, FoodId id, std::uint16_t grams);
// Nutrients of `grams` of a personal food as parsed from its line; 0 grams means
// its stated weight. foodNutrients uses this for identifiers from 643 on.
NutrientVector personalFoodNutrients(const PersonalFood& food, std::uint16_t grams);
// `v`, the amounts of `grams` of `food` (personalFoodAmounts), with the food's
// measured marks and further nutrients kept beside its line.
void addPersonalFoodNutrients(ExactNutrients& v, const PersonalFood& food, const PersonalFoodNutrients& nutrients,
                              std::uint16_t grams);
// Number of servings that `grams` make.
double foodPortions(const FoodSource& foods, FoodId id, std::uint16_t grams);
PyramidServings foodPyramidServings(const FoodSource& foods, FoodId id, std::uint16_t grams);
// Grams of the food in a generated menu for calorie band 0..3 (0 for personal foods).
std::uint16_t menuPortion(FoodId id, int band);
// "id;name" (with " [portion]" for a built-in food), or the missing/deleted text.
std::string foodNameText(const FoodSource& foods, FoodId id);
// The name text after the identifier and its semicolon ("Milk [1 cup]").
std::string foodNameOnly(const FoodSource& foods, FoodId id);
// The servings text shown next to a food: ".0", "0.5", "2.0", "10", "12".
std::string quantityText(double portions);

}  // namespace px
