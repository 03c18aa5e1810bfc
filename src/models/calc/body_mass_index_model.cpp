/*
 * Turns a weight, a height, a sex and a cause of mortality into a body mass index with its
 * percentage, weight class and mortality ratio, and keeps a three-bar chart in step. The
 * constructor loads the inputs from the settings or the profile. Each accepted change of an input
 * then runs compute(), which derives the results again and adds their controls to the list of
 * texts to refresh; a refused change returns an empty list and leaves the state alone. Whole
 * pounds and inches are the working values, and the form typed with a unit is kept only while it
 * belongs to them.
 */
#include "models/calc/body_mass_index_model.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "domain/analysis/requirements.h"
#include "domain/calc/calc_strings.h"
#include "domain/calc/height_text.h"
#include "domain/base/truncated_product.h"
#include "domain/base/weight_units.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/files/settings_store.h"
#include "domain/files/unit_system_setting.h"
#include "models/calc/typed_measure_setting.h"
#include "models/profile_facts.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The three bars: label and colour index.
struct Bar {
  int labelText;
  int color;
};
// The order must match the values compute() sends to the chart: average, obese, then the user's
// own index.
constexpr Bar kBars[3] = {{calc_sid::kBmiAverageBar, 1}, {calc_sid::kBmiObeseBar, 8}, {calc_sid::kYou, 4}};

}  // namespace

// The order of steps matters: the typed forms are checked against weight_ and height_, so these
// come first, and compute() needs all four inputs.
BodyMassIndexModel::BodyMassIndexModel(SettingsStore& settings) : settings_(settings), units_(unitSystem(settings)) {
  // Weight and sex not stored here yet: the profile's.
  const ProfileFacts profile = storedProfileFacts(settings_);
  weight_ = static_cast<std::uint16_t>(
      readClamped(settings_, kWeightSetting, profile.weight.value_or(kWeightSetting.fallback)));
  // A height not stored here yet: the one typed in desirable weight.
  height_ = static_cast<std::uint16_t>(
      readClamped(settings_, kHeightSetting,
                  std::clamp<int>(profile.height.value_or(kHeightSetting.fallback), kHeightMin, kHeightMax)));
  // A profile that does not tell the sex counts as male.
  const int sexDefault = profile.female.value_or(false) ? kBmiFemale : kBmiMale;
  sex_ = readWhole(settings_, kSexSetting, sexDefault) != 0 ? kBmiMale : kBmiFemale;
  // A stored cause beyond the six has no meaning; it reads as the default.
  cause_ = readWhole(settings_, kMortalitySetting);
  if (cause_ > kMortalitySetting.high) cause_ = kMortalitySetting.fallback;
  // The forms typed count only while they still give the numbers stored.
  typedWeight_ = storedTypedMeasure(settings_, kWeightAsTyped, Quantity::kBodyWeight, weight_);
  typedHeight_ = storedTypedMeasure(settings_, kHeightAsTyped, Quantity::kHeight, height_);
  // A weight taken from the profile comes with the form it was typed in there.
  if (!isStored(settings_, kWeightSetting))
    typedWeight_ = storedTypedMeasure(settings_, caloric_need::kWeightAsTyped, Quantity::kBodyWeight, weight_);

  chart_.set(ChartProperty::kNumPoints, 3);
  labelChart();
  chart_.setDrawMode(DrawMode::kDraw);
  compute({});
}

// No call names its bar, so the order of the calls alone ties a label and a colour to a bar. The
// second axis title is left empty.
void BodyMassIndexModel::labelChart() {
  for (const Bar& bar : kBars) chart_.setText(ChartText::kLabelText, str(bar.labelText));
  for (const Bar& bar : kBars) chart_.set(ChartProperty::kColorData, bar.color);
  chart_.setAxes({std::string(str(calc_sid::kBmiAxis)), {}});
}

