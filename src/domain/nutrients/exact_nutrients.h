#pragma once
// Exact nutrient amounts.
//
// ExactAmount is one amount of one nutrient held without loss: a signed 64-bit
// count of 1/100000 of the nutrient's long unit (grams, Calories, mg, mcg, ...).
// That step is fine enough for every storage divisor of the built-in food table
// (value × grams / (100 × divisor) is always a whole number of steps), so an
// entry of a built-in food is exact; a personal food's value × grams / weight is
// rounded half up to the step, five decimals below anything the program shows.
//
// ExactNutrients is the 28 such amounts of a food entry, a meal or a day, in the
// catalogue order (element 0 the weight in grams), followed by the 18 further
// nutrients (28..45). Beside each amount it keeps the grams of food whose value of
// that nutrient was measured: for one entry its weight or 0 (no data), for a total
// the sum over its entries. An amount sums only measured values (a food without
// data for a nutrient adds nothing to it), and the measured grams say how much of
// the total's food it covers. Meal and day totals are exact sums of these; they are
// rounded only where a value is shown or stored.
// NutrientVector, the whole-number vector, stays for what is whole by its nature:
// requirements, preferred ranges, the stored formats and the menu generator's
// per-food values.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/nutrients/measured_nutrients.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

class ExactAmount {
 public:
  // Steps per long unit.
  static constexpr std::int64_t kScale = 100000;
  // Decimals of a step (kScale is 10 to this power).
  static constexpr int kDecimals = 5;

  constexpr ExactAmount() = default;
  // `steps` 1/100000 units.
  static constexpr ExactAmount fromSteps(std::int64_t steps) { return ExactAmount(steps); }
  // A whole number of units.
  static constexpr ExactAmount fromWhole(std::int64_t units) { return ExactAmount(units * kScale); }
  // numerator / denominator units, rounded half up (away from zero for negatives)
  // to the step. denominator must not be 0.
  static ExactAmount fromRatio(std::int64_t numerator, std::int64_t denominator);

  constexpr std::int64_t steps() const { return steps_; }
  // Whole units rounded half up (away from zero for a negative amount).
  std::int64_t roundedWhole() const { return roundedTo(0); }
  // Rounded half up to `decimals` (0..5) places, as a count of those places'
  // units: 1.25 to 1 decimal gives 13.
  std::int64_t roundedTo(int decimals) const;
  // Whole units, the fraction dropped (toward zero).
  constexpr std::int64_t truncatedWhole() const { return steps_ / kScale; }
  double toDouble() const { return static_cast<double>(steps_) / static_cast<double>(kScale); }

  constexpr ExactAmount& operator+=(ExactAmount o) {
    steps_ += o.steps_;
    return *this;
  }
  constexpr ExactAmount& operator-=(ExactAmount o) {
    steps_ -= o.steps_;
    return *this;
  }
  friend constexpr ExactAmount operator+(ExactAmount a, ExactAmount b) { return a += b; }
  friend constexpr ExactAmount operator-(ExactAmount a, ExactAmount b) { return a -= b; }
  constexpr auto operator<=>(const ExactAmount&) const = default;

 private:
  explicit constexpr ExactAmount(std::int64_t steps) : steps_(steps) {}
  std::int64_t steps_ = 0;
};

// amount × numerator / denominator, rounded half up to the step (away from zero
// for a negative result); denominator must not be 0. No product overflows.
ExactAmount scaledAmount(ExactAmount amount, std::int64_t numerator, std::int64_t denominator);

class ExactNutrients {
 public:
  ExactNutrients() = default;
  // The whole numbers of `v`, exactly, each of the 28 measured for all of its
  // weight; no data for the further nutrients.
  static ExactNutrients fromWhole(const NutrientVector& v);

  // Nutrient i, 0..45.
  ExactAmount operator[](int i) const { return v_[static_cast<std::size_t>(i)]; }
  ExactAmount& operator[](int i) { return v_[static_cast<std::size_t>(i)]; }

