/*
 * Keeps an age, a weight, an activity level and a condition, and shows the nutrient requirements
 * computed from them. Spins and typed numbers all go through step(), which checks the range,
 * stores the value, recomputes and lists the texts to refresh; selectCondition() does the same
 * work for the condition. resultRows() ties each result control to its element, and both
 * controlText() and the refresh lists rely on it. The settings are written only in confirm(),
 * which then announces the change through the analysis state.
 */
#include "models/calc/caloric_need_model.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "domain/analysis/requirements.h"
#include "domain/base/truncated_product.h"
#include "domain/analysis/analysis_state.h"
#include "domain/analysis/analysis_strings.h"
#include "domain/base/messenger.h"
#include "domain/files/unit_system_setting.h"
#include "models/calc/typed_measure_setting.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kResultCount = 26;       // elements 1..26
// Weight and activity refresh only these rows, while age and condition refresh all 26. They must
// therefore stay first in resultRows().
constexpr int kEnergyResultCount = 7;  // elements 1..7 follow the caloric need

}  // namespace

const std::array<CaloricNeedModel::ResultRow, 27>& CaloricNeedModel::resultRows() {
  // Built once, on the first call, so the returned reference stays valid for the whole run.
  static const std::array<ResultRow, 27> rows = [] {
    std::array<ResultRow, 27> r{};
    const int firstControls[] = {kEnergyText, kProteinText, kCarbohydrateText, kTotalFatText};
    for (int k = 0; k < 27; ++k) {
      const int element = k + 1;
      // The first four controls are named one by one, the next 22 are numbered in sequence, and
      // alcohol closes the table. So k = 4 gives kFirstOtherResultText with element 5, k = 25
      // gives kFirstOtherResultText + 21 with element 26, and k = 26 gives kAlcoholText with
      // element 27.
      const int control =
          k < 4 ? firstControls[k] : (k < kResultCount ? kFirstOtherResultText + (k - 4) : kAlcoholText);
      r[static_cast<std::size_t>(k)] = {control, element, analysis_sid::kResultLabelFirst + k};
    }
    return r;
  }();
  return rows;
}

std::vector<std::string> CaloricNeedModel::conditionItems() {
  std::vector<std::string> items;
  // The condition strings must have consecutive ids in the order of the condition numbers, because
  // selectCondition() stores the index as it comes.
  for (int c = 0; c < kConditionCount; ++c) items.emplace_back(str(analysis_sid::kConditionFirst + c));
  return items;
}

CaloricNeedModel::CaloricNeedModel(SettingsStore& settings, AnalysisState& state)
    : settings_(settings), state_(state), profile_(CaloricNeedDialogProfile(settings)), units_(unitSystem(settings)) {
  // The weight as typed counts only while it still gives the pounds stored.
  typedWeight_ =
      storedTypedMeasure(settings, caloric_need::kWeightAsTyped, Quantity::kBodyWeight, profile_.idealWeight);
  // Fills the requirements before controlText() can be asked for them.
  recompute();
}

void CaloricNeedModel::recompute() { requirements_ = ComputeRequirements(profile_); }

std::string CaloricNeedModel::controlText(int control) const {
  switch (control) {
    case kAgeText:
      return wholeNumberText(profile_.age);
    case kPoundsText:
      return wholeNumberText(profile_.idealWeight);
    case kKilogramsText:
      // A weight typed in kilograms shows them as typed (80, not the 79 of 176 lb).
      return kilogramsShown(profile_.idealWeight, typedWeight_, units_);
    case kActivityText:
      return wholeNumberText(profile_.activity);
    // Alcohol goes through shownRequirement() instead of the plain lookup, so the loop below
    // passes its row over.
    case kAlcoholText:
      return wholeNumberText(shownRequirement(requirements_, kAlcohol));
    default:
      break;
  }
  for (const ResultRow& row : resultRows()) {
    if (row.control == control && row.control != kAlcoholText) return wholeNumberText(requirements_[row.element]);
  }
  return {};
}

std::vector<SpinSetup> CaloricNeedModel::spinSetups() const {
  SpinSetup weight;
  weight.control = kWeightSpin;
  weight.delay = kWeightSpinDelay;
  return {weight};
}

RefreshedControls CaloricNeedModel::typeMeasure(int spin, int value, const Measure& typed) {
  if (spin != kWeightSpin) return typeNumber(spin, value);
  // Checked first, so that a refused number cannot leave its typed form beside the old weight.
  if (value < kWeightMin || value > kWeightMax) return {};
  RefreshedControls refreshed = typeNumber(spin, value);
  // Set after typeNumber(), because step() drops the typed form whenever it accepts a weight.
  typedWeight_ = typed;
  if (refreshed.empty()) refreshed = {kPoundsText, kKilogramsText};
  return refreshed;
}

