#pragma once
// Amounts as people type them, for one food: "150", "150 g", "150.5 g", "1,5 cups",
// "2 slices", "1/2 cup", "1 1/2 cups", "x1.5", "1.5x", "1.5 servings", "3 oz",
// "0.5 lb". Blanks anywhere are ignored and a decimal comma reads as a point. A
// bare number is grams. The result is whole grams, rounded half up, from 1 to
// 65,535 (what an entry holds); anything else is refused with a message that names
// the forms accepted, so a typed amount is never changed into another one.
//
// Portions use the food's own portion, the words in the brackets of its name:
// "[1 cup]" is one cup, "[1 1/2 cups]" one and a half, "[2 slices]" two slices,
// "[8-oz container]" one container, "[1 cup, chopped]" one cup. Singular and plural
// both read ("cup", "cups"; "slice", "slices"). A personal food has no portion word;
// its servings still read.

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
// The portion of a built-in food; none for a personal, deleted or unnamed food.
std::optional<PortionWord> portionWord(FoodId food);

struct AmountReading {
  std::optional<std::uint16_t> grams;  // the amount, when the text is one
  std::string refusal;                 // why it is not, naming the accepted forms
};
AmountReading readTypedAmount(const FoodSource& foods, std::string_view text, FoodId food);

// What the meal list shows beside an entry: its grams, and its portions in the
// food's own words where it has them ("122 g · 0.5 cup", "56 g · 2.0 slices",
// "125 g").
std::string entryAmountText(const FoodSource& foods, FoodId food, std::uint16_t grams);

}  // namespace px
