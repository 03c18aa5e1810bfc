#pragma once
// The food pyramid analysis: how many servings of each of the six pyramid groups
// (fats and sweets, milk, meat, vegetable, fruit, bread) a day holds, and whether
// each lies in its suggested range.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/base/rgb_color.h"

namespace px {

class CDay;

// ---- PyramidServings operations (the type is in core/food.h) ---------------
// A new value is all 0.0 (value-initialise it: PyramidServings s{}).
void setAllServings(PyramidServings& s, int wholeNumber);
// target[g] += source[g], where a negative source element counts as 0.
void addServings(PyramidServings& target, const PyramidServings& source);

// One serving of "Fats and Sweets" per 40 g of fat.
inline constexpr double kFatServingsPerGram = 0.025;

// The servings of a day: the servings of the six meals added up, then one fats
// serving per 40 g of `dayTotalFat` (element 4 of the day's exact totals).
PyramidServings DayServings(const FoodSource& foods, const CDay& day, ExactAmount dayTotalFat);

// The six groups: names are strings 900 + g, suggestion texts 906 + g.
struct PyramidGroup {
  float low;  // suggested range, both ends included
  float high;
  std::uint32_t color;  // 0x00BBGGRR
};
inline constexpr std::array<PyramidGroup, kPyramidGroupCount> kPyramidGroups = {{
    {0.0f, 2.5f, RgbColor(0, 0, 0)},        // fats and sweets: black
    {2.0f, 3.0f, RgbColor(255, 255, 255)},  // milk, yogurt and cheese: white
    {2.0f, 3.0f, RgbColor(255, 0, 0)},      // meat, poultry, fish, eggs: red
    {3.0f, 5.0f, RgbColor(0, 128, 0)},      // vegetable: dark green
    {2.0f, 4.0f, RgbColor(255, 255, 0)},    // fruit, juice: yellow
    {6.0f, 11.0f, RgbColor(0, 0, 255)},     // bread, cereal and pasta: blue
}};
std::string_view pyramidGroupName(int group);       // string 900 + group
std::string_view pyramidSuggestionText(int group);  // string 906 + group

// S[g] is below the group's low end or above its high end.
bool OutOfRange(const PyramidServings& s, int group);

// A number of servings in short form: below 0.05 "0", below 0.1 "0.1", otherwise
// at most 4 significant digits with at most 2 of them after the point, further
// digits dropped, no trailing point ("2.5", "12.25", "0.33", "3"). A number too
// large for 4 significant digits (from 9999.5 on) shows whole, its fraction dropped.
std::string shortServingsText(float servings);

// Servings with the fraction dropped; never negative, and a value beyond the int
// range saturates.
int TruncatedServings(double servings);

}  // namespace px
