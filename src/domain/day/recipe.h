#pragma once
// A recipe: a meal saved as one personal food.
//
// The food's stated weight is one serving: the meal's weight (or the cooked
// weight given) divided by the servings. Its 27 values are the meal's totals
// divided by the servings; both are kept to 1/100000 (rounded half up once): the
// totals are the meal's exact totals (mealTotals: a built-in food's value per
// 100 g times its grams exactly, a personal food's to 1/100000 of a unit), not
// sums of truncated entry amounts, so a recipe of many small entries loses nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "domain/day/day.h"
#include "domain/files/result.h"
#include "domain/foods/personal_food_db.h"
#include "domain/foods/personal_food_nutrients.h"

namespace px {

// What a recipe's typed numbers may be, in the window and on the command line alike:
// servings 1..32,767 and a cooked weight of 1..2,147,483,647 g. (A dish heavier than
// 32,767 servings of 32,767 g makes a serving too heavy, which recipeFood refuses
// with the serving's weight.)
inline constexpr long long kRecipeMostServings = 32767;
inline constexpr long long kRecipeMostCookedGrams = 2147483647;
constexpr bool recipeServingsAllowed(long long servings) { return servings >= 1 && servings <= kRecipeMostServings; }
constexpr bool recipeCookedGramsAllowed(long long grams) { return grams >= 1 && grams <= kRecipeMostCookedGrams; }

struct RecipeRequest {
  std::string name;                   // the food's name, without the portion
  std::string portion = "1 serving";  // shown in brackets after the name
  int servings = 1;                   // 1..32767
  std::optional<int> cookedGrams;     // the weight of the cooked dish, 1..2^31-1; the meal's own weight when empty
  int pyramidGroup = 0;               // 0 for none, 1..6
};

struct RecipeFood {
  PersonalFood food;
  // Its further nutrients per serving, and which of the 46 it has data for: those
  // measured in every food of the meal (a sum over only some of them would pass a
  // part for the whole).
  PersonalFoodNutrients nutrients;
};
using RecipeResult = Result<RecipeFood>;  // the message says why not, naming the field

// The exact totals of a meal divided by `servings`, each rounded half up: element
// 0 the meal's grams, 1..27 in the catalogue's long units (Calories, g, mg, mcg).
std::array<std::int64_t, 28> mealTotalsPerServing(const FoodSource& foods, const CMeal& meal, int servings);

// The personal food of a meal. Refuses an empty meal, servings or a cooked weight
// not allowed (above), a serving under half a gram or over 32,767 g, a value
// per serving over 32,767, and a name the line format cannot hold.
RecipeResult recipeFood(const FoodSource& foods, const CMeal& meal, const RecipeRequest& request);

}  // namespace px
