#pragma once
// KgFromLb: the kilogram figure every calculator shows beside a weight in pounds.

#include <cstdint>

namespace px {

// pounds × 453.592 × 0.001, rounded to single precision. The whole part (truncated)
// is the kilogram figure shown on screen: 180 lb give 81.6 and show 81.
float KgFromLb(std::uint16_t pounds);

}  // namespace px
