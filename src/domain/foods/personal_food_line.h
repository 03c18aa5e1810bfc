#pragma once
// The line of one personal food as the program writes it into "userfood.txt":
// the name in double quotes, the stated weight, the 27 values for that weight in
// the catalogue's long units, each exactly with as few decimals as it needs, and
// the pyramid group when it has one:
//   "Carrots, raw [1 cup chopped]",128,52.48,1.1904,12.2624,...,0.0128,4
// A written line is read back by parsePersonalFoodLine as the same food.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "domain/foods/personal_food_db.h"

namespace px {

// The largest number a line holds (the whole part of a signed 16-bit field).
inline constexpr std::int32_t kPersonalFoodLargestNumber = 32767;

// What keeps a food from being written as one line.
enum class PersonalFoodFault {
  kNone,
  kNameHasQuote,      // a double quote would end the name early
  kNameHasLineBreak,  // a line break would split the food in two lines
  kLineTooLong,       // longer than kPersonalFoodLineLimit characters
};

std::string personalFoodLineText(const PersonalFood& food);
PersonalFoodFault personalFoodLineFault(const PersonalFood& food);

// `name` cut at a word so that `name` + `tail` leaves the line of `food` (whose
// name is replaced) within the line limit; the tail (" [1 cup]") is always kept.
// Empty when even the tail alone does not fit.
std::string nameFittingLine(std::string_view name, std::string_view tail, PersonalFood food);

// A text made fit for a name: each double quote becomes two apostrophes (an inch
// mark reads the same), each line break or tab a blank.
std::string nameTextWithoutQuotes(std::string_view text);

}  // namespace px