// `value` must be a field of profile_ itself, not a copy: recompute() reads profile_, and the
// weight is recognised by its address. A delta of 0 within the range still recomputes and returns
// the full list.
RefreshedControls CaloricNeedModel::step(std::uint16_t& value, int delta, std::uint16_t low, std::uint16_t high,
                                         int text, bool allResults) {
  // The sum is an int, so 0 minus 1 is -1 and is refused instead of wrapping to 65535.
  const int next = value + delta;
  if (next < low || next > high) return {};
  // A weight changed otherwise than typed with its unit no longer has that form.
  if (&value == &profile_.idealWeight) typedWeight_.reset();
  value = static_cast<std::uint16_t>(next);
  recompute();
  RefreshedControls refreshed{text};
  // The weight is shown in two texts, and both change with it.
  if (text == kPoundsText) refreshed.push_back(kKilogramsText);
  const int count = allResults ? kResultCount : kEnergyResultCount;
  for (int k = 0; k < count; ++k) refreshed.push_back(resultRows()[static_cast<std::size_t>(k)].control);
  return refreshed;
}

RefreshedControls CaloricNeedModel::ageUp() { return step(profile_.age, +1, kAgeMin, kAgeMax, kAgeText, true); }
RefreshedControls CaloricNeedModel::ageDown() { return step(profile_.age, -1, kAgeMin, kAgeMax, kAgeText, true); }
RefreshedControls CaloricNeedModel::weightUp() {
  return step(profile_.idealWeight, +1, kWeightMin, kWeightMax, kPoundsText, false);
}
RefreshedControls CaloricNeedModel::weightDown() {
  return step(profile_.idealWeight, -1, kWeightMin, kWeightMax, kPoundsText, false);
}
RefreshedControls CaloricNeedModel::activityUp() {
  return step(profile_.activity, +1, kActivityMin, kActivityMax, kActivityText, false);
}
RefreshedControls CaloricNeedModel::activityDown() {
  return step(profile_.activity, -1, kActivityMin, kActivityMax, kActivityText, false);
}

std::vector<SpinNumber> CaloricNeedModel::spinNumbers() const {
  return {{kAgeSpin, kAgeText, profile_.age, kAgeMin, kAgeMax},
          {kWeightSpin, weightFieldText(), profile_.idealWeight, kWeightMin, kWeightMax, SpinNumber::Shape::kWhole,
           SpinNumber::Unit::kPounds, units_, units_ == UnitSystem::kMetric ? Unit::kKilogram : Unit::kNone},
          {kActivitySpin, kActivityText, profile_.activity, kActivityMin, kActivityMax}};
}

RefreshedControls CaloricNeedModel::typeNumber(int spin, int value) {
  switch (spin) {
    case kAgeSpin:
      // A typed number becomes the difference from the present one, so that step() applies the
      // same limits as for the spin: 30 typed at 42 is a step of -12.
      return step(profile_.age, value - profile_.age, kAgeMin, kAgeMax, kAgeText, true);
    case kWeightSpin:
      return step(profile_.idealWeight, value - profile_.idealWeight, kWeightMin, kWeightMax, kPoundsText, false);
    case kActivitySpin:
      return step(profile_.activity, value - profile_.activity, kActivityMin, kActivityMax, kActivityText, false);
    default:
      return {};
  }
}

RefreshedControls CaloricNeedModel::selectCondition(int index) {
  // Checked before the cast, which would turn a negative index into a large condition number.
  if (index < 0 || index >= kConditionCount) return {};
  profile_.condition = static_cast<std::uint16_t>(index);
  recompute();
  RefreshedControls refreshed;
  for (int k = 0; k < kResultCount; ++k) refreshed.push_back(resultRows()[static_cast<std::size_t>(k)].control);
  return refreshed;
}

FileStatus CaloricNeedModel::confirm() {
  SettingsStore::Batch batch(settings_);
  batch.write(caloric_need::kAge, profile_.age);
  batch.write(caloric_need::kWeight, profile_.idealWeight);
  // The dialog has one weight and stores it under both keys, so the two agree after a successful
  // OK.
  batch.write(caloric_need::kIdealWeight, profile_.idealWeight);
  batch.write(caloric_need::kActivity, profile_.activity);
  // This setting holds the index of the chosen condition, the one selectCondition() took.
  batch.write(caloric_need::kSex, profile_.condition);
  writeTypedMeasure(batch, settings_, caloric_need::kWeightAsTyped, typedWeight_);
  // The first profile tells the units the user works in.
  if (!storedUnitSystem(settings_))
    batch.write(
        kUnitsSetting,
        unitSystemText(typedWeight_ && typedWeight_->unit == Unit::kKilogram ? UnitSystem::kMetric : UnitSystem::kUs));
  const FileStatus status = batch.commit();
  // Raised after the commit, so that whoever recomputes from the settings reads the new profile.
  // It is raised whatever the status, which goes back to the caller.
  state_.raiseRequirementsChanged();
  return status;
}

// The units are listed because they are read at opening and looked up again in confirm().
std::vector<SettingKey> CaloricNeedModel::keysRead() {
  return {caloric_need::kAge,      caloric_need::kWeight, caloric_need::kWeightAsTyped,
          caloric_need::kActivity, caloric_need::kSex,    kUnitsSetting};
}

}  // namespace px
