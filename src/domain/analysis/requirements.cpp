#include "domain/analysis/requirements.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "domain/base/truncated_product.h"
#include "domain/analysis/analysis_state.h"
#include "domain/analysis/analysis_strings.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px {

static_assert(std::numeric_limits<long double>::digits >= 64, "the caloric need is computed in extended precision");

const std::array<RdaRow, kRdaRowCount> RdaTable = {{
    //  A     E   C   Thia  Ribo  Nia  B6    Fol  B12  Ca    P     Mg   Fe  Zn
    {1000, 10, 50, 1300, 1500, 17, 1700, 150, 2, 1200, 1200, 270, 12, 15},  // male, under 15
    {1000, 10, 60, 1500, 1800, 20, 2000, 200, 2, 1200, 1200, 400, 12, 15},  // male, 15-18
    {1000, 10, 60, 1500, 1700, 19, 2000, 200, 2, 1200, 1200, 350, 10, 15},  // male, 19-24
    {1000, 10, 60, 1500, 1700, 19, 2000, 200, 2, 800, 800, 350, 10, 15},    // male, 25-50
    {1000, 10, 60, 1200, 1400, 15, 2000, 200, 2, 800, 800, 350, 10, 15},    // male, 51+
    {800, 8, 50, 1100, 1300, 15, 1400, 150, 2, 1200, 1200, 280, 15, 12},    // female, under 15
    {800, 8, 60, 1100, 1300, 15, 1500, 180, 2, 1200, 1200, 300, 15, 12},    // female, 15-18
    {800, 8, 60, 1100, 1300, 15, 1600, 180, 2, 1200, 1200, 280, 15, 12},    // female, 19-24
    {800, 8, 60, 1100, 1300, 15, 1600, 180, 2, 800, 800, 280, 15, 12},      // female, 25-50
    {800, 8, 60, 1000, 1200, 13, 1600, 180, 2, 800, 800, 280, 10, 12},      // female, 51+
    {800, 10, 70, 1500, 1600, 17, 2200, 400, 2, 1200, 1200, 300, 30, 15},   // pregnant
    {1300, 12, 95, 1600, 1800, 20, 2100, 280, 3, 1200, 1200, 355, 15, 19},  // lactating, 1st 6 months
    {1200, 11, 90, 1600, 1700, 20, 2100, 260, 3, 1200, 1200, 340, 15, 16},  // lactating, 2nd 6 months
}};

namespace {

// First age of each band.
constexpr std::uint16_t kAgeBandStart[] = {0, 15, 19, 25, 51};
constexpr int kFemaleRowBase = 5;
// Rows of the conditions that do not depend on age, by condition 2..4.
constexpr int kConditionRow[] = {10, 11, 12};
// Protein in grams of the conditions 2..4.
constexpr std::uint16_t kConditionProtein[] = {60, 65, 62};
constexpr std::uint16_t kPregnancyCalories = 300;
constexpr double kProteinPerKilogram = 0.8;
// 1/9 as the nearest double, 0.1111111111111111049…, slightly below 1/9.
constexpr double kNinth = 1.0 / 9.0;

// Fixed elements of the requirement vector.
struct FixedRequirement {
  int element;
  std::int32_t value;
};
constexpr FixedRequirement kFixedRequirements[] = {
    {kWeight, 1}, {kCholesterol, 300}, {kFiber, 30}, {kCopper, 2}, {kSodium, 2400}, {kPotassium, 2500}, {kAlcohol, 1},
};

// Elements that are the caloric need divided by a number.
struct EnergyShare {
  int element;
  unsigned divisor;
};
constexpr EnergyShare kEnergyShares[] = {
    {kCarbohydrate, 8}, {kTotalFat, 30}, {kSaturatedFat, 90}, {kMonounsaturatedFat, 90}, {kPolyunsaturatedFat, 90},
};

std::uint16_t lastCondition(std::uint16_t condition) { return std::min<std::uint16_t>(condition, kConditionCount - 1); }

// A profile setting as the dialog opens with it: its default while not stored,
// kept in its range.
std::uint16_t dialogValue(const SettingsStore& settings, const WholeSetting& setting) {
  return static_cast<std::uint16_t>(readClamped(settings, setting));
}

// A profile setting as stored, 0 while not stored.
std::uint16_t storedValue(const SettingsStore& settings, const WholeSetting& setting) {
  return static_cast<std::uint16_t>(readWhole(settings, setting, 0));
}

}  // namespace

