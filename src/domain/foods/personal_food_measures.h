#pragma once
// The household measures of personal foods: "userfood.measures" beside
// "userfood.txt", in the layout of personal_food_sidecar.h. An entry's fields are
// pairs, the grams of one measure and its words as USDA gives them:
//   643<TAB>"Carrots, raw [1 cup chopped]",128,...<TAB>128<TAB>1 cup chopped<TAB>110<TAB>1 cup grated
// A food added from the food library keeps all its measures this way, for the
// amounts typed of it ("2 cups", "1 large", "250 ml").

#include <string>
#include <string_view>
#include <vector>

#include "domain/nutrients/exact_nutrients.h"

namespace px {

inline constexpr std::string_view kMeasuresFileName = "userfood.measures";
inline constexpr std::string_view kMeasuresHeader = "# Palatix personal food measures 1";

struct FoodMeasure {
  ExactAmount grams;  // of one measure as its words state it ("0.5 cup": of half a cup)
  std::string label;  // "1 cup chopped", "0.5 container (4 oz)"
  bool operator==(const FoodMeasure&) const = default;
};

// The fields of an entry for `measures`; a tab or line break in a label becomes
// a blank.
std::vector<std::string> measureFields(const std::vector<FoodMeasure>& measures);
// The measures of an entry's fields: each pair of grams and words whose grams read
// as a number above 0 and whose words are not empty; the others are left out.
std::vector<FoodMeasure> measuresOfFields(const std::vector<std::string>& fields);

}  // namespace px
