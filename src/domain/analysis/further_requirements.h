#pragma once
// The daily requirements of the further nutrients (28..45) for a person profile,
// where a dietary reference intake exists: the Dietary Reference Intakes of the
// Food and Nutrition Board of the Institute of Medicine (National Academies), the
// recommended dietary allowance where one is set, else the adequate intake, by sex,
// pregnancy and lactation and, where the intakes differ, by age (14 to 18, 19 to
// 70, over 70). The manual names the reports. The further nutrients without one
// (sugars, folic acid, food folate, retinol and the carotenoids) have none.
//
// Beside them, one way to ask for the requirement of any nutrient 1..45: the 28
// take theirs from the requirement vector.

#include <cstdint>
#include <optional>

#include "domain/analysis/requirements.h"
#include "domain/nutrients/exact_nutrients.h"

namespace px {

// The requirement of further nutrient `nutrient` for the profile; none when the
// nutrient has no reference intake.
std::optional<ExactAmount> furtherRequirement(const PersonProfile& profile, int nutrient);

// The requirement of nutrient 1..45: element `nutrient` of `requirements` for the
// 28 (none when it is 0), furtherRequirement for the others.
std::optional<ExactAmount> requirementOf(const NutrientVector& requirements, const PersonProfile& profile,
                                         int nutrient);

// total × 100 / requirement, truncated toward zero, as the day analysis computes
// it for the 28; 0 for a requirement of 0.
std::int64_t percentOfAmount(ExactAmount total, ExactAmount requirement);

}  // namespace px
