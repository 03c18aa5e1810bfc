/*
 * Works out a normal weight range in pounds from height, age group and sex, and formats heights
 * and ranges for display. A straight line over height gives a base weight, a ratio of that base
 * gives the high end, and sex then adjusts one of the two ends. Each step truncates to whole
 * pounds before the next, so changing their order can change the result.
 */
#include "domain/calc/desirable_weight.h"

#include <algorithm>
#include <utility>

#include "domain/calc/calc_strings.h"
#include "domain/calc/height_text.h"
#include "domain/base/truncated_product.h"
#include "domain/base/weight_units.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The line of weights by age group: base = truncate(slope × (height − 57)) + offset,
// high end = truncate(ratio × base).
struct AgeGroupLine {
  double slope;
  std::uint16_t offset;
  double highRatio;
};
constexpr AgeGroupLine kOlderLine = {4.111, 96, 1.28};  // "over 34"
constexpr AgeGroupLine kYoungLine = {3.722, 86, 1.31};  // "19 - 34"

constexpr double kMaleLowFactor = 1.05;
constexpr double kFemaleHighFactor = 0.95;
constexpr double kCentimetresPerInch = 2.54;

std::string number(std::int64_t value) { return std::to_string(value); }
std::string wholeKg(std::uint16_t pounds) { return number(static_cast<std::int64_t>(KgFromLb(pounds))); }

}  // namespace

// 70 inches in the young group: 3.722 × 13 = 48.386, truncated to 48, plus 86 gives 134.
std::uint16_t NormalWeightBase(std::uint16_t height, bool young) {
  const AgeGroupLine& line = young ? kYoungLine : kOlderLine;
  const std::int64_t rise = TruncatedProduct(line.slope, height - kDesirableHeightMin);
  return static_cast<std::uint16_t>(rise + line.offset);
}

WeightRange NormalWeightRange(std::uint16_t height, bool young, std::uint16_t sex) {
  const AgeGroupLine& line = young ? kYoungLine : kOlderLine;
  const std::uint16_t base = NormalWeightBase(height, young);
  const auto high = static_cast<std::uint16_t>(TruncatedProduct(line.highRatio, base));
  // Women keep the base as the low end and men keep the unscaled high end. From base 134 in the
  // young group, high is 175: women get 134 to 166, men 140 to 175.
  if (sex == kDesirableFemale) return {base, static_cast<std::uint16_t>(TruncatedProduct(high, kFemaleHighFactor))};
  return {static_cast<std::uint16_t>(TruncatedProduct(base, kMaleLowFactor)), high};
}

// A height typed in centimetres is shown as typed; otherwise the inches are converted and
// truncated, so 70 gives 177.
std::string DesirableHeightText(std::uint16_t height, UnitSystem units, const std::optional<Measure>& typed) {
  const std::string centimetres = typed && typed->unit == Unit::kCentimetre
                                      ? decimalText(typed->amount)
                                      : number(TruncatedProduct(height, kCentimetresPerInch));
  return formatText(str(units == UnitSystem::kMetric ? calc_sid::kMetricHeightPattern : calc_sid::kHeightPattern),
                    {FeetInchesText(height), centimetres});
}

// Kilograms come from the already truncated pounds: 140 shows 63.
std::string WeightRangeText(WeightRange range, UnitSystem units) {
  return formatText(
      str(units == UnitSystem::kMetric ? calc_sid::kMetricWeightRangePattern : calc_sid::kWeightRangePattern),
      {number(range.low), number(range.high), wholeKg(range.low), wholeKg(range.high)});
}

}  // namespace px
