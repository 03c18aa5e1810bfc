#pragma once
// MeasuredNutrients: which of a food's 46 nutrients (the catalogue's 28 and the
// further 18) have a measured value. A nutrient that is not measured has no data:
// the food shows "no data" for it, and a total leaves its grams out of the share of
// the food it covers. The value such a food stores for it (a 0) is never shown.
//
// One bit per nutrient, bit i for nutrient i; the built-in table and the food
// library store exactly these bits.

#include <cstdint>

#include "domain/nutrients/nutrient_catalog.h"

namespace px {

class MeasuredNutrients {
 public:
  // Nothing measured.
  constexpr MeasuredNutrients() = default;
  static constexpr MeasuredNutrients fromBits(std::uint64_t bits) { return MeasuredNutrients(bits & kAllBits); }
  // Every one of the 46.
  static constexpr MeasuredNutrients all() { return MeasuredNutrients(kAllBits); }
  // The catalogue's 28 (weight included), none of the further ones: a food given by
  // its 28 numbers alone, as a hand-written personal food line.
  static constexpr MeasuredNutrients catalogue() { return MeasuredNutrients((std::uint64_t{1} << kNutrientCount) - 1); }

  constexpr bool has(int nutrient) const { return (bits_ >> nutrient) & 1u; }
  constexpr void set(int nutrient, bool measured) {
    const std::uint64_t bit = std::uint64_t{1} << nutrient;
    bits_ = measured ? bits_ | bit : bits_ & ~bit;
  }
  constexpr std::uint64_t bits() const { return bits_; }

  constexpr bool operator==(const MeasuredNutrients&) const = default;

 private:
  static constexpr std::uint64_t kAllBits = (std::uint64_t{1} << kAllNutrientCount) - 1;
  explicit constexpr MeasuredNutrients(std::uint64_t bits) : bits_(bits) {}
  std::uint64_t bits_ = 0;
};

}  // namespace px
