#include "domain/analysis/further_requirements.h"

#include <array>

#include "domain/nutrients/nutrient_catalog.h"

namespace px {

namespace {

// One reference intake in thousandths of the nutrient's unit, by the profile's
// group: male, female, pregnant, lactating.
struct Intake {
  int nutrient;
  std::array<std::int64_t, 4> adult;       // 19 years and over
  std::array<std::int64_t, 4> adolescent;  // 14 to 18 years
};

// Total water (from drinks and food) in grams, manganese, pantothenic acid and
// choline in mg, the others in mcg.
constexpr Intake kIntakes[] = {
    {kWater, {3700000, 2700000, 3000000, 3800000}, {3300000, 2300000, 3000000, 3800000}},  // AI, 2004
    {kManganese, {2300, 1800, 2000, 2600}, {2200, 1600, 2000, 2600}},                      // AI, 2001
    {kSelenium, {55000, 55000, 60000, 70000}, {55000, 55000, 60000, 70000}},               // RDA, 2000
    {kPantothenicAcid, {5000, 5000, 6000, 7000}, {5000, 5000, 6000, 7000}},                // AI, 1998
    {kFolateDfe, {400000, 400000, 600000, 500000}, {400000, 400000, 600000, 500000}},      // RDA, 1998
    {kCholine, {550000, 425000, 450000, 550000}, {550000, 400000, 450000, 550000}},        // AI, 1998
    {kVitaminARae, {900000, 700000, 770000, 1300000}, {900000, 700000, 750000, 1200000}},  // RDA, 2001
    {kVitaminD, {15000, 15000, 15000, 15000}, {15000, 15000, 15000, 15000}},               // RDA, 2011
    {kVitaminK, {120000, 90000, 90000, 90000}, {75000, 75000, 75000, 75000}},              // AI, 2001
};
// Vitamin D over 70 years: 20 mcg.
constexpr std::int64_t kVitaminDOver70 = 20000;

int groupOf(const PersonProfile& profile) {
  switch (profile.condition) {
    case kConditionMale:
      return 0;
    case kConditionFemale:
      return 1;
    case kConditionPregnant:
      return 2;
    default:
      return 3;  // lactating, and a condition beyond the last as the last
  }
}

}  // namespace

std::optional<ExactAmount> furtherRequirement(const PersonProfile& profile, int nutrient) {
  for (const Intake& in : kIntakes) {
    if (in.nutrient != nutrient) continue;
    const auto g = static_cast<std::size_t>(groupOf(profile));
    std::int64_t thousandths = profile.age < 19 ? in.adolescent[g] : in.adult[g];
    if (nutrient == kVitaminD && profile.age > 70) thousandths = kVitaminDOver70;
    return ExactAmount::fromSteps(thousandths * (ExactAmount::kScale / 1000));
  }
  return std::nullopt;
}

std::optional<ExactAmount> requirementOf(const NutrientVector& requirements, const PersonProfile& profile,
                                         int nutrient) {
  if (isFurtherNutrient(nutrient)) return furtherRequirement(profile, nutrient);
  if (nutrient <= 0 || nutrient >= kNutrientCount || requirements[nutrient] == 0) return std::nullopt;
  return ExactAmount::fromWhole(requirements[nutrient]);
}

std::int64_t percentOfAmount(ExactAmount total, ExactAmount requirement) {
  if (requirement.steps() == 0) return 0;
  __extension__ typedef __int128 Wide;
  return static_cast<std::int64_t>(static_cast<Wide>(total.steps()) * 100 / requirement.steps());
}

}  // namespace px
