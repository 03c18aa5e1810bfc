/*
 * Works out the Calories a body weight spends in some minutes of an activity, and how many repeats
 * lose a pound or a kilogram. Weight, duration and activity are the only inputs, and the Calories
 * are computed from them on request, so an event just changes an input and names the texts that
 * are out of date. Steps and typed numbers share the same range checks, and an empty list means
 * that nothing changed. The inputs are stored by confirm(), while a favourite can be stored at
 * once.
 */
#include "models/calc/caloric_expenditure_model.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "domain/base/weight_units.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/files/settings_store.h"
#include "domain/files/unit_system_setting.h"
#include "domain/analysis/requirements.h"
#include "models/calc/typed_measure_setting.h"
#include "models/profile_facts.h"
#include "resources/string_table.h"

namespace px {

namespace {

using namespace calexp_settings;

constexpr int kSpinDelay = 50;

}  // namespace

CaloricExpenditureModel::CaloricExpenditureModel(SettingsStore& settings)
    : settings_(settings), units_(unitSystem(settings)) {
  // A weight not stored here yet: the profile's.
  const int fallbackWeight = storedProfileFacts(settings).weight.value_or(kCurrentWeight.fallback);
  weight_ = static_cast<std::uint16_t>(readClamped(settings, kCurrentWeight, fallbackWeight));
  // The form must come from the same place as the pounds: this dialog's own once a weight is
  // stored here, otherwise the one that belongs to the profile's weight.
  typedWeight_ = storedTypedMeasure(
      settings, isStored(settings, kCurrentWeight) ? kCurrentWeightAsTyped : caloric_need::kWeightAsTyped,
      Quantity::kBodyWeight, weight_);
  duration_ = static_cast<std::uint16_t>(readClamped(settings, kDuration));
  const int activity = readWhole(settings, kActivity);
  // A stored row beyond the highest is lowered to that last row, not set to the default.
  activity_ = activity > kActivity.high ? kActivity.high : activity;
}

std::string CaloricExpenditureModel::controlText(int control) const {
  switch (control) {
    case kPoundsText:
      return wholeNumberText(weight_);
    case kKilogramsText:
      return kilogramsShown(weight_, typedWeight_, units_);
    case kDurationText:
      return wholeNumberText(duration_);
    case kCaloriesText:
      return wholeNumberText(static_cast<std::int32_t>(calories()));
    case kRepeatsText:
      // This choice of unit must agree with lossLineText(), or the number would stand beside the
      // wording for the other unit.
      return oneDecimalText(units_ == UnitSystem::kMetric ? KilogramRepeats(calories()) : PoundRepeats(calories())) +
             std::string(str(expenditure_sid::kTimes));
    default:
      return {};
  }
}

std::string CaloricExpenditureModel::lossLineText() const {
  return std::string(
      str(units_ == UnitSystem::kMetric ? expenditure_sid::kRepeatLine3Metric : expenditure_sid::kRepeatLine3));
}

std::vector<SpinSetup> CaloricExpenditureModel::spinSetups() const {
  std::vector<SpinSetup> spins(2);
  spins[0].control = kWeightSpin;
  spins[1].control = kDurationSpin;
  for (auto& spin : spins) spin.delay = kSpinDelay;
  return spins;
}

// Also takes typed numbers, as one large step: 150 typed at 180 arrives as -30. Beyond a bound
// nothing changes, not even the typed form; 300 plus 1 is refused.
RefreshedControls CaloricExpenditureModel::stepWeight(int delta) {
  const int next = weight_ + delta;
  if (next < kWeightMin || next > kWeightMax) return {};
  typedWeight_.reset();
  weight_ = static_cast<std::uint16_t>(next);
  return {kPoundsText, kKilogramsText, kCaloriesText, kRepeatsText};
}

RefreshedControls CaloricExpenditureModel::stepDuration(int delta) {
  const int next = duration_ + delta;
  if (next < kDurationMin || next > kDurationMax) return {};
  duration_ = static_cast<std::uint16_t>(next);
  // The weight texts do not depend on the duration, so they are not listed.
  return {kDurationText, kCaloriesText, kRepeatsText};
}

RefreshedControls CaloricExpenditureModel::weightUp() { return stepWeight(1); }
RefreshedControls CaloricExpenditureModel::weightDown() { return stepWeight(-1); }
RefreshedControls CaloricExpenditureModel::durationUp() { return stepDuration(1); }
RefreshedControls CaloricExpenditureModel::durationDown() { return stepDuration(-1); }

std::vector<SpinNumber> CaloricExpenditureModel::spinNumbers() const {
  return {{kWeightSpin, weightFieldText(), weight_, kWeightMin, kWeightMax, SpinNumber::Shape::kWhole,
           SpinNumber::Unit::kPounds, units_, units_ == UnitSystem::kMetric ? Unit::kKilogram : Unit::kNone},
          {kDurationSpin, kDurationText, duration_, kDurationMin, kDurationMax}};
}

RefreshedControls CaloricExpenditureModel::typeNumber(int spin, int value) {
  if (spin == kWeightSpin) return stepWeight(value - weight_);
  if (spin == kDurationSpin) return stepDuration(value - duration_);
  return {};
}

RefreshedControls CaloricExpenditureModel::typeMeasure(int spin, int value, const Measure& typed) {
  // Only the weight keeps a unit; for another spin the number alone is passed on.
  if (spin != kWeightSpin) return typeNumber(spin, value);
  if (value < kWeightMin || value > kWeightMax) return {};
  // Set directly rather than through stepWeight(), which would drop the typed form; that is why
  // the range is checked here again.
  weight_ = static_cast<std::uint16_t>(value);
  typedWeight_ = typed;
  return {kPoundsText, kKilogramsText, kCaloriesText, kRepeatsText};
}

RefreshedControls CaloricExpenditureModel::selectActivity(int index) {
  // Keeps activity_ a valid row for calories(). The empty list also tells doubleClickActivity()
  // that the row was refused.
  if (!isActivity(index)) return {};
  activity_ = index;
  return {kCaloriesText, kRepeatsText};
}

FileStatus CaloricExpenditureModel::doubleClickActivity(int index) {
  // A refused row is no write failure, so it reports success and the stored favourite stays as it
  // was.
  if (selectActivity(index).empty()) return FileStatus::success();
  return setFavoriteActivity();
}

FileStatus CaloricExpenditureModel::setFavoriteActivity() { return settings_.write(kFavorite, activity_); }

// The weight, its typed form, the duration and the activity go out in one batch, so the form is
// stored beside the pounds it belongs to.
FileStatus CaloricExpenditureModel::confirm(const std::function<void()>& raiseRequirementsChanged) {
  SettingsStore::Batch batch(settings_);
  batch.write(kCurrentWeight, weight_);
  writeTypedMeasure(batch, settings_, kCurrentWeightAsTyped, typedWeight_);
  batch.write(kDuration, duration_);
  batch.write(kActivity, activity_);
  // The first OK (the first start's last step) makes the selected activity the
  // favourite, so that the status bar can tell the day in minutes of it.
  if (FavoriteActivity(settings_) < 0) batch.write(kFavorite, activity_);
  const FileStatus status = batch.commit();
  // Called after the commit, so that a listener reading the settings finds the new values, and
  // called whatever the status. The test is needed because calling an empty std::function throws.
  if (raiseRequirementsChanged) raiseRequirementsChanged();
  return status;
}

// The favourite is listed because confirm() looks it up before deciding whether to write one.
std::vector<SettingKey> CaloricExpenditureModel::keysRead() {
  return withProfileKeys({kCurrentWeight, kCurrentWeightAsTyped, caloric_need::kWeightAsTyped, kDuration, kActivity,
                          kFavorite, kUnitsSetting});
}

}  // namespace px
