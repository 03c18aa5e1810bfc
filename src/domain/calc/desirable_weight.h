#pragma once
// The desirable weight calculator: the recommended weight range for a height
// without shoes, a sex and an age group, in pounds and kilograms, and the model of
// its dialog 101 ("NORMAL WEIGHT").
//
// DesirableWeightModel holds the dialog's state and carries out its events. It
// reads its settings when it is made, writes them only in confirm(), and changes
// nothing else; dropping it without confirm() is the dialog's Cancel.

#include <cstdint>
#include <string>

#include "models/dialog_model.h"
#include "domain/core/file_status.h"

namespace px {

class SettingsStore;

struct WeightRange {
  std::uint16_t low = 0;   // pounds
  std::uint16_t high = 0;  // pounds
};

inline constexpr std::uint16_t kDesirableHeightMin = 57;  // inches
inline constexpr std::uint16_t kDesirableHeightMax = 80;

// The base weight c at a height: the low end of the range before the sex is applied.
// `young` is the age group "19 - 34"; otherwise "over 34".
std::uint16_t NormalWeightBase(std::uint16_t height, bool young);
// The low and high weight in pounds. `sex` 1 is female, every other value male.
WeightRange NormalWeightRange(std::uint16_t height, bool young, std::uint16_t sex);

// Text 160: 68 inches read "5'8\"   or   172 cm.".
std::string DesirableHeightText(std::uint16_t height);
// Text 167: "148 - 180 lbs.    or    67 - 81 kg.".
std::string WeightRangeText(WeightRange range);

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

  // Opening: height and age group from section "Recommended Weight", the sex from
  // the condition of section "Caloric Need" (1 Female selects female, every other
  // condition male).
  explicit DesirableWeightModel(SettingsStore& settings);

  std::uint16_t height() const { return height_; }
  bool young() const { return young_; }
  bool female() const { return sex_ == 1; }
  // The value "Sex" receives on confirming: 0 after "&Male", 1 after "&Female",
  // otherwise the condition the dialog opened with.
  std::uint16_t sexValue() const { return sex_; }
  std::uint16_t baseWeight() const { return base_; }
  WeightRange range() const { return range_; }

  std::string heightText() const { return DesirableHeightText(height_); }
  std::string rangeText() const { return WeightRangeText(range_); }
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
  // Radios 162, 163, 256, 257: each recomputes the range.
  RefreshedControls chooseMale();
  RefreshedControls chooseFemale();
  RefreshedControls chooseYoung();
  RefreshedControls chooseOlder();

  // OK: writes "Height", "Age" and "Sex" to section "Recommended Weight". Returns the
  // first write failure, if any.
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
};

}  // namespace px
