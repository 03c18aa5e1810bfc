/*
 * Shrinks an enlarged label font in proportion: 20 points, width 100, room 60 and base 10 give 12.
 */
#include "models/chart_text.h"

#include <algorithm>

namespace px {

double fittedLabelSize(double requested, double base, double widestAtRequested, double room) {
  if (requested <= base || widestAtRequested <= room || widestAtRequested <= 0) return requested;
  return std::max(base, requested * std::max(0.0, room) / widestAtRequested);
}

}  // namespace px
