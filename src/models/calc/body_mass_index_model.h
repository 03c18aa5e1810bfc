#pragma once
// The model of dialog 113 ("Body Mass Index") with its three-bar chart.
//
// BodyMassIndexModel holds the dialog's state and carries out its events. It reads
// section "BMI" when it is made, writes it only in confirm(), and changes nothing
// else; dropping it without confirm() is the dialog's Cancel.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/calc/body_mass_index.h"
#include "domain/base/measure_units.h"
#include "domain/files/file_status.h"
#include "domain/files/setting.h"
#include "models/chart_state.h"
#include "models/dialog_model.h"

namespace px {

class SettingsStore;

class BodyMassIndexModel {
 public:
  static constexpr int kDialog = 113;
  // Control numbers.
  static constexpr int kChart = 138;
  static constexpr int kWeightSpin = 154;
  static constexpr int kHeightText = 160;
  static constexpr int kHeightSpin = 161;
  static constexpr int kMaleRadio = 162;
  static constexpr int kFemaleRadio = 163;
  static constexpr int kWeightText = 167;
  static constexpr int kIndexText = 173;
  static constexpr int kCentimetreText = 200;
  static constexpr int kPrintButton = 222;
  static constexpr int kCauseCombo = 225;
  static constexpr int kPercentText = 226;
  static constexpr int kRatioText = 227;
  static constexpr int kKilogramText = 256;

  static constexpr std::uint16_t kWeightMin = 50, kWeightMax = 400, kWeightStep = 5;
  static constexpr std::uint16_t kHeightMin = 48, kHeightMax = 85;

  // Its settings, section "BMI". A weight or sex not stored yet is the profile's.
  static constexpr std::string_view kSection = "BMI";
  static constexpr WholeSetting kWeightSetting{{kSection, "Weight"}, 225, kWeightMin, kWeightMax};
  static constexpr WholeSetting kHeightSetting{{kSection, "Height"}, 66, kHeightMin, kHeightMax};
  static constexpr WholeSetting kSexSetting{{kSection, "Sex"}, kBmiMale, kBmiFemale, kBmiMale};
  static constexpr WholeSetting kMortalitySetting{{kSection, "Mortality"}, 0, 0, kBmiCauseCount - 1};
  // The weight and the height as typed with their unit ("80 kg", "180 cm"), beside
  // the whole pounds and inches; each counts only while it gives the value stored.
  static constexpr TextSetting kWeightAsTyped{{kSection, "Weight as typed"}, ""};
  static constexpr TextSetting kHeightAsTyped{{kSection, "Height as typed"}, ""};
  // Every setting it reads (when made, and on OK), the profile's included;
  // palatix-cli calc takes these.
  static std::vector<SettingKey> keysRead();

  // Opening: reads "Weight", "Height", "Sex" and "Mortality" from section "BMI" with
  // their defaults and ranges (a height not stored is desirable weight's, as
  // ProfileFacts::height), sets up the chart, computes and displays.
  explicit BodyMassIndexModel(SettingsStore& settings);

  std::uint16_t weight() const { return weight_; }
  std::uint16_t height() const { return height_; }
  // 1 male ("&Male" checked), 0 female.
  std::uint16_t sex() const { return sex_; }
  bool male() const { return sex_ != kBmiFemale; }
  int cause() const { return cause_; }
  float index() const { return index_; }
  int percent() const { return percent_; }
  int weightClass() const { return weightClass_; }
  std::int16_t ratio() const { return ratio_; }

  // Texts of 160, 167, 173, 200, 226, 227 and 256; empty for any other number.
  // 167 holds the pounds and 256 the kilograms (under metric units to one decimal,
  // or as typed).
  std::string controlText(int control) const;
  // The value text where the weight is typed and stepped: 256, the kilograms, under
  // metric units (a number alone is read in kilograms); 167, the pounds, under US.
  int weightFieldText() const { return units_ == UnitSystem::kMetric ? kKilogramText : kWeightText; }
  // The same for the height: 200, the centimetres ("180 cm", a number alone read in
  // them), under metric units; 160, feet and inches, under US.
  int heightFieldText() const { return units_ == UnitSystem::kMetric ? kCentimetreText : kHeightText; }
  // The combo's items, in order.
  static std::vector<std::string> causeItems();
  // Chart 138 as the dialog has set it so far.
  const ChartState& chart() const { return chart_; }
  // Spins 154 and 161.
  std::vector<SpinSetup> spinSetups() const;

  // Spin 154: steps of 5 that keep a stored offset (52 steps down to 47); at or beyond
  // a bound it sets the bound. Texts 167 and 256 are refreshed and the computation runs.
  RefreshedControls weightUp();
  RefreshedControls weightDown();
  // Spin 161: steps of 1 within 48..85, then texts 160 and 200 and the computation;
  // at a bound nothing changes and nothing is refreshed.
  RefreshedControls heightUp();
  RefreshedControls heightDown();
  // The numbers behind the spins with their ranges, and a typed number for a spin
  // (the same texts refresh as for its steps; outside the range, nothing).
  std::vector<SpinNumber> spinNumbers() const;
  RefreshedControls typeNumber(int spin, int value);
  // A number typed with its unit: taken as typeNumber() takes `value`, its form
  // kept, shown back in texts 256 and 200 (80 kg, not the 79 of 176 lb) and stored
  // beside the number on OK.
  RefreshedControls typeMeasure(int spin, int value, const Measure& typed);
  // Radios 162 and 163 and combo 225: each runs the computation. A cause outside the
  // combo's items is ignored.
  RefreshedControls chooseMale();
  RefreshedControls chooseFemale();
  RefreshedControls chooseCause(int cause);
  // Button 222: prints the chart.
  void print();

  // OK: writes "Weight", "Height", "Mortality" and "Sex" to section "BMI". Returns the
  // first write failure, if any.
  FileStatus confirm();

 private:
  RefreshedControls stepHeight(int delta);
  RefreshedControls compute(RefreshedControls refreshed);
  void labelChart();

  SettingsStore& settings_;
  UnitSystem units_ = UnitSystem::kUs;  // which weight comes first, the order a refusal names the forms in
  std::optional<Measure> typedWeight_;  // as typed, while it gives weight_
  std::optional<Measure> typedHeight_;  // as typed, while it gives height_
  std::uint16_t weight_ = 225;
  std::uint16_t height_ = 66;
  std::uint16_t sex_ = kBmiMale;
  int cause_ = 0;
  float index_ = 0;
  int percent_ = 0;
  int weightClass_ = 0;
  std::int16_t ratio_ = 0;
  ChartState chart_;
};

}  // namespace px
