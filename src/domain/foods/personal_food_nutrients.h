#pragma once
// The nutrients of personal foods beyond the 27 numbers of their line:
// "userfood.nutrients" beside "userfood.txt", in the layout of
// personal_food_sidecar.h. An entry's fields are the food's measured marks and
// its further nutrients 28..45 for its stated weight:
//   643<TAB>"Carrots, raw [1 cup chopped]",128,...<TAB>M2fffffffffff<TAB>112.99<TAB>6.0672<TAB>...
// The marks are "M" and the bits of MeasuredNutrients in hexadecimal (bit i for
// nutrient i); each further amount is a decimal in the nutrient's unit, empty
// when it has no data. A food without an entry (a line written by hand) has the
// 27 of its line and no data for the further nutrients. Foods added from the food
// library and recipes get an entry, so that what the USDA did not measure stays no
// data and the further nutrients stay with the food.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/measured_nutrients.h"

namespace px {

inline constexpr std::string_view kNutrientsFileName = "userfood.nutrients";
inline constexpr std::string_view kNutrientsHeader = "# Palatix personal food nutrients 1";

struct PersonalFoodNutrients {
  // Which of the 46 have a value: of the 28 those of its line, of the further 18
  // those below.
  MeasuredNutrients measured = MeasuredNutrients::catalogue();
  // The further nutrients for the food's stated weight, exactly.
  std::array<ExactAmount, kFurtherNutrientCount> further{};
  bool operator==(const PersonalFoodNutrients&) const = default;
};

// The fields of an entry.
std::vector<std::string> nutrientFields(const PersonalFoodNutrients& nutrients);
// The nutrients of an entry's fields; none when the marks do not read.
std::optional<PersonalFoodNutrients> nutrientsOfFields(const std::vector<std::string>& fields);

}  // namespace px
