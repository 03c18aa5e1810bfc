#pragma once
// The model of dialog 102 ("Cholesterol Profile") with one small chart per measure.
//
// CholesterolProfileModel holds the dialog's state and carries out its events. It
// reads section "Cholesterol Profile" when it is made, writes it only in save(), and
// changes nothing else; dropping it without save() is the dialog's Cancel.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/base/measure_units.h"
#include "domain/calc/cholesterol_profile.h"
#include "domain/files/file_status.h"
#include "domain/files/setting.h"
#include "models/chart_state.h"
#include "models/dialog_model.h"

namespace px {

class SettingsStore;

class CholesterolProfileModel {
 public:
  static constexpr int kDialog = 102;
  // Control numbers. Per measure, in the order TC, LDL, HDL, TRI: charts 1000..1003,
  // spins 1007..1010, class texts 1011..1014, value texts 1015..1018.
  static constexpr int kFirstChart = 1000;
  static constexpr int kAgeGroupCombo = 1004;
  static constexpr int kEstimateButton = 1005;
  static constexpr int kFirstSpin = 1007;
  static constexpr int kFirstClassText = 1011;
  static constexpr int kFirstValueText = 1015;
  static constexpr int kRiskText = 1019;
  static constexpr int kMaleRadio = 162;
  static constexpr int kFemaleRadio = 163;
  static constexpr int kSaveButton = 1;

  static constexpr std::uint16_t kValueMin = 1, kValueMax = 500;

  // Its settings, section "Cholesterol Profile". The age group and sex not stored
  // yet are the profile's; a measure not stored is its norm's middle for them.
  static constexpr std::string_view kSection = "Cholesterol Profile";
  static constexpr WholeSetting kSexSetting{{kSection, "Sex"}, kLipidMale, kLipidMale, kLipidFemale};
  static constexpr WholeSetting kAgeGroupSetting{{kSection, "Age Group"}, 2, 0, kLipidAgeGroupCount - 1};
  // "TC", "LDL", "HDL", "TRI", in the order of Lipid.
  static constexpr WholeSetting kValueSettings[kLipidCount] = {{{kSection, "TC"}, 0, kValueMin, kValueMax},
                                                               {{kSection, "LDL"}, 0, kValueMin, kValueMax},
                                                               {{kSection, "HDL"}, 0, kValueMin, kValueMax},
                                                               {{kSection, "TRI"}, 0, kValueMin, kValueMax}};
  // Each value as typed with its unit ("5.2 mmol/L"), beside the whole mg/dl;
  // it counts only while it gives the value stored.
  static constexpr TextSetting kValueAsTyped[kLipidCount] = {{{kSection, "TC as typed"}, ""},
                                                             {{kSection, "LDL as typed"}, ""},
                                                             {{kSection, "HDL as typed"}, ""},
                                                             {{kSection, "TRI as typed"}, ""}};
  // Every setting it reads (when made, and on OK), the profile's included;
  // palatix-cli calc takes these.
  static std::vector<SettingKey> keysRead();

  static constexpr int chartControl(Lipid m) { return kFirstChart + static_cast<int>(m); }
  static constexpr int spinControl(Lipid m) { return kFirstSpin + static_cast<int>(m); }
  static constexpr int classTextControl(Lipid m) { return kFirstClassText + static_cast<int>(m); }
  static constexpr int valueTextControl(Lipid m) { return kFirstValueText + static_cast<int>(m); }

  // Opening: reads "Age Group" and "Sex", then "TC", "HDL", "LDL" and "TRI" (each
  // defaulting to its "Mid" norm for that sex and age group, brought into 1..500), and
  // draws the four charts and the risk text. Under the metric Units setting the
  // values and the charts are shown in mmol/L, and a number typed alone is read
  // in mmol/L; what is stored stays mg/dl.
  explicit CholesterolProfileModel(SettingsStore& settings);

  std::uint16_t value(Lipid m) const { return values_[static_cast<std::size_t>(m)]; }
  std::uint16_t sex() const { return sex_; }
  bool female() const { return sex_ == kLipidFemale; }
  std::uint16_t ageGroup() const { return ageGroup_; }
  UnitSystem units() const { return units_; }
  // The value as typed with its unit, while it gives value(m).
  const std::optional<Measure>& typed(Lipid m) const { return typed_[static_cast<std::size_t>(m)]; }
  // The unit written after each value and on the charts' value axes: "mg/dl",
  // or "mmol/L" under the metric Units setting.
  std::string unitText() const;

  // Texts of the value, class and risk controls; empty for any other number.
  std::string controlText(int control) const;
  const ChartState& chart(Lipid m) const { return charts_[static_cast<std::size_t>(m)]; }
  // The combo's items, in order.
  static std::vector<std::string> ageGroupItems();
  // Spins 1007..1010.
  std::vector<SpinSetup> spinSetups() const;

  // A measure's spin. TC and TRI step within 1..500. LDL and HDL step down to 1 and up
  // while below the lesser of TC and 500; above it, up sets the value to that limit.
  // A change refreshes the value text, its class text, its chart and the risk text; a
  // press that leaves the value as it was refreshes nothing.
  RefreshedControls spinUp(Lipid m);
  RefreshedControls spinDown(Lipid m);
  // The four measures behind spins 1007..1010 with their ranges (LDL and HDL up to
  // the lesser of TC and 500), and a typed measure (its texts, chart and the risk;
  // outside the range, nothing).
  std::vector<SpinNumber> spinNumbers() const;
  RefreshedControls typeNumber(int spin, int value);
  // A number typed with its unit, or alone in mmol/L where the values are shown
  // in mmol/L: taken as typeNumber() takes `value` (the whole mg/dl), its form
  // kept, shown back as typed and stored beside the value on "&Save".
  RefreshedControls typeMeasure(int spin, int value, const Measure& typed);
  // Radios 162 (sex 0) and 163 (sex 1): a change redraws the four charts and the risk.
  RefreshedControls chooseMale();
  RefreshedControls chooseFemale();
  // Combo 1004: a different age group redraws the four charts, the TC and LDL class
  // texts and the risk text. A group outside the combo's items is ignored.
  RefreshedControls chooseAgeGroup(int group);
  // "&Estimate my LDL": LDL becomes EstimateLdl of TC, HDL and TRI; an estimate of 0 or
  // less shows and stores 1, the lowest value the profiler keeps. The LDL text, its
  // class text and its chart are refreshed.
  RefreshedControls estimateLdl();

  // "&Save": writes "Sex", "Age Group", "TC", "LDL", "HDL" and "TRI", in this order,
  // then the forms typed ("TC as typed", ...) where one was typed or is stored.
  // Returns the first write failure, if any.
  FileStatus save();

 private:
  std::uint16_t& at(Lipid m) { return values_[static_cast<std::size_t>(m)]; }
  // Sets a value as the arrows or a number alone set it: no form typed.
  void set(Lipid m, std::uint16_t v);
  // A value in mg/dl as the charts show it: mg/dl, or mmol/L to the decimals shown.
  double chartValue(Lipid m, const Measure& measure) const;
  RefreshedControls changed(Lipid m);
  RefreshedControls redrawAll(RefreshedControls extra);
  void drawChart(Lipid m);

  SettingsStore& settings_;
  UnitSystem units_ = UnitSystem::kUs;
  std::array<std::uint16_t, kLipidCount> values_{};
  std::array<std::optional<Measure>, kLipidCount> typed_;
  std::uint16_t sex_ = kLipidMale;
  std::uint16_t ageGroup_ = 2;
  std::array<ChartState, kLipidCount> charts_;
};

}  // namespace px
