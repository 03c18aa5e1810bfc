#pragma once
// FatWarningLevelModel: the model of dialog 116, "SET FAT WARNING LEVEL", which sets
// the percentage of calories from fat from which a food gets the fat warning.
//
// It reads "Fat Warning Percent" of section "Options" when it is made (default 30, a
// value of 100 or more shows 99), steps the value within 0..99, and only confirm()
// stores it and makes it the program-wide level; dropping the model without
// confirm() changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "models/dialog_model.h"
#include "domain/files/file_status.h"

namespace px {

class AnalysisState;
class SettingsStore;

class FatWarningLevelModel {
 public:
  static constexpr int kDialog = 116;
  static constexpr int kCommand = 32782;  // "Set Fat &Warning Level ..."
  // Control numbers.
  static constexpr int kValueText = 174;
  static constexpr int kSpin = 175;
  static constexpr int kOkButton = 1;

  static constexpr std::uint16_t kMin = 0, kMax = 99;
  static constexpr int kSpinDelay = 50;

  FatWarningLevelModel(SettingsStore& settings, AnalysisState& state);

  std::uint16_t value() const { return value_; }
  // Text 174: the value as a whole number; empty for any other number.
  std::string controlText(int control) const;
  // Spin 175 gets "Delay" 50.
  std::vector<SpinSetup> spinSetups() const;

  // Down lowers the value by 1 unless it is 0, up raises it by 1 unless it is 99;
  // each change refreshes text 174.
  RefreshedControls down();
  RefreshedControls up();

  // The number of spin 175 (0..99), and a typed one for it (text 174 when it
  // changes; nothing outside the range).
  std::vector<SpinNumber> spinNumbers() const;
  RefreshedControls typeNumber(int spin, int value);

  // OK: stores the value and makes it the program-wide fat warning level at once.
  // Returns the outcome of the write.
  FileStatus confirm();

 private:
  SettingsStore& settings_;
  AnalysisState& state_;
  std::uint16_t value_ = 30;
};

}  // namespace px
