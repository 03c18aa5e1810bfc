#pragma once
// The requirement model: a person profile (age, ideal weight, activity level, sex or
// condition) gives the daily requirement vector: the caloric need, protein, a
// carbohydrate minimum, fat and cholesterol maxima, a fibre target, vitamins and
// minerals from the recommended dietary allowance table, and fixed values for copper,
// sodium, potassium and alcohol; and the profile as section "Caloric Need" keeps it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "domain/base/weight_units.h"
#include "domain/files/setting.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

class AnalysisState;
class DialogLauncher;
class SettingsStore;

// Sex or condition of a profile.
enum Condition : std::uint16_t {
  kConditionMale = 0,
  kConditionFemale = 1,
  kConditionPregnant = 2,
  kConditionLactatingFirst = 3,   // 1st 6 months
  kConditionLactatingSecond = 4,  // 2nd 6 months
};
inline constexpr int kConditionCount = 5;

// Dialog 103, which edits the profile, and section "Caloric Need" of the settings,
// where the profile is kept: its settings, with the values the dialog opens with
// and the ranges it keeps them in. "Ideal Weight" is written with "Weight"; the
// stored profile is read from it.
namespace caloric_need {
inline constexpr int kDialog = 103;
inline constexpr std::string_view kSection = "Caloric Need";
inline constexpr WholeSetting kAge{{kSection, "Age"}, 40, 20, 65};
inline constexpr WholeSetting kWeight{{kSection, "Weight"}, 180, 100, 300};
inline constexpr WholeSetting kIdealWeight{{kSection, "Ideal Weight"}, 180, 100, 300};
inline constexpr WholeSetting kActivity{{kSection, "Activity"}, 5, 1, 10};
inline constexpr WholeSetting kSex{{kSection, "Sex"}, kConditionMale, kConditionMale, kConditionCount - 1};
inline constexpr std::uint16_t kAgeMin = kAge.low, kAgeMax = kAge.high;
inline constexpr std::uint16_t kWeightMin = kWeight.low, kWeightMax = kWeight.high;
inline constexpr std::uint16_t kActivityMin = kActivity.low, kActivityMax = kActivity.high;
// The weight as it was typed with its unit ("80 kg"), beside "Weight", which
// keeps whole pounds; it counts only while it gives the pounds stored.
inline constexpr TextSetting kWeightAsTyped{{kSection, "Weight as typed"}, ""};
// Every setting of the profile.
inline constexpr SettingKey kProfileKeys[] = {kAge, kWeight, kIdealWeight, kActivity, kSex};
}  // namespace caloric_need

struct PersonProfile {
  std::uint16_t age = 0;          // years
  std::uint16_t idealWeight = 0;  // pounds
  std::uint16_t activity = 0;     // 1 sedentary .. 10 strenuous
  std::uint16_t condition = 0;    // Condition
  bool operator==(const PersonProfile&) const = default;
};

// The allowances of one RDA row, for vector elements 10 (Vit A) to 23 (Zinc), in the
// long units of the catalogue (thiamin, riboflavin and vitamin B6 in micrograms).
inline constexpr int kRdaFirstElement = 10;
inline constexpr int kRdaElementCount = 14;
using RdaRow = std::array<std::int16_t, kRdaElementCount>;
inline constexpr int kRdaRowCount = 13;
extern const std::array<RdaRow, kRdaRowCount> RdaTable;

// Age band 0..4: under 15, 15-18, 19-24, 25-50, 51 and over.
int RdaAgeBand(std::uint16_t age);
// The row for an age and condition: the band for a male, 5 + band for a female,
// 10, 11 and 12 for the pregnant and lactating conditions whatever the age. A
// condition beyond the last counts as the last.
int RdaRowIndex(std::uint16_t age, std::uint16_t condition);

// The caloric need E: ((activity − 1) × 8 × 1/9 + 12) × weight − 10 × (age − 25) in
// extended precision, truncated to 16 bits, plus 300 for a pregnancy. 1/9 is taken
// as a double, slightly below 1/9, so 180 lb, level 5, age 40 give 2649.
std::uint16_t CaloricNeed(const PersonProfile& profile);
// Protein in grams: 0.8 g per kilogram of ideal weight (truncated) for a man or
// woman, 60 when pregnant, 65 and 62 when lactating.
std::uint16_t ProteinRequirement(const PersonProfile& profile);

// The requirement vector of a profile. No side effects, no failure.
NutrientVector ComputeRequirements(std::uint16_t age, std::uint16_t idealWeight, std::uint16_t activity,
                                   std::uint16_t condition);
inline NutrientVector ComputeRequirements(const PersonProfile& p) {
  return ComputeRequirements(p.age, p.idealWeight, p.activity, p.condition);
}

// Requirement `nutrient` as the windows, the diary and the report show it. Alcohol has
// none: its element is 1 only so that its percentage stays defined, and it shows 0.
std::int32_t shownRequirement(const NutrientVector& requirements, int nutrient);

// The profile stored in section "Caloric Need" ("Age", "Ideal Weight", "Activity"
// and "Sex", each read as it stands with default 0), or nothing while "Age" or
// "Ideal Weight" reads 0 (no profile confirmed yet).
std::optional<PersonProfile> StoredProfile(const SettingsStore& settings);

// The requirement vector of the stored profile. While there is none, dialog 103 is
// run through `launcher` and the settings read again, so the user cannot get past it
// without confirming once. Should a confirmed dialog still leave no profile behind
// (its settings could not be written), the values the dialog opens with are used
// instead of asking for ever.
NutrientVector LoadRequirements(SettingsStore& settings, DialogLauncher& launcher);

// The profile dialog 103 opens with: the stored values clamped to its ranges, the
// dialog defaults (40, 180 lb, level 5, male) where none is stored.
PersonProfile CaloricNeedDialogProfile(const SettingsStore& settings);

}  // namespace px
