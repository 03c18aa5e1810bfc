#pragma once
// Amounts as people type them, for one food: "150", "150 g", "150.5 g", "1,5 cups",
// "2 slices", "1/2 cup", "1 1/2 cups", "x1.5", "1.5x", "1.5 servings", "3 oz",
// "0.5 lb", "250 ml", "8 fl oz", "2 tbsp". Blanks anywhere are ignored and a decimal
// comma reads as a point. A bare number is grams. The result is whole grams,
// rounded half up, from 1 to 65,535 (what an entry holds); anything else is refused
// with a message that names the forms accepted, so a typed amount is never changed
// into another one.
//
// Portions use the food's own measures. Its name's brackets state one: "[1 cup]" is
// one cup, "[1 1/2 cups]" one and a half, "[2 slices]" two slices, "[8-oz
// container]" one container, "[1 cup, chopped]" one cup; a personal food's
// brackets too ("[1/2 cup]", weighing its stated grams). A personal food added
// from the food library also has every USDA measure of that food ("1 cup
// chopped", "1 large (7-1/4\" long)", "0.5 container (4 oz)"), kept beside the
// personal food file. Singular and plural both read ("cup", "cups"; "slice",
// "slices"), and a measure of several words by its first ("cup" for "cup
// chopped").
//
// Volumes ("ml", "l", "dl", "fl oz", "cup", "tbsp", "tsp") are weighed through the
// food's first measure by volume (a cup is 236.59 ml, a fluid ounce 29.574 ml, a
// tablespoon 14.787 ml, a teaspoon 4.929 ml); for a food without one they are
// refused, naming the food's measures.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/foods/food.h"

namespace px {

// The portion a food's name states in its brackets.
struct PortionWord {
  double count = 1.0;    // how many of `singular` one serving is (1.5 for "[1 1/2 cups]")
  std::string singular;  // "cup", "slice", "container", "fl oz"
  std::string plural;    // "cups", "slices", "containers", "fl oz"
};
// The portion a food's name states in its brackets; none for a deleted or unnamed
// food, or brackets that state grams or another weight ("[250 g]").
std::optional<PortionWord> portionWord(const FoodSource& foods, FoodId food);

// A measure an amount of a food can be typed in: its words, and the grams of
// `word.count` of them.
struct TypedPortion {
  PortionWord word;
  double grams = 0;
  std::string label;  // as the food states it: "1 cup chopped", "1/2 cup"
};
// Every measure of the food, the one its name states first.
std::vector<TypedPortion> typedPortions(const FoodSource& foods, FoodId food);
// Millilitres in one of `unit` ("cup", "fl oz", "tbsp", "ml"), for a volume unit.
std::optional<double> millilitresPer(std::string_view unit);

struct AmountReading {
  std::optional<std::uint16_t> grams;  // the amount, when the text is one
  std::string refusal;                 // why it is not, naming the accepted forms
};
AmountReading readTypedAmount(const FoodSource& foods, std::string_view text, FoodId food);

// What the meal list shows beside an entry: its grams, and its portions in the
// food's first measure where it has one ("122 g · 0.5 cup", "56 g · 2.0 slices",
// "125 g").
std::string entryAmountText(const FoodSource& foods, FoodId food, std::uint16_t grams);

}  // namespace px
