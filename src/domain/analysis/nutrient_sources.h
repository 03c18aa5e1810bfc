#pragma once
// The top sources of a nutrient: the foods of a day, or of many days, ranked by
// how much of the nutrient they gave, with their share of the total. Entries of the
// same food add up into one source; a food without data for the nutrient gave
// nothing of it and is no source, and the total is that of the measured values,
// which the shares are shares of.

#include <cstddef>
#include <string>
#include <vector>

#include "domain/day/day.h"
#include "domain/nutrients/exact_nutrients.h"

namespace px {

struct NutrientSource {
  FoodId food = 0;
  ExactAmount amount;  // what its entries gave, exactly
  bool operator==(const NutrientSource&) const = default;
};

class NutrientSourceTally {
 public:
  // The foods' amounts are read through `foods` (held, not owned).
  NutrientSourceTally(const FoodSource& foods, int nutrient) : foods_(&foods), nutrient_(nutrient) {}

  int nutrient() const { return nutrient_; }
  // Counts every entry of the day.
  void addDay(const CDay& day);
  void addEntry(FoodId food, std::uint16_t grams);

  // The sum over every entry counted.
  ExactAmount total() const { return total_; }
  // The sources, most first (equal amounts by food identifier); at most `top`
  // of them, every one for 0.
  std::vector<NutrientSource> ranked(std::size_t top = 0) const;

 private:
  const FoodSource* foods_;
  int nutrient_;
  std::vector<NutrientSource> sources_;  // by first appearance
  ExactAmount total_;
};

// The share of `part` in `total` in whole percent, rounded half up ("59 %"); empty
// when the total is nothing.
std::string sourceShareText(ExactAmount part, ExactAmount total);

// The nutrient 1..45 a text names: its long, medium or short name, any case, or
// its catalogue number; -1 when none.
int nutrientNamed(const std::string& text);

}  // namespace px
