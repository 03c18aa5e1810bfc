/*
 * Turns an age into a maximum heart rate, and that maximum into training ranges, a percentage of a
 * counted pulse and a gauge colour. All functions are stateless, so results are simply passed from
 * one to the next.
 */
#include "domain/calc/target_heart_rate.h"

#include <algorithm>
#include <iterator>

#include "domain/calc/calc_strings.h"
#include "domain/base/truncated_product.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr double kLowShare = 0.65;
constexpr double kHighShare = 0.85;
constexpr double kLowSharePer10Seconds = kLowShare / 6;    // 0.108333…
constexpr double kHighSharePer10Seconds = kHighShare / 6;  // 0.141666…

HeartRateRange rangeOf(std::uint16_t maxRate, double lowShare, double highShare) {
  return {static_cast<std::uint16_t>(TruncatedProduct(maxRate, lowShare)),
          static_cast<std::uint16_t>(TruncatedProduct(maxRate, highShare))};
}

}  // namespace

std::uint16_t MaxHeartRate(std::uint16_t age) { return static_cast<std::uint16_t>(220 - age); }

HeartRateRange TargetRangePerMinute(std::uint16_t maxRate) { return rangeOf(maxRate, kLowShare, kHighShare); }

HeartRateRange TargetRangePer10Seconds(std::uint16_t maxRate) {
  return rangeOf(maxRate, kLowSharePer10Seconds, kHighSharePer10Seconds);
}

std::uint16_t ExerciseHeartRate(std::uint16_t pulse) { return static_cast<std::uint16_t>(pulse * 6); }

std::uint16_t HeartRatePercent(std::uint16_t pulse, std::uint16_t maxRate) {
  // A zero maximum would divide by zero. The factor 600 is 6 for the minute times 100 for percent:
  // pulse 25 against 180 gives 15000 / 180 = 83.
  if (maxRate == 0) return 0;
  return static_cast<std::uint16_t>(static_cast<unsigned>(pulse) * 600u / maxRate);
}

std::uint32_t HeartRateGaugeColor(std::uint16_t percent) {
  // The first match wins, so the bands must stay in ascending order; the last one reaches 0xFFFF
  // and catches every 16-bit percentage.
  for (const GaugeBand& band : kHeartRateGauge)
    if (percent <= band.upTo) return band.color;
  return kHeartRateGauge[std::size(kHeartRateGauge) - 1].color;
}

}  // namespace px
