/*
 * Does element-by-element arithmetic on the 28 amounts, where add and subtract pass over negative
 * source elements but dividedBy does not, and turns one amount into text.
 */
#include "domain/nutrients/nutrient_vector.h"

#include "resources/string_table.h"

namespace px {

NutrientVector& NutrientVector::add(const NutrientVector& source) {
  for (int i = 0; i < kNutrientCount; ++i) {
    if (source[i] > 0) {
      // 32-bit wrap-around as the stored totals have always had it.
      (*this)[i] =
          static_cast<std::int32_t>(static_cast<std::uint32_t>((*this)[i]) + static_cast<std::uint32_t>(source[i]));
    }
  }
  return *this;
}

// Unsigned like add, so taking away what was just added restores the target even after a wrap.
// Nothing stops at zero: 3 less 5 leaves -2.
NutrientVector& NutrientVector::subtract(const NutrientVector& source) {
  for (int i = 0; i < kNutrientCount; ++i) {
    if (source[i] > 0) {
      (*this)[i] =
          static_cast<std::int32_t>(static_cast<std::uint32_t>((*this)[i]) - static_cast<std::uint32_t>(source[i]));
    }
  }
  return *this;
}

NutrientVector NutrientVector::dividedBy(std::uint16_t n) const {
  NutrientVector r;
  for (int i = 0; i < kNutrientCount; ++i) r[i] = (*this)[i] / static_cast<std::int32_t>(n);
  return r;
}

std::string wholeNumberText(std::int32_t value) {
  if (value < 0) return std::string(str(89000));  // "NA "
  return std::to_string(value);
}

}  // namespace px
