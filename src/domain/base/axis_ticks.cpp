/*
 * Widens a value range to multiples of a round step and lists the ticks between them.
 */
#include "domain/base/axis_ticks.h"

#include <cmath>

namespace px {

namespace {

// A step of round numbers for about five ticks over `range`.
double roundStep(double range) {
  // Written as a negation so that NaN also gets step 1.
  if (!(range > 0)) return 1;
  // For a range of 37, raw is 7.4 and power 1, so the step becomes 10.
  const double raw = range / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * power >= raw) return m * power;
  return 10 * power;
}

}  // namespace

AxisTicks roundAxisTicks(double low, double high) {
  AxisTicks t;
  t.step = roundStep(high - low);
  t.low = std::floor(low / t.step) * t.step;
  t.high = std::ceil(high / t.step) * t.step;
  // Keeps at least one step when both ends fall on the same tick.
  if (t.high <= t.low) t.high = t.low + t.step;
  t.decimals = t.step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(t.step) - 1e-9));
  for (int k = 0; t.low + k * t.step <= t.high + t.step / 1000; ++k) t.values.push_back(t.low + k * t.step);
  return t;
}

}  // namespace px
