#pragma once
// Caloric expenditure: the Calories spent in 130 activities, the number of
// repeats that lose one pound, the favourite activity and the caloric
// equivalence of a day's Calories.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "domain/files/setting.h"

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

// Whether `index` is one of the 130 activities.
inline constexpr bool isActivity(int index) { return index >= 0 && index < kActivityCount; }

// Section "CalExp" of the settings: what dialog 260 opens with and the ranges it
// keeps; the favourite activity is -1 while none is chosen.
namespace calexp_settings {
inline constexpr std::string_view kSection = "CalExp";
inline constexpr WholeSetting kCurrentWeight{{kSection, "Current Weight"}, 200, 100, 300};
// The current weight as typed with its unit ("80 kg"), beside its whole pounds.
inline constexpr TextSetting kCurrentWeightAsTyped{{kSection, "Current Weight as typed"}, ""};
inline constexpr WholeSetting kDuration{{kSection, "Duration"}, 45, 10, 180};
inline constexpr WholeSetting kActivity{{kSection, "Activity"}, 0, 0, kActivityCount - 1};
inline constexpr WholeSetting kFavorite{{kSection, "Favorite Activity"}, -1, 0, kActivityCount - 1};
}  // namespace calexp_settings

// Name of activity 0..129.
std::string_view activityName(int index);

// Calories spent by `weight` pounds in `minutes` of activity `index` (0..129):
// weight × minutes × factor / 1100 in unsigned 32-bit arithmetic, truncating.
std::uint32_t CaloriesExpended(std::uint16_t weight, std::uint16_t minutes, int index);

// How many times `calories` must be spent to lose one pound (3200 Calories).
// `calories` must be positive.
double PoundRepeats(double calories);
// The same for one kilogram (3200 Calories a pound, 0.453592 kg a pound).
double KilogramRepeats(double calories);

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

namespace expenditure_sid {
inline constexpr int kActivityName0 = 500;  // + activity index
inline constexpr int kChooseFavoriteExercise = 20068;
inline constexpr int kCaloricEquivalence = 94000;  // "Caloric equivalence: "
inline constexpr int kMinutesOf = 94001;           // " minutes of "
inline constexpr int kCalExpTitle = 94010;
inline constexpr int kSetFavoriteActivity = 94011;
inline constexpr int kCaloriesExpended = 94012;
inline constexpr int kRepeatLine1 = 94013;        // "Everything else being the same,"
inline constexpr int kRepeatLine2 = 94014;        // "this activity should result in one"
inline constexpr int kRepeatLine3 = 94015;        // "pound weight loss if repeated"
inline constexpr int kRepeatLine3Metric = 94017;  // "kilogram weight loss if repeated"
inline constexpr int kTimes = 94016;              // " times."
}  // namespace expenditure_sid

}  // namespace px