int RdaAgeBand(std::uint16_t age) {
  int band = 0;
  for (int b = 0; b < static_cast<int>(std::size(kAgeBandStart)); ++b)
    if (age >= kAgeBandStart[b]) band = b;
  return band;
}

int RdaRowIndex(std::uint16_t age, std::uint16_t condition) {
  condition = lastCondition(condition);
  if (condition == kConditionMale) return RdaAgeBand(age);
  if (condition == kConditionFemale) return kFemaleRowBase + RdaAgeBand(age);
  return kConditionRow[condition - kConditionPregnant];
}

std::uint16_t CaloricNeed(const PersonProfile& p) {
  const long double factor =
      static_cast<long double>((static_cast<int>(p.activity) - 1) * 8) * static_cast<long double>(kNinth) + 12.0L;
  const long double energy =
      factor * static_cast<long double>(p.idealWeight) - static_cast<long double>(10 * (static_cast<int>(p.age) - 25));
  // Truncated toward zero; the whole number keeps its low 16 bits.
  std::uint16_t need = static_cast<std::uint16_t>(static_cast<std::int64_t>(std::truncl(energy)));
  if (p.condition == kConditionPregnant) need = static_cast<std::uint16_t>(need + kPregnancyCalories);
  return need;
}

std::uint16_t ProteinRequirement(const PersonProfile& p) {
  const std::uint16_t condition = lastCondition(p.condition);
  if (condition >= kConditionPregnant) return kConditionProtein[condition - kConditionPregnant];
  return static_cast<std::uint16_t>(TruncatedProduct(KgFromLb(p.idealWeight), kProteinPerKilogram));
}

NutrientVector ComputeRequirements(std::uint16_t age, std::uint16_t idealWeight, std::uint16_t activity,
                                   std::uint16_t condition) {
  const PersonProfile p{age, idealWeight, activity, condition};
  NutrientVector r;
  for (const FixedRequirement& f : kFixedRequirements) r[f.element] = f.value;
  const std::uint16_t energy = CaloricNeed(p);
  r[kEnergy] = energy;
  r[kProtein] = ProteinRequirement(p);
  for (const EnergyShare& s : kEnergyShares) r[s.element] = static_cast<std::int32_t>(energy / s.divisor);
  const RdaRow& row = RdaTable[static_cast<std::size_t>(RdaRowIndex(age, condition))];
  for (int k = 0; k < kRdaElementCount; ++k) r[kRdaFirstElement + k] = row[static_cast<std::size_t>(k)];
  return r;
}

std::optional<PersonProfile> StoredProfile(const SettingsStore& settings) {
  namespace M = caloric_need;
  PersonProfile p;
  p.age = storedValue(settings, M::kAge);
  p.idealWeight = storedValue(settings, M::kIdealWeight);
  if (p.age == 0 || p.idealWeight == 0) return std::nullopt;
  p.activity = storedValue(settings, M::kActivity);
  p.condition = storedValue(settings, M::kSex);
  return p;
}

NutrientVector LoadRequirements(SettingsStore& settings, DialogLauncher& launcher) {
  std::optional<PersonProfile> profile = StoredProfile(settings);
  while (!profile) {
    // Once the program is ending nobody is asked again; the dialog's own defaults stand in.
    const bool confirmed = !launcher.programEnding() && launcher.runDialog(caloric_need::kDialog);
    profile = StoredProfile(settings);
    if (!profile && (confirmed || launcher.programEnding())) profile = CaloricNeedDialogProfile(settings);
  }
  return ComputeRequirements(*profile);
}

PersonProfile CaloricNeedDialogProfile(const SettingsStore& settings) {
  namespace M = caloric_need;
  PersonProfile p;
  p.age = dialogValue(settings, M::kAge);
  p.idealWeight = dialogValue(settings, M::kWeight);
  p.activity = dialogValue(settings, M::kActivity);
  p.condition = dialogValue(settings, M::kSex);
  return p;
}

std::int32_t shownRequirement(const NutrientVector& requirements, int nutrient) {
  return nutrient == kAlcohol ? 0 : requirements[nutrient];
}

}  // namespace px
