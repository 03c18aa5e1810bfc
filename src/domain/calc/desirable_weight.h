#pragma once
// The desirable weight calculator: the recommended weight range for a height
// without shoes, a sex and an age group, in pounds and kilograms.

#include <cstdint>
#include <optional>
#include <string>

#include "domain/base/measure_units.h"

namespace px {

class SettingsStore;

struct WeightRange {
  std::uint16_t low = 0;   // pounds
  std::uint16_t high = 0;  // pounds
};

inline constexpr std::uint16_t kDesirableHeightMin = 57;  // inches
inline constexpr std::uint16_t kDesirableHeightMax = 80;
// The sex that gives the female range; every other value gives the male one.
inline constexpr std::uint16_t kDesirableFemale = 1;

// The base weight c at a height: the low end of the range before the sex is applied.
// `young` is the age group "19 - 34"; otherwise "over 34".
std::uint16_t NormalWeightBase(std::uint16_t height, bool young);
// The low and high weight in pounds. `sex` 1 is female, every other value male.
WeightRange NormalWeightRange(std::uint16_t height, bool young, std::uint16_t sex);

// Text 160: 68 inches read "5'8\"   or   172 cm."; under metric units the
// centimetres come first ("172 cm   or   5'8\"."). A height typed in centimetres
// (`typed`) shows them as typed ("173 cm" for its 68 inches).
std::string DesirableHeightText(std::uint16_t height, UnitSystem units = UnitSystem::kUs,
                                const std::optional<Measure>& typed = std::nullopt);
// Text 167: "148 - 180 lbs.    or    67 - 81 kg."; under metric units the
// kilograms come first ("67 - 81 kg.    or    148 - 180 lbs.").
std::string WeightRangeText(WeightRange range, UnitSystem units = UnitSystem::kUs);

}  // namespace px