std::string BodyMassIndexModel::controlText(int control) const {
  switch (control) {
    case kWeightText:
      return std::to_string(weight_);
    case kKilogramText:
      // Typed in kilograms or centimetres, they show as typed.
      return kilogramsShown(weight_, typedWeight_, units_);
    case kHeightText:
      return FeetInchesText(height_);
    case kCentimetreText:
      // Under metric units the centimetres come first: as typed, or rounded.
      if (units_ == UnitSystem::kMetric)
        return shownMeasure(Quantity::kHeight, height_, Unit::kInch, units_, typedHeight_);
      // Under US units a height typed in centimetres still shows the amount typed.
      if (typedHeight_ && typedHeight_->unit == Unit::kCentimetre)
        return formatText(str(calc_sid::kCentimetrePattern), {decimalText(typedHeight_->amount)});
      // Otherwise the centimetres come from the inches, cut to a whole number: 66 inches are
      // 167.64 cm and show as 167.
      return formatText(str(calc_sid::kCentimetrePattern),
                        {std::to_string(TruncatedProduct(100.0, MetresFromInches(height_)))});
    case kIndexText:
      return BmiText(index_);
    case kPercentText:
      return wholeNumberText(percent_);
    case kRatioText:
      return wholeNumberText(ratio_);
    default:
      return {};
  }
}

std::vector<std::string> BodyMassIndexModel::causeItems() {
  std::vector<std::string> items;
  // The items keep the table's row order, because chooseCause() gets back only an index.
  for (const MortalityRow& row : MortalityTable) items.emplace_back(str(row.causeText));
  return items;
}

std::vector<SpinSetup> BodyMassIndexModel::spinSetups() const {
  std::vector<SpinSetup> spins;
  for (int control : {kWeightSpin, kHeightSpin}) {
    SpinSetup spin;
    spin.control = control;
    spin.delay = 50;
    spin.foreColor = kMagenta;
    spins.push_back(spin);
  }
  return spins;
}

RefreshedControls BodyMassIndexModel::weightUp() {
  typedWeight_.reset();
  // The bound is tested before the step, not after it: 398 goes to 403, and the next step up sets
  // 400.
  weight_ = weight_ < kWeightMax ? static_cast<std::uint16_t>(weight_ + kWeightStep) : kWeightMax;
  return compute({kWeightText, kKilogramText});
}

RefreshedControls BodyMassIndexModel::weightDown() {
  typedWeight_.reset();
  // The same test downwards: 51 goes to 46, and the next step down sets 50. Subtracting only above
  // 50 also keeps the unsigned value from wrapping.
  weight_ = weight_ > kWeightMin ? static_cast<std::uint16_t>(weight_ - kWeightStep) : kWeightMin;
  return compute({kWeightText, kKilogramText});
}

// Serves the spin and typeNumber() alike. The sum is checked as an int before it is narrowed, and
// the typed form is dropped only after the check, so a refused step keeps it. A delta of 0 is
// accepted: it drops the form and computes again.
RefreshedControls BodyMassIndexModel::stepHeight(int delta) {
  const int next = height_ + delta;
  if (next < kHeightMin || next > kHeightMax) return {};
  typedHeight_.reset();
  height_ = static_cast<std::uint16_t>(next);
  return compute({kHeightText, kCentimetreText});
}

RefreshedControls BodyMassIndexModel::heightUp() { return stepHeight(+1); }
RefreshedControls BodyMassIndexModel::heightDown() { return stepHeight(-1); }

std::vector<SpinNumber> BodyMassIndexModel::spinNumbers() const {
  return {{kWeightSpin, weightFieldText(), weight_, kWeightMin, kWeightMax, SpinNumber::Shape::kWhole,
           SpinNumber::Unit::kPounds, units_, units_ == UnitSystem::kMetric ? Unit::kKilogram : Unit::kNone},
          {kHeightSpin, heightFieldText(), height_, kHeightMin, kHeightMax, SpinNumber::Shape::kFeetInches,
           SpinNumber::Unit::kNone, units_, units_ == UnitSystem::kMetric ? Unit::kCentimetre : Unit::kNone}};
}

