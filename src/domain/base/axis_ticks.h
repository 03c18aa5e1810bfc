#pragma once
// The value axis of a graph: round ticks (1, 2 or 5 times a power of ten apart,
// about five of them) that cover the values from `low` to `high`, and the
// decimals their labels need. The printed health report and the diary's trend
// graph draw their value axes with them.

#include <vector>

namespace px {

struct AxisTicks {
  double low = 0, high = 1;    // the axis's ends, on ticks
  double step = 1;             // between two ticks
  int decimals = 0;            // what a label shows of the step's fraction
  std::vector<double> values;  // from low to high, both included
};

AxisTicks roundAxisTicks(double low, double high);

}  // namespace px
