#pragma once
// The figures derived from a totals vector: how the calories split between fat,
// protein and carbohydrate, the calories from each, the percentage of each
// requirement reached, the class of a day total against its preferred range, and
// the fat warning of a single food.
//
// Every function here is pure. Integer results follow 32-bit signed arithmetic with
// truncating division (wrapping where a product leaves 32 bits); the calories from a
// macronutrient are taken from an extended-precision product, so 10 g of protein give
// 40 and 10 g of fat give 93.

#include <cstdint>

#include "domain/core/nutrient_vector.h"

namespace px {

// The class of a day total against its preferred range [from, to): below it, in it,
// above it by less than half the range's width, or further above.
enum class IntakeClass { Below, Preferred, Above, FarAbove };

// Share (0..100) of the calories of v that comes from fat. Only a vector with fat and
// neither protein nor carbohydrate reaches 100; any other vector with fat shows at
// most 99, also when its energy is 0.
std::uint16_t fatPercent(const NutrientVector& v);
// Share of the calories of v from protein: the calories not from fat, shared between
// protein and carbohydrate in the ratio of their grams.
std::uint16_t proteinPercent(const NutrientVector& v);
// 100 − protein percent − fat percent, or 0 when v has no carbohydrate.
std::uint16_t carbohydratePercent(const NutrientVector& v);

// Whole Calories from the grams of each macronutrient (9.3, 4.1 and 4.1 per gram).
std::int32_t caloriesFromFat(const NutrientVector& v);
std::int32_t caloriesFromCarbohydrate(const NutrientVector& v);
std::int32_t caloriesFromProtein(const NutrientVector& v);

// dayTotals[i] × 100 / requirements[i] for nutrient i (1..27), truncating; 0 when the
// requirement is 0. Not capped.
std::int32_t percentOfRequirement(const NutrientVector& dayTotals, const NutrientVector& requirements,
                                  int nutrient);

// The class of dayTotals[i] against [from[i], to[i]); FarAbove from
// to + (to − from) / 2 on.
IntakeClass intakeClass(const NutrientVector& dayTotals, const NutrientVector& preferredFrom,
                        const NutrientVector& preferredTo, int nutrient);

// Whether the food described by v is warned about: its fat percent is at least the level.
bool fatWarning(const NutrientVector& v, std::uint16_t level);

}  // namespace px
