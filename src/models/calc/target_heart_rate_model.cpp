/*
 * Keeps an age and a pulse within fixed bounds and derives from them the maximum rate, the target
 * ranges, the exercise rate and a colored gauge. Spin presses and typed numbers both end in
 * stepAge() or stepPulse(), which update the number, recompute the gauge and name the controls to
 * redraw. The range and rate texts are worked out on request, so they need no state of their own.
 * Settings are written in confirm() alone.
 */
#include "models/calc/target_heart_rate_model.h"

#include <algorithm>
#include <iterator>

#include "domain/calc/calc_strings.h"
#include "domain/base/truncated_product.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/files/settings_store.h"
#include "models/profile_facts.h"
#include "resources/string_table.h"

namespace px {

namespace {

std::string rangeText(HeartRateRange range) {
  return formatText(str(calc_sid::kRangePattern), {wholeNumberText(range.low), wholeNumberText(range.high)});
}

}  // namespace

TargetHeartRateModel::TargetHeartRateModel(SettingsStore& settings) : settings_(settings) {
  // An age not stored here yet: the profile's.
  const int ageDefault = storedProfileFacts(settings_).age.value_or(kAgeSetting.fallback);
  age_ = static_cast<std::uint16_t>(readClamped(settings_, kAgeSetting, ageDefault));
  // The maximum rate needs the age, and the gauge needs both that rate and the pulse, so
  // setGauge() comes last.
  maxRate_ = MaxHeartRate(age_);
  pulse_ = static_cast<std::uint16_t>(readClamped(settings_, kPulseSetting));
  setGauge();
}

std::string TargetHeartRateModel::controlText(int control) const {
  switch (control) {
    case kAgeText:
      return wholeNumberText(age_);
    case kPerMinuteText:
      return rangeText(TargetRangePerMinute(maxRate_));
    case kPer10SecondsText:
      return rangeText(TargetRangePer10Seconds(maxRate_));
    case kPulseText:
      return wholeNumberText(pulse_);
    case kEhrText:
      return wholeNumberText(ExerciseHeartRate(pulse_));
    default:
      return {};
  }
}

std::vector<SpinSetup> TargetHeartRateModel::spinSetups() const {
  std::vector<SpinSetup> spins;
  for (int control : {kAgeSpin, kPulseSpin}) {
    SpinSetup spin;
    spin.control = control;
    spin.delay = 80;
    spins.push_back(spin);
  }
  return spins;
}

void TargetHeartRateModel::setGauge() {
  // Must run after every change of pulse_ or maxRate_. The color is chosen from the percentage as
  // computed, not from what the gauge keeps.
  percent_ = HeartRatePercent(pulse_, maxRate_);
  gauge_.setFloodPercent(percent_);
  gauge_.floodColor = HeartRateGaugeColor(percent_);
}

RefreshedControls TargetHeartRateModel::stepAge(int delta) {
  // The sum is an int and is clamped before it is stored: at 65 a step up gives 66 and then 65
  // again, so the age text is left out of the refresh list.
  const int next = std::clamp<int>(age_ + delta, kAgeMin, kAgeMax);
  RefreshedControls refreshed;
  if (next != age_) {
    age_ = static_cast<std::uint16_t>(next);
    refreshed.push_back(kAgeText);
  }
  maxRate_ = MaxHeartRate(age_);
  setGauge();
  for (int control : {kPerMinuteText, kPer10SecondsText, kGauge}) refreshed.push_back(control);
  return refreshed;
}

RefreshedControls TargetHeartRateModel::stepPulse(int delta) {
  const int next = pulse_ + delta;
  // Unlike the age, a pulse out of bounds is refused rather than clamped: a step up from 34 gives
  // 35 and changes nothing.
  if (next < kPulseMin || next > kPulseMax) return {};
  pulse_ = static_cast<std::uint16_t>(next);
  setGauge();
  return {kPulseText, kEhrText, kGauge};
}

RefreshedControls TargetHeartRateModel::ageUp() { return stepAge(+1); }
RefreshedControls TargetHeartRateModel::ageDown() { return stepAge(-1); }
RefreshedControls TargetHeartRateModel::pulseUp() { return stepPulse(+1); }
RefreshedControls TargetHeartRateModel::pulseDown() { return stepPulse(-1); }

std::vector<SpinNumber> TargetHeartRateModel::spinNumbers() const {
  return {{kAgeSpin, kAgeText, age_, kAgeMin, kAgeMax}, {kPulseSpin, kPulseText, pulse_, kPulseMin, kPulseMax}};
}

RefreshedControls TargetHeartRateModel::typeNumber(int spin, int value) {
  // A typed number becomes a step from the present value: 50 typed at age 40 is a step of 10. The
  // age is checked here because stepAge() would turn 70 into 65 instead of ignoring it, while
  // stepPulse() does its own refusing.
  if (spin == kAgeSpin && value >= kAgeMin && value <= kAgeMax) return stepAge(value - age_);
  if (spin == kPulseSpin) return stepPulse(value - pulse_);
  return {};
}

FileStatus TargetHeartRateModel::confirm() {
  SettingsStore::Batch batch(settings_);
  // The age is written even if it came from the profile, so from then on this dialog has an age of
  // its own.
  batch.write(kAgeSetting, age_);
  batch.write(kPulseSetting, pulse_);
  return batch.commit();
}

// The profile's keys are included because the constructor takes its default age from there.
std::vector<SettingKey> TargetHeartRateModel::keysRead() { return withProfileKeys({kAgeSetting, kPulseSetting}); }

}  // namespace px
