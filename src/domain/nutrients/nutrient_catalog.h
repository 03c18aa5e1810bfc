#pragma once
// The fixed catalogue of the 28 nutrients: their order, names, units and the
// storage divisor of the built-in food table; and after them the 18 further
// nutrients the USDA rows measure (indices 28..45), which the foods carry beside
// their 28 and which the analysis shows apart from the 28.

#include <cstdint>
#include <functional>
#include <string_view>

#include "domain/nutrients/nutrient_vector.h"

namespace px {

// Catalogue indices, in the fixed order of every nutrient record and vector.
enum Nutrient : int {
  kWeight = 0,
  kEnergy,
  kProtein,
  kCarbohydrate,
  kTotalFat,
  kSaturatedFat,
  kMonounsaturatedFat,
  kPolyunsaturatedFat,
  kCholesterol,
  kFiber,
  kVitaminA,
  kVitaminE,
  kVitaminC,
  kThiamin,
  kRiboflavin,
  kNiacin,
  kVitaminB6,
  kFolate,
  kVitaminB12,
  kCalcium,
  kPhosphorus,
  kMagnesium,
  kIron,
  kZinc,
  kCopper,
  kSodium,
  kPotassium,
  kAlcohol
};

// The further nutrients, after the catalogue's 28.
enum FurtherNutrient : int {
  kWater = kNutrientCount,
  kSugars,
  kManganese,
  kSelenium,
  kPantothenicAcid,
  kFolicAcid,
  kFoodFolate,
  kFolateDfe,
  kCholine,
  kVitaminARae,
  kRetinol,
  kAlphaCarotene,
  kBetaCarotene,
  kBetaCryptoxanthin,
  kLycopene,
  kLuteinZeaxanthin,
  kVitaminD,
  kVitaminK
};
inline constexpr int kFurtherNutrientCount = 18;
// Every nutrient a food carries: the catalogue's 28 and the further 18.
inline constexpr int kAllNutrientCount = kNutrientCount + kFurtherNutrientCount;

inline constexpr bool isFurtherNutrient(int index) { return index >= kNutrientCount && index < kAllNutrientCount; }

// Names and units of nutrient 0..45.
std::string_view nutrientLongName(int index);    // string 1000 + index
std::string_view nutrientMediumName(int index);  // string 1100 + index
std::string_view nutrientShortName(int index);   // string 1200 + index
std::string_view nutrientUnit(int index);        // string 1300 + index
std::string_view nutrientShortUnit(int index);   // string 1400 + index

// Storage scale: a stored value v means v / divisor units per 100 g (0..45; the
// further nutrients' divisors keep every USDA figure exact).
int nutrientDivisor(int index);

// The name that fits `width` as measured by `measure`: the long name, else the
// medium name, else the short name whatever its width.
std::string_view nutrientLabelFor(int index, double width, const std::function<double(std::string_view)>& measure);

}  // namespace px
