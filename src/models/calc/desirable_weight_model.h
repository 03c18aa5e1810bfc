#pragma once
// The model of dialog 101 ("NORMAL WEIGHT").
//
// DesirableWeightModel holds the dialog's state and carries out its events. It
// reads its settings when it is made, writes them only in confirm(), and changes
// nothing else; dropping it without confirm() is the dialog's Cancel.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/analysis/requirements.h"
#include "domain/calc/desirable_weight.h"
#include "domain/files/file_status.h"
#include "domain/files/setting.h"
#include "models/dialog_model.h"

namespace px {

class SettingsStore;

class DesirableWeightModel {
 public:
  static constexpr int kDialog = 101;
  // Control numbers.
  static constexpr int kHeightText = 160;
  static constexpr int kHeightSpin = 161;
  static constexpr int kMaleRadio = 162;
  static constexpr int kFemaleRadio = 163;
  static constexpr int kRangeText = 167;
  static constexpr int kYoungRadio = 256;
  static constexpr int kOlderRadio = 257;

  // Its settings, section "Recommended Weight"; the sex is also read from the
  // profile's condition.
  static constexpr std::string_view kSection = "Recommended Weight";
  static constexpr WholeSetting kHeightSetting{{kSection, "Height"}, 68, kDesirableHeightMin, kDesirableHeightMax};
  static constexpr WholeSetting kAgeSetting{{kSection, "Age"}, 0, 0, 1};  // 1: 19 to 34, 0: 35 and over
  static constexpr WholeSetting kSexSetting{{kSection, "Sex"}, 0, 0, kConditionCount - 1};
  // The height as typed with its unit ("173 cm"), kept beside the inches.
  static constexpr TextSetting kHeightAsTyped{{kSection, "Height as typed"}, ""};
  // Every setting it reads (when made, and on OK), the profile's included;
  // palatix-cli calc takes these.
  static std::vector<SettingKey> keysRead();

  // Opening: height and age group from section "Recommended Weight" (a height not
  // stored there is the body mass index's, as ProfileFacts::height), the sex from
  // the condition of section "Caloric Need" (1 Female selects female, every other
  // condition male). The texts follow the "Units" option (US or metric).
  explicit DesirableWeightModel(SettingsStore& settings);

  std::uint16_t height() const { return height_; }
  bool young() const { return young_; }
  bool female() const { return sex_ == 1; }
  // The value "Sex" receives on confirming: 0 after "&Male", 1 after "&Female",
  // otherwise the condition the dialog opened with.
  std::uint16_t sexValue() const { return sex_; }
  std::uint16_t baseWeight() const { return base_; }
  WeightRange range() const { return range_; }

  std::string heightText() const { return DesirableHeightText(height_, units_, typedHeight_); }
  std::string rangeText() const { return WeightRangeText(range_, units_); }
  // The text of control 160 or 167; empty for any other number.
  std::string controlText(int control) const;
  SpinSetup heightSpinSetup() const;

  // Spin 161. The height text is refreshed when the height changes; the range is
  // recomputed after every press, also at a bound.
  RefreshedControls heightUp();
  RefreshedControls heightDown();
  // The numbers behind the spins with their ranges, and a typed number for a spin
  // (the same texts refresh as for its steps; outside the range, nothing).
  std::vector<SpinNumber> spinNumbers() const;
  RefreshedControls typeNumber(int spin, int value);
  // A height typed with its unit ("173 cm"): taken as typeNumber() takes `value`,
  // and the form it was typed in is kept, shown back and stored on OK.
  RefreshedControls typeMeasure(int spin, int value, const Measure& typed);
  // Radios 162, 163, 256, 257: each recomputes the range.
  RefreshedControls chooseMale();
  RefreshedControls chooseFemale();
  RefreshedControls chooseYoung();
  RefreshedControls chooseOlder();

  // OK: writes "Height", "Age" and "Sex" to section "Recommended Weight", and the
  // height as typed ("Height as typed", empty once it is no longer typed with a
  // unit). Returns the first write failure, if any.
  FileStatus confirm();

 private:
  RefreshedControls stepHeight(int delta);
  RefreshedControls recompute(RefreshedControls refreshed);

  SettingsStore& settings_;
  std::uint16_t height_ = 68;
  bool young_ = false;
  std::uint16_t sex_ = 0;
  std::uint16_t base_ = 0;
  WeightRange range_;
  UnitSystem units_ = UnitSystem::kUs;
  std::optional<Measure> typedHeight_;  // as typed, while it gives height_
};

}  // namespace px