RefreshedControls BodyMassIndexModel::typeNumber(int spin, int value) {
  if (spin == kWeightSpin && value >= kWeightMin && value <= kWeightMax) {
    typedWeight_.reset();
    weight_ = static_cast<std::uint16_t>(value);
    return compute({kWeightText, kKilogramText});
  }
  // Passed on as a difference so that the range check stays in one place: 70 typed at 66 is a step
  // of +4.
  if (spin == kHeightSpin) return stepHeight(value - height_);
  return {};
}

// The caller gives `value` already converted to pounds or inches. Both fields are set here
// directly, because typeNumber() and stepHeight() would drop the typed form.
RefreshedControls BodyMassIndexModel::typeMeasure(int spin, int value, const Measure& typed) {
  if (spin == kWeightSpin && value >= kWeightMin && value <= kWeightMax) {
    weight_ = static_cast<std::uint16_t>(value);
    typedWeight_ = typed;
    return compute({kWeightText, kKilogramText});
  }
  if (spin == kHeightSpin && value >= kHeightMin && value <= kHeightMax) {
    height_ = static_cast<std::uint16_t>(value);
    typedHeight_ = typed;
    return compute({kHeightText, kCentimetreText});
  }
  return {};
}

RefreshedControls BodyMassIndexModel::chooseMale() {
  sex_ = kBmiMale;
  return compute({});
}

RefreshedControls BodyMassIndexModel::chooseFemale() {
  sex_ = kBmiFemale;
  return compute({});
}

RefreshedControls BodyMassIndexModel::chooseCause(int cause) {
  // Keeps cause_ a valid row for MortalityRatio().
  if (cause < 0 || cause >= kBmiCauseCount) return {};
  cause_ = cause;
  return compute({});
}

void BodyMassIndexModel::print() {
  chart_.set(ChartProperty::kPrintStyle, 1);
  chart_.setDrawMode(DrawMode::kPrint);
}

// Takes the texts of the changed input and returns them with the results added. Each result feeds
// the next, from index to percentage to weight class to ratio, so the four lines cannot change
// places.
RefreshedControls BodyMassIndexModel::compute(RefreshedControls refreshed) {
  index_ = BodyMassIndex(weight_, height_);
  percent_ = PercentOfAverageBmi(index_, sex_);
  weightClass_ = WeightClass(percent_);
  ratio_ = MortalityRatio(cause_, sex_, weightClass_);

  // The first two bars depend on the sex alone; a new weight or height moves only the third.
  const BmiNorm& norm = BmiNormOf(sex_);
  chart_.set(ChartProperty::kDataReset, 1);
  // The chart's data reset also drops its labels and colours: give them again.
  labelChart();
  for (float value : {norm.average, norm.obese, index_}) chart_.set(ChartProperty::kGraphData, value);
  chart_.setDrawMode(DrawMode::kDraw);

  for (int control : {kIndexText, kPercentText, kRatioText, kChart}) refreshed.push_back(control);
  return refreshed;
}

FileStatus BodyMassIndexModel::confirm() {
  SettingsStore::Batch batch(settings_);
  batch.write(kWeightSetting, weight_);
  batch.write(kHeightSetting, height_);
  batch.write(kMortalitySetting, cause_);
  batch.write(kSexSetting, sex_);
  // The typed forms go into the same batch as the numbers, because the next opening accepts a form
  // only if it gives the number stored.
  writeTypedMeasure(batch, settings_, kWeightAsTyped, typedWeight_);
  writeTypedMeasure(batch, settings_, kHeightAsTyped, typedHeight_);
  return batch.commit();
}

// Must grow with every setting the constructor reads. The caloric need form is listed because it
// stands in while no weight is stored here.
std::vector<SettingKey> BodyMassIndexModel::keysRead() {
  return withProfileKeys({kWeightSetting, kHeightSetting, kSexSetting, kMortalitySetting, kWeightAsTyped,
                          kHeightAsTyped, caloric_need::kWeightAsTyped, kUnitsSetting});
}

}  // namespace px
