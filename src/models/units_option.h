#pragma once
// UnitsOptionModel: the "Units" dialog of the Options menu, which chooses between
// US units (pounds, feet and inches, mg/dL) and metric ones (kilograms,
// centimetres, mmol/L) for every window that shows a body measure.

#include <string>
#include <vector>

#include "domain/base/measure_units.h"
#include "domain/files/file_status.h"

namespace px {

class SettingsStore;

class UnitsOptionModel {
 public:
  static constexpr int kDialog = 172;
  static constexpr int kCommand = 32971;
  // The two choices: radio buttons 1001 (US) and 1002 (metric).
  static constexpr int kUsRadio = 1001;
  static constexpr int kMetricRadio = 1002;

  // Opening: the stored option (US while none is stored).
  explicit UnitsOptionModel(SettingsStore& settings);

  UnitSystem choice() const { return choice_; }
  void choose(UnitSystem system) { choice_ = system; }
  // The caption, the line above the choices and each choice's text.
  static std::string caption();
  static std::string explanation();
  static std::string choiceText(UnitSystem system);

  // OK: stores the choice ("US" or "metric").
  [[nodiscard]] FileStatus confirm();

 private:
  SettingsStore& settings_;
  UnitSystem choice_;
};

}  // namespace px
