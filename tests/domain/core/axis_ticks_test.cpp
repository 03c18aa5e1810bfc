// The round ticks of a graph's value axis.

#include "domain/base/axis_ticks.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(AxisTicks, RoundTicksCoverTheValues) {
  const struct {
    double low, high;
    double first, last, step;
    int decimals;
  } cases[] = {
      {0, 3204, 0, 4000, 1000, 0},                                 // a day's Calories: not 0 and 3204 alone
      {0, 2913, 0, 3000, 1000, 0},  {70.59, 74.21, 70, 75, 1, 0},  // one weight, widened around it
      {5.1, 6.1, 5.0, 6.2, 0.2, 1},                                // one blood sugar in mmol/L
      {60, 140, 60, 140, 20, 0},                                   // blood pressure with its bands
      {0, 3.3, 0, 4, 1, 0},                                        // copper, mg
      {0, 0.33, 0, 0.4, 0.1, 1},    {0, 0, 0, 1, 1, 0},            // nothing: still an axis
  };
  for (const auto& c : cases) {
    const AxisTicks t = roundAxisTicks(c.low, c.high);
    EXPECT_NEAR(t.step, c.step, 1e-9) << c.low << ".." << c.high;
    EXPECT_NEAR(t.low, c.first, 1e-9) << c.low << ".." << c.high;
    EXPECT_NEAR(t.high, c.last, 1e-9) << c.low << ".." << c.high;
    EXPECT_EQ(t.decimals, c.decimals) << c.low << ".." << c.high;
    ASSERT_GE(t.values.size(), 2u);
    EXPECT_NEAR(t.values.front(), t.low, 1e-9);
    EXPECT_NEAR(t.values.back(), t.high, 1e-9);
    // About five steps, never only the two ends unless nothing lies between.
    EXPECT_LE(t.values.size(), 12u);
    if (c.high > c.low) {
      EXPECT_GE(t.values.size(), 4u) << c.low << ".." << c.high;
    }
  }
}

}  // namespace
}  // namespace px
