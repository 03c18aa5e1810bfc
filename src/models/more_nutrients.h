#pragma once
// What the "More Nutrients" window shows: the further nutrients (water, sugars,
// manganese, ..., vitamin K) of the current food entry, the current meal and the
// day, how much of the day's food each day figure covers, the requirement where a
// reference intake exists and the day's percentage of it with its bar; and the top
// sources of a nutrient, for that window and the main analysis alike.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "domain/analysis/requirements.h"
#include "domain/day/day.h"
#include "domain/nutrients/exact_nutrients.h"

namespace px {

struct MoreNutrientsInputs {
  bool foodShown = false;  // a meal entry is current
  ExactNutrients food;
  ExactNutrients meal;  // the current meal
  ExactNutrients day;
  PersonProfile profile;  // whose reference intakes apply
};

struct MoreNutrientsRow {
  int nutrient = 0;
  std::string name;  // long name
  std::string unit;
  // Each as the analysis shows an amount, "no data" where none of the food has
  // a measured value; the food's empty while no entry is current.
  std::string food, meal, day;
  std::string measured;  // the day's share of food measured: "100 %", "69 %", "no data"
  bool partial = false;  // below 100 %: the bar is hatched
  bool hasRequirement = false;
  std::string requirement;   // as an amount; empty when there is none
  std::int64_t percent = 0;  // the day's total × 100 / requirement, truncated
  std::string percentText;   // "38%"; empty without a requirement
  bool reached = false;      // percent at least 100 (green bar), else yellow
};

std::vector<MoreNutrientsRow> moreNutrientsRows(const MoreNutrientsInputs& in);

// One line of a nutrient's top sources: the food's name, its amount with the unit
// and its share of the total ("Milk [1 cup]", "4.8 mcg", "83 %").
struct SourceLine {
  std::string food;
  std::string amount;
  std::string share;
  bool operator==(const SourceLine&) const = default;
};
// The foods of `days` that gave the most of `nutrient`, most first; at most `top`
// (0: all).
std::vector<SourceLine> topSourceLines(const FoodSource& foods, const std::vector<const CDay*>& days, int nutrient,
                                       std::size_t top = 0);

// The window's caption and the sources window's: "More Nutrients", "Top Sources of
// Vit D".
std::string moreNutrientsTitle();
std::string topSourcesTitle(int nutrient);

}  // namespace px
