/*
 * Adds up a day's pyramid servings, compares a group with its suggested range and turns serving
 * counts into text. Group arguments index fixed arrays unchecked, so callers must pass 0 to 5.
 */
#include "domain/analysis/food_pyramid.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "domain/day/day.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kGroupNameBase = 900;
constexpr int kSuggestionBase = 906;

}  // namespace

void setAllServings(PyramidServings& s, int wholeNumber) { s.fill(static_cast<float>(wholeNumber)); }

void addServings(PyramidServings& target, const PyramidServings& source) {
  for (std::size_t g = 0; g < target.size(); ++g) {
    if (source[g] > 0.0f) target[g] += source[g];
  }
}

PyramidServings DayServings(const FoodSource& foods, const CDay& day, ExactAmount dayTotalFat) {
  PyramidServings s{};
  for (int m = 0; m < kMealCount; ++m) addServings(s, mealPyramidServings(foods, day.meal(m)));
  // Fat is added once from the day total, after the meals: 80 g adds 2 servings to group 0.
  s[0] = static_cast<float>(s[0] + dayTotalFat.toDouble() * kFatServingsPerGram);
  return s;
}

std::string_view pyramidGroupName(int group) { return str(kGroupNameBase + group); }
std::string_view pyramidSuggestionText(int group) { return str(kSuggestionBase + group); }

bool OutOfRange(const PyramidServings& s, int group) {
  const PyramidGroup& g = kPyramidGroups[static_cast<std::size_t>(group)];
  const float v = s[static_cast<std::size_t>(group)];
  return v < g.low || v > g.high;
}

int TruncatedServings(double v) {
  // Written as a negation so that NaN also gives 0; the next test keeps the cast within int, where
  // overflow would be undefined.
  if (!(v > 0.0)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(v);
}

std::string shortServingsText(float servings) {
  const double x = servings;
  if (!(x >= 0.05)) return "0";
  if (x < 0.1) return "0.1";
  char buf[32];
  // Four significant digits turn 0.3333 into "0.3333", later cut to "0.33", while 9999.5 becomes
  // "1e+04" and takes the whole-number path to 9999.
  std::snprintf(buf, sizeof buf, "%.4g", x);
  std::string text = buf;
  if (text.find('e') != std::string::npos) return wholeNumberText(TruncatedServings(x));
  // The general form drops trailing zeros and a bare point itself; only digits
  // beyond the second decimal are left to drop.
  if (auto dot = text.find('.'); dot != std::string::npos && text.size() > dot + 3) text.resize(dot + 3);
  return text;
}

}  // namespace px
