/*
 * Holds a height in whole inches, an age group and a sex, and derives the normal weight range from
 * them. Each event changes one of these and ends in the same recomputation, so base weight and
 * range always match the inputs. The height may also carry the form it was typed in, which is
 * dropped once the inches change by stepping. Events return the controls to refresh, and the
 * settings are written only on confirming.
 */
#include "models/calc/desirable_weight_model.h"

#include <algorithm>
#include <utility>

#include "domain/calc/calc_strings.h"
#include "domain/calc/height_text.h"
#include "domain/base/truncated_product.h"
#include "domain/base/weight_units.h"
#include "domain/files/settings_store.h"
#include "domain/files/unit_system_setting.h"
#include "models/calc/body_mass_index_model.h"
#include "models/calc/typed_measure_setting.h"
#include "models/profile_facts.h"
#include "resources/string_table.h"

namespace px {

namespace {}  // namespace

DesirableWeightModel::DesirableWeightModel(SettingsStore& settings) : settings_(settings) {
  // A height not stored here yet: the one typed in the body mass index.
  height_ = static_cast<std::uint16_t>(
      readClamped(settings_, kHeightSetting,
                  std::clamp<int>(storedProfileFacts(settings_).height.value_or(kHeightSetting.fallback),
                                  kDesirableHeightMin, kDesirableHeightMax)));
  young_ = readWhole(settings_, kAgeSetting) != 0;
  // Holds the profile's whole condition, 0 to 4, and not just male or female. A condition of 3
  // goes unchanged into the range calculation and, unless a radio is chosen, into what confirm()
  // writes.
  sex_ = static_cast<std::uint16_t>(readWhole(settings_, caloric_need::kSex, kConditionMale));
  units_ = unitSystem(settings_);
  // The form typed counts only while it still gives the inches stored; a height
  // taken from the body mass index comes with the form it was typed in there.
  typedHeight_ = storedTypedMeasure(settings_, kHeightAsTyped, Quantity::kHeight, height_);
  if (!isStored(settings_, kHeightSetting))
    typedHeight_ = storedTypedMeasure(settings_, BodyMassIndexModel::kHeightAsTyped, Quantity::kHeight, height_);
  // Fills the base weight and range for the first display; the returned list is not needed here.
  recompute({});
}

std::string DesirableWeightModel::controlText(int control) const {
  if (control == kHeightText) return heightText();
  if (control == kRangeText) return rangeText();
  return {};
}

SpinSetup DesirableWeightModel::heightSpinSetup() const {
  SpinSetup spin;
  spin.control = kHeightSpin;
  spin.delay = 150;
  spin.spinOrientation = 1;
  spin.foreColor = kMagenta;
  spin.borderThickness = 1;
  spin.tdThickness = 2;
  return spin;
}

// Takes a delta of any size, so typed numbers share this path with the arrows. At a bound the
// height and its typed form stay as they are, but the range is still recomputed and listed.
RefreshedControls DesirableWeightModel::stepHeight(int delta) {
  const int next = std::clamp<int>(height_ + delta, kDesirableHeightMin, kDesirableHeightMax);
  RefreshedControls refreshed;
  if (next != height_) {
    // The typed form described the old inches, and heightText() would otherwise still be given it.
    typedHeight_.reset();
    height_ = static_cast<std::uint16_t>(next);
    refreshed.push_back(kHeightText);
  }
  return recompute(std::move(refreshed));
}

std::vector<SpinNumber> DesirableWeightModel::spinNumbers() const {
  // Under metric the height is shown in centimetres first, and a number alone is
  // read in them.
  return {{kHeightSpin, kHeightText, height_, kDesirableHeightMin, kDesirableHeightMax, SpinNumber::Shape::kFeetInches,
           SpinNumber::Unit::kNone, units_, units_ == UnitSystem::kMetric ? Unit::kCentimetre : Unit::kNone}};
}

RefreshedControls DesirableWeightModel::typeNumber(int spin, int value) {
  if (spin != kHeightSpin || value < kDesirableHeightMin || value > kDesirableHeightMax) return {};
  // With 68 held, typing 72 becomes a step of +4. Typing 68 again is a step of 0, which keeps the
  // typed form.
  return stepHeight(value - height_);
}

// The number must be the whole inches that the typed measure gives; the two are stored together
// without a further check.
RefreshedControls DesirableWeightModel::typeMeasure(int spin, int value, const Measure& typed) {
  if (spin != kHeightSpin || value < kDesirableHeightMin || value > kDesirableHeightMax) return {};
  RefreshedControls refreshed = stepHeight(value - height_);
  // Has to follow stepHeight(), which clears the typed form whenever the inches change.
  typedHeight_ = typed;
  // The text can change while the inches do not: 173 cm is about 68.1 inches, so typing it over a
  // plain 68 is a step of 0 and stepHeight() does not list the height text.
  if (std::find(refreshed.begin(), refreshed.end(), kHeightText) == refreshed.end())
    refreshed.insert(refreshed.begin(), kHeightText);
  return refreshed;
}

RefreshedControls DesirableWeightModel::heightUp() { return stepHeight(+1); }
RefreshedControls DesirableWeightModel::heightDown() { return stepHeight(-1); }

RefreshedControls DesirableWeightModel::chooseMale() {
  // Replaces the condition the dialog opened with, so choosing a radio also changes the value
  // confirm() writes.
  sex_ = 0;
  return recompute({});
}

RefreshedControls DesirableWeightModel::chooseFemale() {
  sex_ = kDesirableFemale;
  return recompute({});
}

RefreshedControls DesirableWeightModel::chooseYoung() {
  young_ = true;
  return recompute({});
}

RefreshedControls DesirableWeightModel::chooseOlder() {
  young_ = false;
  return recompute({});
}

// Every change of height, age group or sex must end here, or the stored base and range go stale.
// The range text is added after whatever the caller already listed.
RefreshedControls DesirableWeightModel::recompute(RefreshedControls refreshed) {
  base_ = NormalWeightBase(height_, young_);
  range_ = NormalWeightRange(height_, young_, sex_);
  refreshed.push_back(kRangeText);
  return refreshed;
}

FileStatus DesirableWeightModel::confirm() {
  SettingsStore::Batch batch(settings_);
  batch.write(kHeightSetting, height_);
  batch.write(kAgeSetting, young_ ? 1 : 0);
  batch.write(kSexSetting, sex_);
  // Passed even when empty, so that a form stored earlier does not remain beside a height that was
  // stepped.
  writeTypedMeasure(batch, settings_, kHeightAsTyped, typedHeight_);
  return batch.commit();
}

// Lists the sex under the profile's key, because the constructor reads it from there and not from
// this section.
std::vector<SettingKey> DesirableWeightModel::keysRead() {
  // The body mass index's height, which opens it while its own is not stored.
  return {kHeightSetting,     kAgeSetting,
          caloric_need::kSex, BodyMassIndexModel::kHeightSetting,
          kHeightAsTyped,     BodyMassIndexModel::kHeightAsTyped,
          kUnitsSetting};
}

}  // namespace px
