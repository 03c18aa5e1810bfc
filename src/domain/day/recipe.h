#pragma once
// A recipe: a meal saved as one personal food.
//
// The food's stated weight is one serving: the meal's weight (or the cooked
// weight given) divided by the servings, rounded half up to whole grams. Its 27
// values are the meal's totals divided by the servings, rounded half up once: the
// totals are the meal's exact totals (mealTotals: a built-in food's value per
// 100 g times its grams exactly, a personal food's to 1/100000 of a unit), not
// sums of truncated entry amounts, so a recipe of many small entries loses nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "domain/day/day.h"
#include "domain/foods/personal_food_db.h"

namespace px {

struct RecipeRequest {
  std::string name;                   // the food's name, without the portion
  std::string portion = "1 serving";  // shown in brackets after the name
  int servings = 1;                   // 1..32767
  std::optional<int> cookedGrams;     // the weight of the cooked dish, 1..2^31-1; the meal's own weight when empty
  int pyramidGroup = 0;               // 0 for none, 1..6
};

struct RecipeResult {
  std::optional<PersonalFood> food;
  std::string error;  // why not, naming the field, when food is empty
};

// The exact totals of a meal divided by `servings`, each rounded half up: element
// 0 the meal's grams, 1..27 in the catalogue's long units (Calories, g, mg, mcg).
std::array<std::int64_t, 28> mealTotalsPerServing(const FoodSource& foods, const CMeal& meal, int servings);

// The personal food of a meal. Refuses an empty meal, servings outside 1..32,767, a
// cooked weight under 1 g, a serving under half a gram or over 32,767 g, a value
// per serving over 32,767, and a name the line format cannot hold.
RecipeResult recipeFood(const FoodSource& foods, const CMeal& meal, const RecipeRequest& request);

}  // namespace px
