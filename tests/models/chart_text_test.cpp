// The enlarged point labels of a chart shrink as far as they need to stand whole.

#include "models/chart_text.h"

#include <gtest/gtest.h>

namespace px {

TEST(ChartText, EnlargedLabelsShrinkToFitButNotBelowTheChartFont) {
  EXPECT_DOUBLE_EQ(fittedLabelSize(20, 10, 100, 120), 20);  // fits as asked
  EXPECT_DOUBLE_EQ(fittedLabelSize(20, 10, 100, 60), 12);   // just fits
  EXPECT_DOUBLE_EQ(fittedLabelSize(20, 10, 100, 30), 10);   // the chart's own size at least
  EXPECT_DOUBLE_EQ(fittedLabelSize(10, 10, 100, 30), 10);   // nothing enlarged, nothing shrunk
  EXPECT_DOUBLE_EQ(fittedLabelSize(20, 10, 100, -5), 10);
}

}  // namespace px
