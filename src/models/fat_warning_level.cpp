/*
 * Keeps a percentage under edit apart from the one the program uses. It is read from the settings
 * once, then stepped or typed within its bounds, and reaches the analysis state only on
 * confirmation. Each change returns the text control to refresh, and an empty result means that
 * nothing changed.
 */
#include "models/fat_warning_level.h"

#include <algorithm>

#include "domain/analysis/analysis_state.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/files/settings_store.h"

namespace px {

FatWarningLevelModel::FatWarningLevelModel(SettingsStore& settings, AnalysisState& state)
    : settings_(settings), state_(state) {
  const int stored = readWhole(settings_, kFatWarningSetting);
  value_ = static_cast<std::uint16_t>(std::min<int>(stored, kFatWarningSetting.high));
}

std::string FatWarningLevelModel::controlText(int control) const {
  return control == kValueText ? wholeNumberText(value_) : std::string();
}

std::vector<SpinSetup> FatWarningLevelModel::spinSetups() const {
  SpinSetup spin;
  spin.control = kSpin;
  spin.delay = kSpinDelay;
  return {spin};
}

RefreshedControls FatWarningLevelModel::down() {
  // Tested before the decrement because the value is unsigned: lowering 0 would wrap round to
  // 65535.
  if (value_ == kMin) return {};
  --value_;
  return {kValueText};
}

RefreshedControls FatWarningLevelModel::up() {
  if (value_ == kMax) return {};
  ++value_;
  return {kValueText};
}

std::vector<SpinNumber> FatWarningLevelModel::spinNumbers() const { return {{kSpin, kValueText, value_, kMin, kMax}}; }

RefreshedControls FatWarningLevelModel::typeNumber(int spin, int value) {
  if (spin != kSpin || value < kMin || value > kMax || value == value_) return {};
  value_ = static_cast<std::uint16_t>(value);
  return {kValueText};
}

FileStatus FatWarningLevelModel::confirm() { return state_.setFatWarningLevel(value_, settings_); }

}  // namespace px
