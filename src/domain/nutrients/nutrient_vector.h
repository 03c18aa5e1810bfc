#pragma once
// NutrientVector: the 28 whole-number amounts (weight first) that carry a food
// entry's nutrients, meal and day totals, requirements and preferred ranges.

#include <array>
#include <cstdint>
#include <string>

namespace px {

inline constexpr int kNutrientCount = 28;

class NutrientVector {
 public:
  NutrientVector() = default;

  std::int32_t operator[](int i) const { return v_[static_cast<std::size_t>(i)]; }
  std::int32_t& operator[](int i) { return v_[static_cast<std::size_t>(i)]; }

  // Every element 0.
  void clear() { v_.fill(0); }
  // Every element to one 16-bit signed value, sign-extended.
  void setAll(std::int16_t value) { v_.fill(value); }
  // target[i] += source[i]; a negative source element counts as 0.
  NutrientVector& add(const NutrientVector& source);
  // target[i] -= source[i]; a negative source element counts as 0.
  NutrientVector& subtract(const NutrientVector& source);
  // result[i] = this[i] / n, truncating toward zero. n must not be 0.
  NutrientVector dividedBy(std::uint16_t n) const;

  bool operator==(const NutrientVector&) const = default;

  const std::array<std::int32_t, kNutrientCount>& values() const { return v_; }

 private:
  std::array<std::int32_t, kNutrientCount> v_{};
};

// Plain decimal digits with no grouping; a negative value reads "NA ".
std::string wholeNumberText(std::int32_t value);

}  // namespace px
