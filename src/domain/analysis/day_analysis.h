#pragma once
// The figures derived from a totals vector: how the calories split between fat,
// protein and carbohydrate, the calories from each, the percentage of each
// requirement reached, the class of a day total against its preferred range, and
// the fat warning of a single food.
//
// Every function here is pure and works on the exact totals (ExactNutrients), in
// arithmetic wide enough that no product overflows: percentages are whole numbers
// truncated toward zero, the calories from a macronutrient are exact (grams × 4.1
// or × 9.3 to the step of ExactAmount).

#include <cstdint>

#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

// The class of a day total against its preferred range [from, to): below it, in it,
// above it by less than half the range's width, or further above.
enum class IntakeClass { Below, Preferred, Above, FarAbove };

// Share (0..100) of the calories of v that comes from fat. Only a vector with fat and
// neither protein nor carbohydrate reaches 100; any other vector with fat shows at
// most 99, also when its energy is 0.
std::uint16_t fatPercent(const ExactNutrients& v);
// Share of the calories of v from protein: the calories not from fat, shared between
// protein and carbohydrate in the ratio of their grams.
std::uint16_t proteinPercent(const ExactNutrients& v);
// 100 − protein percent − fat percent, or 0 when v has no carbohydrate.
std::uint16_t carbohydratePercent(const ExactNutrients& v);

// Calories from the grams of each macronutrient (9.3, 4.1 and 4.1 per gram).
ExactAmount caloriesFromFat(const ExactNutrients& v);
ExactAmount caloriesFromCarbohydrate(const ExactNutrients& v);
ExactAmount caloriesFromProtein(const ExactNutrients& v);

// dayTotals[i] × 100 / requirements[i] for nutrient i (1..27), truncating toward
// zero; 0 when the requirement is 0. Not capped; never overflows.
std::int64_t percentOfRequirement(const ExactNutrients& dayTotals, const NutrientVector& requirements, int nutrient);

// The class of `amount` against [from, to), the bounds counting `scale` steps of the
// amount each (a day in exact steps; a sum of days against the bounds times the
// days): FarAbove from to + (to − from) / 2 on. A range of 0 to 0 (nothing wanted)
// holds a total of 0: nothing taken is what was preferred.
__extension__ typedef __int128 IntakeAmount;
IntakeClass intakeClassOf(IntakeAmount amount, IntakeAmount from, IntakeAmount to, IntakeAmount scale);

// The class of dayTotals[i] against [from[i], to[i]) (intakeClassOf).
IntakeClass intakeClass(const ExactNutrients& dayTotals, const NutrientVector& preferredFrom,
                        const NutrientVector& preferredTo, int nutrient);

// Whether the food described by v is warned about: its fat percent is at least the level.
bool fatWarning(const ExactNutrients& v, std::uint16_t level);

}  // namespace px
