#include "domain/base/truncated_product.h"

#include <cmath>

namespace px {

std::int64_t TruncatedProduct(double a, double b) {
  const double rounded = a * b;
  double whole = std::trunc(rounded);
  if (whole == rounded) {
    // The rounded product is a whole number; the exact one may lie just beside it.
    // fma gives the rounding error exactly.
    const double error = std::fma(a, b, -rounded);
    if (rounded > 0 && error < 0) whole -= 1;
    if (rounded < 0 && error > 0) whole += 1;
  }
  return static_cast<std::int64_t>(whole);
}

}  // namespace px
