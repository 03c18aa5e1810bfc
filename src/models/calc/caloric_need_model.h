#pragma once
// The model of dialog 103, "CALORIC NEED and NUTRIENT REQUIREMENTS", which edits the
// profile stored in section "Caloric Need" and shows the requirements it gives.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/analysis/requirements.h"
#include "domain/base/measure_units.h"
#include "domain/files/file_status.h"
#include "models/dialog_model.h"

namespace px {

class AnalysisState;
class SettingsStore;

// The model of dialog 103. It reads section "Caloric Need" when it is made and writes
// it only in confirm(); dropping it without confirm() is the dialog's Cancel.
class CaloricNeedModel {
 public:
  static constexpr int kDialog = caloric_need::kDialog;
  // Control numbers.
  static constexpr int kAgeText = 168;
  static constexpr int kAgeSpin = 169;
  static constexpr int kPoundsText = 167;
  static constexpr int kKilogramsText = 256;
  static constexpr int kWeightSpin = 154;
  static constexpr int kActivityText = 146;
  static constexpr int kActivitySpin = 155;
  static constexpr int kConditionCombo = 1012;
  static constexpr int kEnergyText = 800;
  static constexpr int kProteinText = 301;
  static constexpr int kCarbohydrateText = 302;
  static constexpr int kTotalFatText = 303;
  static constexpr int kFirstOtherResultText = 901;  // 901..922: vector elements 5..26
  static constexpr int kAlcoholText = 923;           // keeps its "0", never written

  static constexpr std::uint16_t kAgeMin = caloric_need::kAgeMin, kAgeMax = caloric_need::kAgeMax;
  static constexpr std::uint16_t kWeightMin = caloric_need::kWeightMin, kWeightMax = caloric_need::kWeightMax;
  static constexpr std::uint16_t kActivityMin = caloric_need::kActivityMin, kActivityMax = caloric_need::kActivityMax;
  static constexpr int kWeightSpinDelay = 100;

  // Every setting it reads (when made, and on OK), the profile's included;
  // palatix-cli calc takes these.
  static std::vector<SettingKey> keysRead();

  // A result text of the dialog: its control, the vector element it shows and the
  // string id of its label. 26 results (elements 1..26) and the alcohol text.
  struct ResultRow {
    int control;
    int element;
    int label;
  };
  static const std::array<ResultRow, 27>& resultRows();

  // Opening: "Age" (default 40, clamped to 20..65), "Weight" (180, 100..300),
  // "Activity" (5, 1..10) and "Sex" (0, 0..4) from section "Caloric Need".
  CaloricNeedModel(SettingsStore& settings, AnalysisState& state);

  const PersonProfile& profile() const { return profile_; }
  // The requirements of the profile as shown.
  const NutrientVector& requirements() const { return requirements_; }
  // Index of the selected item of combo 1012 (the condition).
  int conditionIndex() const { return profile_.condition; }
  // Items of combo 1012, by condition.
  static std::vector<std::string> conditionItems();

  // Texts of 168, 167, 256, 146, the 26 results and 923; empty for any other number.
  // 167 holds the pounds and 256 the kilograms (under metric units to one decimal,
  // or as typed).
  std::string controlText(int control) const;
  // The value text where the weight is typed and stepped: 256, the kilograms, under
  // metric units (a number alone is read in kilograms); 167, the pounds, under US.
  int weightFieldText() const { return units_ == UnitSystem::kMetric ? kKilogramsText : kPoundsText; }
  // Spin 154 gets "Delay" 100; the other spins keep their defaults.
  std::vector<SpinSetup> spinSetups() const;

  // Spin 169: steps of 1 within 20..65; text 168 and all 26 results.
  RefreshedControls ageUp();
  RefreshedControls ageDown();
  // Spin 154: steps of 1 within 100..300; texts 167 and 256 and elements 1..7.
  RefreshedControls weightUp();
  RefreshedControls weightDown();
  // Spin 155: steps of 1 within 1..10; text 146 and elements 1..7.
  RefreshedControls activityUp();
  RefreshedControls activityDown();
  // The numbers of spins 169, 154 and 155 with their ranges, for typing them.
  std::vector<SpinNumber> spinNumbers() const;
  // A typed number for a spin: as that many steps at once (the same texts are
  // refreshed); a number outside the spin's range, or another spin, changes nothing.
  RefreshedControls typeNumber(int spin, int value);
  // A number typed with its unit ("80 kg"): taken as typeNumber() takes `value`,
  // and for the weight the form it was typed in is kept, shown back (text 256
  // shows 80, not the 79 of 176 lb) and stored beside the pounds on OK.
  RefreshedControls typeMeasure(int spin, int value, const Measure& typed);
  // Combo 1012: the condition becomes the selected index; all 26 results. An index
  // outside the list changes nothing.
  RefreshedControls selectCondition(int index);

  // OK: writes "Age", "Weight", "Ideal Weight" (the same value), "Activity" and "Sex"
  // to section "Caloric Need", the weight as typed ("Weight as typed", empty when
  // it was not typed with a unit) and, while the "Units" option is not stored, that
  // option from how the weight was typed (metric for kilograms), and raises
  // RequirementsChanged. Returns the first write failure, if any.
  FileStatus confirm();

 private:
  RefreshedControls step(std::uint16_t& value, int delta, std::uint16_t low, std::uint16_t high, int text,
                         bool allResults);
  void recompute();

  SettingsStore& settings_;
  AnalysisState& state_;
  PersonProfile profile_;
  NutrientVector requirements_;
  std::optional<Measure> typedWeight_;  // the weight as typed, while it gives the pounds shown
  UnitSystem units_ = UnitSystem::kUs;
};

}  // namespace px
