#pragma once
// The body mass index calculator: the index from weight and height, the index as a
// percentage of the average for the person's sex, the weight class, and the
// mortality ratio, compared with people of average weight, for one of six causes of
// death; and the model of its dialog 113 ("Body Mass Index") with its three-bar chart.
//
// BodyMassIndexModel holds the dialog's state and carries out its events. It reads
// section "BMI" when it is made, writes it only in confirm(), and changes nothing
// else; dropping it without confirm() is the dialog's Cancel.

#include <cstdint>
#include <string>
#include <vector>

#include "domain/calc/calc_strings.h"
#include "models/dialog_model.h"
#include "models/chart_state.h"
#include "domain/core/file_status.h"

namespace px {

class SettingsStore;

// Sex as section "BMI" stores it.
inline constexpr std::uint16_t kBmiFemale = 0;
inline constexpr std::uint16_t kBmiMale = 1;

inline constexpr int kBmiCauseCount = 6;
inline constexpr int kWeightClassCount = 7;

// Average and obesity index of one sex, in single precision.
struct BmiNorm {
  float average;  // "Avg."
  float obese;    // "Obese"
};
// Indexed by the sex of section "BMI": [0] female, [1] male.
inline constexpr BmiNorm AverageBmi[2] = {{22.1f, 25.2f}, {22.7f, 26.1f}};

// Lowest percentage of the average index in each weight class 0..6.
inline constexpr int kWeightClassFloor[kWeightClassCount] = {0, 80, 90, 110, 120, 130, 140};

// Mortality ratio in percent of that of people of average weight, by weight class.
struct MortalityRow {
  int causeText;  // string id of the cause, the combo item
  std::int16_t male[kWeightClassCount];
  std::int16_t female[kWeightClassCount];
};
// The causes in combo order.
inline constexpr MortalityRow MortalityTable[kBmiCauseCount] = {
    // Total deaths
    {calc_sid::kCauseTotalDeaths + 0, {125, 105, 100, 115, 127, 146, 187}, {119, 96, 100, 117, 129, 146, 189}},
    // Coronary heart disease
    {calc_sid::kCauseTotalDeaths + 1, {88, 90, 100, 123, 132, 155, 195}, {101, 89, 100, 123, 139, 154, 207}},
    // Cancer
    {calc_sid::kCauseTotalDeaths + 2, {133, 113, 100, 102, 109, 114, 133}, {96, 92, 100, 110, 119, 123, 155}},
    // Diabetes
    {calc_sid::kCauseTotalDeaths + 3, {88, 84, 100, 165, 256, 351, 519}, {65, 61, 100, 192, 334, 378, 790}},
    // Digestive disease
    {calc_sid::kCauseTotalDeaths + 4, {139, 128, 100, 145, 188, 289, 399}, {158, 92, 100, 166, 161, 219, 229}},
    // Cerebral vascular disease
    {calc_sid::kCauseTotalDeaths + 5, {121, 109, 100, 115, 117, 154, 227}, {133, 98, 100, 109, 116, 140, 152}},
};

// inches × 2.54 × 0.01, rounded to single precision.
float MetresFromInches(std::uint16_t inches);
// kg / (m × m) in single precision, kg from KgFromLb and m from MetresFromInches.
float BodyMassIndex(std::uint16_t pounds, std::uint16_t inches);
// The index as a whole percentage of the average index of `sex` (truncated).
int PercentOfAverageBmi(float index, std::uint16_t sex);
// The weight class 0..6 of a percentage of the average index.
int WeightClass(int percent);
// MortalityTable[cause] for the sex and weight class; `sex` non-zero is male. 0 for a
// cause or class outside the table.
std::int16_t MortalityRatio(int cause, std::uint16_t sex, int weightClass);
// The index in at most 4 significant digits, as a general-format conversion gives
// it, without a trailing decimal point: 24.21, 4.866, 122.1, 20.
std::string BmiText(float index);

class BodyMassIndexModel {
 public:
  static constexpr int kDialog = 113;
  // Control numbers.
  static constexpr int kChart = 138;
  static constexpr int kWeightSpin = 154;
  static constexpr int kHeightText = 160;
  static constexpr int kHeightSpin = 161;
  static constexpr int kMaleRadio = 162;
  static constexpr int kFemaleRadio = 163;
  static constexpr int kWeightText = 167;
  static constexpr int kIndexText = 173;
  static constexpr int kCentimetreText = 200;
  static constexpr int kPrintButton = 222;
  static constexpr int kCauseCombo = 225;
  static constexpr int kPercentText = 226;
  static constexpr int kRatioText = 227;
  static constexpr int kKilogramText = 256;

  static constexpr std::uint16_t kWeightMin = 50, kWeightMax = 400, kWeightStep = 5;
  static constexpr std::uint16_t kHeightMin = 48, kHeightMax = 85;

  // Opening: reads "Weight", "Height", "Sex" and "Mortality" from section "BMI" with
  // their defaults and ranges, sets up the chart, computes and displays.
  explicit BodyMassIndexModel(SettingsStore& settings);

  std::uint16_t weight() const { return weight_; }
  std::uint16_t height() const { return height_; }
  // 1 male ("&Male" checked), 0 female.
  std::uint16_t sex() const { return sex_; }
  bool male() const { return sex_ != kBmiFemale; }
  int cause() const { return cause_; }
  float index() const { return index_; }
  int percent() const { return percent_; }
  int weightClass() const { return weightClass_; }
  std::int16_t ratio() const { return ratio_; }

  // Texts of 160, 167, 173, 200, 226, 227 and 256; empty for any other number.
  std::string controlText(int control) const;
  // The combo's items, in order.
  static std::vector<std::string> causeItems();
  // Chart 138 as the dialog has set it so far.
  const ChartState& chart() const { return chart_; }
  // Spins 154 and 161.
  std::vector<SpinSetup> spinSetups() const;

  // Spin 154: steps of 5 that keep a stored offset (52 steps down to 47); at or beyond
  // a bound it sets the bound. Texts 167 and 256 are refreshed and the computation runs.
  RefreshedControls weightUp();
  RefreshedControls weightDown();
  // Spin 161: steps of 1 within 48..85, then texts 160 and 200 and the computation;
  // at a bound nothing changes and nothing is refreshed.
  RefreshedControls heightUp();
  RefreshedControls heightDown();
  // The numbers behind the spins with their ranges, and a typed number for a spin
  // (the same texts refresh as for its steps; outside the range, nothing).
  std::vector<SpinNumber> spinNumbers() const;
  RefreshedControls typeNumber(int spin, int value);
  // Radios 162 and 163 and combo 225: each runs the computation. A cause outside the
  // combo's items is ignored.
  RefreshedControls chooseMale();
  RefreshedControls chooseFemale();
  RefreshedControls chooseCause(int cause);
  // Button 222: prints the chart.
  void print();

  // OK: writes "Weight", "Height", "Mortality" and "Sex" to section "BMI". Returns the
  // first write failure, if any.
  FileStatus confirm();

 private:
  RefreshedControls stepHeight(int delta);
  RefreshedControls compute(RefreshedControls refreshed);
  void labelChart();

  SettingsStore& settings_;
  std::uint16_t weight_ = 225;
  std::uint16_t height_ = 66;
  std::uint16_t sex_ = kBmiMale;
  int cause_ = 0;
  float index_ = 0;
  int percent_ = 0;
  int weightClass_ = 0;
  std::int16_t ratio_ = 0;
  ChartState chart_;
};

}  // namespace px
