#pragma once
// Caloric expenditure: the Calories spent in 130 activities, the number of
// repeats that lose one pound, the favourite activity and the caloric
// equivalence of a day's Calories; and the model of the caloric expenditure
// dialog (dialog 260), which a window drives without holding any rule itself.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "models/dialog_model.h"
#include "domain/core/file_status.h"

namespace px {

class DialogLauncher;
class SettingsStore;

inline constexpr int kActivityCount = 130;
inline constexpr int kCaloricExpenditureDialogId = 260;

// One row of the activity table: the string holding its name and the Calories
// spent per pound of body weight per minute, times 1100.
struct ActivityRow {
  int nameId;
  std::int16_t factor;
};

// The 130 activities, index 0..129, in the order used everywhere (list position,
// stored index, favourite).
extern const std::array<ActivityRow, kActivityCount> ActivityTable;

// Name of activity 0..129.
std::string_view activityName(int index);

// Calories spent by `weight` pounds in `minutes` of activity `index` (0..129):
// weight × minutes × factor / 1100 in unsigned 32-bit arithmetic, truncating.
std::uint32_t CaloriesExpended(std::uint16_t weight, std::uint16_t minutes, int index);

// How many times `calories` must be spent to lose one pound (3200 Calories).
// `calories` must be positive.
double PoundRepeats(double calories);

// The one-decimal form of a positive value: "0.4", "7.8", and from 10
// on (after rounding) the whole part of the value itself ("12", "457"; 9.97 shows "9").
std::string oneDecimalText(double x);

// Minutes of activity `index` at `weight` pounds that spend `calories`:
// calories × 1100 / (weight × factor), truncating toward zero. The divisor is a
// full 32-bit product (a 16-bit one would wrap above 32767); the result
// saturates at the 32-bit range; a zero weight gives 0.
std::int32_t EquivalentMinutes(std::int32_t calories, std::uint16_t weight, int index);

// The stored favourite activity, or -1 when none (absent or outside 0..129).
int FavoriteActivity(const SettingsStore& settings);
// The stored "Current Weight" of the calculator, or -1 when none was stored yet.
int CurrentWeight(const SettingsStore& settings);

// The status-bar text for a day's Calories: empty when the Calories are -1 or
// no usable weight is stored; the request to choose a favourite when none is
// stored; else "Caloric equivalence: N minutes of <activity>".
std::string caloricEquivalenceText(const SettingsStore& settings, std::int32_t dayCalories);

// Whether a document view must force dialog 260 open: no weight stored yet.
bool caloricExpenditureNeeded(const SettingsStore& settings);
// Runs dialog 260 through `launcher` for as long as no weight is stored.
void forceCaloricExpenditure(const SettingsStore& settings, DialogLauncher& launcher);

// The state of dialog 260 ("Caloric Expenditure") while it is open. Construction
// is the opening: weight, duration and activity are read from section "CalExp"
// with their defaults and ranges. Each event returns the controls it refreshed.
// Only the favourite-activity events and confirm() write to the settings;
// dropping the model without confirm() is closing the dialog any other way.
class CaloricExpenditureModel {
 public:
  static constexpr int kDialog = kCaloricExpenditureDialogId;
  // Control numbers.
  static constexpr int kActivityList = 261;   // one row per ActivityTable row
  static constexpr int kFavoriteButton = 253;
  static constexpr int kPoundsText = 167;
  static constexpr int kKilogramsText = 256;
  static constexpr int kWeightSpin = 154;
  static constexpr int kDurationText = 254;
  static constexpr int kDurationSpin = 155;
  static constexpr int kCaloriesText = 255;
  static constexpr int kRepeatsText = 147;

  static constexpr std::uint16_t kWeightMin = 100, kWeightMax = 300;
  static constexpr std::uint16_t kDurationMin = 10, kDurationMax = 180;

  explicit CaloricExpenditureModel(SettingsStore& settings);

  std::uint16_t weight() const { return weight_; }
  std::uint16_t duration() const { return duration_; }
  // The selected row of list 261.
  int activity() const { return activity_; }
  // Calories spent by the weight in the duration of the selected activity.
  std::uint32_t calories() const { return CaloriesExpended(weight_, duration_, activity_); }

  // Texts of 167 (pounds), 256 (whole kilograms), 254 (minutes), 255 (Calories)
  // and 147 (repeats, e.g. "7.8 times."); empty for any other number.
  std::string controlText(int control) const;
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

  // A row of list 261 selected: 255 and 147; nothing for an index outside the table.
  RefreshedControls selectActivity(int index);
  // A row double-clicked: selected as above, and stored at once as the favourite.
  FileStatus doubleClickActivity(int index);
  // Button 253: the selected row stored at once as the favourite.
  FileStatus setFavoriteActivity();

  // OK: writes "Current Weight", "Duration" and "Activity", then calls
  // `raiseRequirementsChanged` (when given). Returns the first failed write.
  FileStatus confirm(const std::function<void()>& raiseRequirementsChanged = {});

 private:
  RefreshedControls stepWeight(int delta);
  RefreshedControls stepDuration(int delta);

  SettingsStore& settings_;
  std::uint16_t weight_;
  std::uint16_t duration_;
  int activity_;
};

namespace expenditure_sid {
inline constexpr int kActivityName0 = 500;  // + activity index
inline constexpr int kChooseFavoriteExercise = 20068;
inline constexpr int kCaloricEquivalence = 94000;  // "Caloric equivalence: "
inline constexpr int kMinutesOf = 94001;           // " minutes of "
inline constexpr int kCalExpTitle = 94010;
inline constexpr int kSetFavoriteActivity = 94011;
inline constexpr int kCaloriesExpended = 94012;
inline constexpr int kRepeatLine1 = 94013;  // "Everything else being the same,"
inline constexpr int kRepeatLine2 = 94014;  // "this activity should result in one"
inline constexpr int kRepeatLine3 = 94015;  // "pound weight loss if repeated"
inline constexpr int kTimes = 94016;        // " times."
}  // namespace expenditure_sid

}  // namespace px