  // Grams of the food whose nutrient i is measured (for the weight itself, the
  // weight's grams as counted by the entries).
  std::int64_t measuredGrams(int i) const { return measured_[static_cast<std::size_t>(i)]; }
  void setMeasuredGrams(int i, std::int64_t grams) { measured_[static_cast<std::size_t>(i)] = grams; }
  // Each nutrient `marks` has measured for all `grams` of food, the others for none:
  // the marks of one food entry.
  void setMeasured(const MeasuredNutrients& marks, std::int64_t grams);

  void clear() {
    v_.fill(ExactAmount());
    measured_.fill(0);
  }
  // target[i] += source[i]; a negative source element counts as 0. The measured
  // grams add up alike.
  ExactNutrients& add(const ExactNutrients& source);
  // target[i] -= source[i]; a negative source element counts as 0. The measured
  // grams are taken off alike.
  ExactNutrients& subtract(const ExactNutrients& source);
  // Each element / n, rounded half up to the step (an average over n days); the
  // measured grams stay as they are, so the share of the food they cover stays.
  // n must not be 0.
  ExactNutrients dividedBy(std::uint32_t n) const;
  // Each of the 28 elements rounded half up to whole units.
  NutrientVector rounded() const;

  bool operator==(const ExactNutrients&) const = default;

 private:
  std::array<ExactAmount, kAllNutrientCount> v_{};
  std::array<std::int64_t, kAllNutrientCount> measured_{};
};

// How much of the food of `v` has a measured value of nutrient i.
struct NutrientCoverage {
  std::int64_t measuredGrams = 0;
  std::int64_t grams = 0;  // all the food's grams

  // Every gram measured (or no food at all): the amount stands as it is.
  bool complete() const { return measuredGrams >= grams; }
  // Food there, none of it measured: the amount is no data, not 0.
  bool noData() const { return grams > 0 && measuredGrams <= 0; }
  // The measured share in whole percent, rounded down so that only a complete
  // coverage reads 100, and at least 1 when any gram is measured.
  int percent() const;
};
NutrientCoverage coverageOf(const ExactNutrients& v, int nutrient);

// How an amount of nutrient `nutrient` is shown, everywhere the program shows one:
// rounded half up; where the value rounded to one decimal is below 10, with that
// decimal ("4.9", "0.4", "0.0" for a trace), otherwise whole ("10", "149"); Weight
// and Energy always whole. Nothing at all reads "0"; a negative amount "NA ".
std::string nutrientAmountText(int nutrient, ExactAmount amount);
// The same amount as a number, at the precision nutrientAmountText shows it (for
// charts, which take numbers).
double shownAmount(int nutrient, ExactAmount amount);
// An amount with two decimals, rounded half up ("12.35", "0.00"), for CSV files.
std::string csvAmountText(ExactAmount amount);
// An amount exactly, with as few decimals as it needs ("244", "6.5", "0.00012"):
// what reads back as the same amount.
std::string exactAmountText(ExactAmount amount);
// A decimal number as a person types it into a value field: digits with a decimal
// point or comma and at most five decimals ("6.5", "6,5", ".25", "244"), blanks
// around it allowed; never negative. Nothing for any other text.
std::optional<ExactAmount> typedExactAmount(std::string_view text);

// The text of a food's value that has no data, "no data", and its short form for a
// narrow cell, "n/d".
std::string_view noDataText();
// The share of the food measured as shown beside a total: "69 %", "no data" when
// none of its food is measured, and nothing without any food (nothing was
// measured, so there is no share to give).
std::string coverageShareText(const NutrientCoverage& c);
std::string_view noDataShortText();
// Nutrient i of `v` as nutrientAmountText shows it, or "no data" when none of its
// food was measured.
std::string measuredAmountText(int nutrient, const ExactNutrients& v);
// The same with the share of the food it covers when that is below 100 %:
// "4.2 mcg, 72 % of the day's food measured" (`whose` is "day's", "meal's", ...);
// with the unit, "no data" when nothing is measured.
std::string amountWithCoverageText(int nutrient, const ExactNutrients& v, std::string_view whose);
// Nutrient i of `v` with two decimals for a CSV file (csvAmountText), or an empty
// field when none of its food was measured.
std::string csvMeasuredText(int nutrient, const ExactNutrients& v);
// A coverage as "72 %" ("100 %" when complete).
std::string coveragePercentText(const NutrientCoverage& c);

}  // namespace px
