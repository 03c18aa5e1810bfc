#pragma once
// The model of dialog 140 ("Target Heart Rate").
//
// TargetHeartRateModel holds the dialog's state and carries out its events. It reads
// section "THR" when it is made, writes it only in confirm(), and changes nothing
// else; dropping it without confirm() is the dialog's Cancel.

#include <cstdint>
#include <string>
#include <vector>

#include "domain/calc/target_heart_rate.h"
#include "domain/files/file_status.h"
#include "domain/files/setting.h"
#include "models/chart_state.h"
#include "models/dialog_model.h"

namespace px {

class SettingsStore;

class TargetHeartRateModel {
 public:
  static constexpr int kDialog = 140;
  // Control numbers.
  static constexpr int kAgeText = 168;
  static constexpr int kAgeSpin = 169;
  static constexpr int kPerMinuteText = 1000;
  static constexpr int kPer10SecondsText = 229;
  static constexpr int kPulseText = 228;
  static constexpr int kPulseSpin = 225;
  static constexpr int kEhrText = 227;
  static constexpr int kGauge = 226;

  static constexpr std::uint16_t kAgeMin = 15, kAgeMax = 65;
  static constexpr std::uint16_t kPulseMin = 10, kPulseMax = 34;

  // Its settings, section "THR". An age not stored yet is the profile's.
  static constexpr std::string_view kSection = "THR";
  static constexpr WholeSetting kAgeSetting{{kSection, "Age"}, 40, kAgeMin, kAgeMax};
  static constexpr WholeSetting kPulseSetting{{kSection, "Pulse"}, 22, kPulseMin, kPulseMax};
  // Every setting it reads (when made, and on OK), the profile's included;
  // palatix-cli calc takes these.
  static std::vector<SettingKey> keysRead();

  // Opening: reads "Age" and "Pulse" from section "THR" (defaults 40 and 22, clamped to
  // 15..65 and 10..34), computes the ranges and the EHR, and sets the gauge.
  explicit TargetHeartRateModel(SettingsStore& settings);

  std::uint16_t age() const { return age_; }
  std::uint16_t pulse() const { return pulse_; }
  std::uint16_t maxRate() const { return maxRate_; }
  // The gauge percentage as computed; the panel's flood bar shows at most 100.
  std::uint16_t gaugePercent() const { return percent_; }
  // Panel 226: "FloodPercent" and "FloodColor" as last set.
  const PanelState& gauge() const { return gauge_; }

  // Texts of 168, 1000, 229, 228 and 227; empty for any other number.
  std::string controlText(int control) const;
  // Spins 169 and 225.
  std::vector<SpinSetup> spinSetups() const;

  // Spin 169: steps of 1 within 15..65. The age text is refreshed when the age
  // changes; M, both range texts and the gauge after every press, also at a bound.
  RefreshedControls ageUp();
  RefreshedControls ageDown();
  // Spin 225: steps of 1 within 10..34, then the pulse text, the EHR and the gauge;
  // at a bound nothing is refreshed.
  RefreshedControls pulseUp();
  RefreshedControls pulseDown();
  // The numbers behind the spins with their ranges, and a typed number for a spin
  // (the same texts refresh as for its steps; outside the range, nothing).
  std::vector<SpinNumber> spinNumbers() const;
  RefreshedControls typeNumber(int spin, int value);

  // OK: writes "Age" and "Pulse" to section "THR". Returns the first write failure, if any.
  FileStatus confirm();

 private:
  RefreshedControls stepAge(int delta);
  RefreshedControls stepPulse(int delta);
  void setGauge();

  SettingsStore& settings_;
  std::uint16_t age_ = 40;
  std::uint16_t pulse_ = 22;
  std::uint16_t maxRate_ = 180;
  std::uint16_t percent_ = 0;
  PanelState gauge_;
};

}  // namespace px
