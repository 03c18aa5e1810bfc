#pragma once
// The model of the caloric expenditure dialog (dialog 260), which a window drives
// without holding any rule itself.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "domain/calc/caloric_expenditure.h"
#include "domain/base/measure_units.h"
#include "domain/files/file_status.h"
#include "models/dialog_model.h"

namespace px {

class SettingsStore;

// The state of dialog 260 ("Caloric Expenditure") while it is open. Construction
// is the opening: weight, duration and activity are read from section "CalExp"
// with their defaults and ranges. Each event returns the controls it refreshed.
// Only the favourite-activity events and confirm() write to the settings;
// dropping the model without confirm() is closing the dialog any other way.
class CaloricExpenditureModel {
 public:
  static constexpr int kDialog = kCaloricExpenditureDialogId;
  // Control numbers.
  static constexpr int kActivityList = 261;  // one row per ActivityTable row
  static constexpr int kFavoriteButton = 253;
  static constexpr int kPoundsText = 167;
  static constexpr int kKilogramsText = 256;
  static constexpr int kWeightSpin = 154;
  static constexpr int kDurationText = 254;
  static constexpr int kDurationSpin = 155;
  static constexpr int kCaloriesText = 255;
  static constexpr int kRepeatsText = 147;

  static constexpr std::uint16_t kWeightMin = calexp_settings::kCurrentWeight.low;
  static constexpr std::uint16_t kWeightMax = calexp_settings::kCurrentWeight.high;
  static constexpr std::uint16_t kDurationMin = calexp_settings::kDuration.low;
  static constexpr std::uint16_t kDurationMax = calexp_settings::kDuration.high;
  // Every setting it reads (when made, and on OK), the profile's included;
  // palatix-cli calc takes these.
  static std::vector<SettingKey> keysRead();

  explicit CaloricExpenditureModel(SettingsStore& settings);

  std::uint16_t weight() const { return weight_; }
  std::uint16_t duration() const { return duration_; }
  // The selected row of list 261.
  int activity() const { return activity_; }
  // Calories spent by the weight in the duration of the selected activity.
  std::uint32_t calories() const { return CaloriesExpended(weight_, duration_, activity_); }

  // Texts of 167 (pounds), 256 (kilograms), 254 (minutes), 255 (Calories)
  // and 147 (repeats, e.g. "7.8 times."; under metric units the repeats that
  // lose a kilogram); empty for any other number.
  std::string controlText(int control) const;
  // The value text where the weight is typed and stepped: 256, the kilograms (to
  // one decimal, or as typed), under metric units (a number alone is read in
  // kilograms); 167, the pounds, under US.
  int weightFieldText() const { return units_ == UnitSystem::kMetric ? kKilogramsText : kPoundsText; }
  // The line before the repeats: "pound weight loss if repeated", under metric
  // units "kilogram weight loss if repeated".
  std::string lossLineText() const;
  // Spins 154 and 155.
  std::vector<SpinSetup> spinSetups() const;

  // Spin 154: steps of 1 within 100..300, then 167, 256, 255 and 147.
  // Spin 155: steps of 1 within 10..180, then 254, 255 and 147. At a bound nothing.
  RefreshedControls weightUp();
  RefreshedControls weightDown();
  RefreshedControls durationUp();
  RefreshedControls durationDown();

  // The numbers of spins 154 and 155 with their ranges, for typing them.
  std::vector<SpinNumber> spinNumbers() const;
  // A typed number for a spin: as that many steps at once; outside the range, or
  // for another spin, nothing.
  RefreshedControls typeNumber(int spin, int value);
  // A weight typed with its unit ("80 kg"): taken as typeNumber() takes `value`,
  // its form kept, shown back in text 256 and stored beside the pounds on OK.
  RefreshedControls typeMeasure(int spin, int value, const Measure& typed);

  // A row of list 261 selected: 255 and 147; nothing for an index outside the table.
  RefreshedControls selectActivity(int index);
  // A row double-clicked: selected as above, and stored at once as the favourite.
  FileStatus doubleClickActivity(int index);
  // Button 253: the selected row stored at once as the favourite.
  FileStatus setFavoriteActivity();

  // OK: writes "Current Weight", "Duration" and "Activity", and the selected
  // activity as the favourite while none is stored, then calls
  // `raiseRequirementsChanged` (when given). Returns the first failed write.
  FileStatus confirm(const std::function<void()>& raiseRequirementsChanged = {});

 private:
  RefreshedControls stepWeight(int delta);
  RefreshedControls stepDuration(int delta);

  SettingsStore& settings_;
  std::optional<Measure> typedWeight_;  // as typed, while it gives weight_
  UnitSystem units_;
  std::uint16_t weight_;
  std::uint16_t duration_;
  int activity_;
};

}  // namespace px
