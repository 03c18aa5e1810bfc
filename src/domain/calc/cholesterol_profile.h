#pragma once
// The cholesterol profiler: the class of each of the four blood lipid values (total
// cholesterol TC, LDL, HDL and triglyceride TRI, mg/dl), the population's lower, middle
// and upper values for a sex and age group, the heart-disease risk from the ratio of
// total cholesterol to HDL, an estimate of LDL from the other three; and the model of
// its dialog 102 ("Cholesterol Profile") with one small chart per measure.
//
// CholesterolProfileModel holds the dialog's state and carries out its events. It
// reads section "Cholesterol Profile" when it is made, writes it only in save(), and
// changes nothing else; dropping it without save() is the dialog's Cancel.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/dialog_model.h"
#include "models/chart_state.h"
#include "domain/core/file_status.h"

namespace px {

class SettingsStore;

enum class Lipid : int { kTc = 0, kLdl = 1, kHdl = 2, kTri = 3 };
inline constexpr int kLipidCount = 4;
inline constexpr Lipid kLipids[kLipidCount] = {Lipid::kTc, Lipid::kLdl, Lipid::kHdl, Lipid::kTri};
inline constexpr int kLipidAgeGroupCount = 5;  // "20 - 29", "30 - 39", "40 - 49", "50 - 59", "60+"

// Sex as the profiler stores it.
inline constexpr std::uint16_t kLipidMale = 0;
inline constexpr std::uint16_t kLipidFemale = 1;

// Rows of LipidNorms.
enum LipidNormRow : int { kNormBot = 0, kNormMid = 1, kNormTop = 2 };

// LipidNorms[measure][sex][row][age group], mg/dl. The "Mid" row is also the value a
// measure takes when it has never been stored.
inline constexpr std::int16_t LipidNorms[kLipidCount][2][3][kLipidAgeGroupCount] = {
    {// TC
     {{153, 172, 185, 188, 189}, {172, 194, 207, 211, 210}, {194, 218, 231, 235, 234}},
     {{152, 161, 175, 196, 204}, {172, 180, 197, 219, 226}, {192, 201, 221, 244, 252}}},
    {// LDL
     {{91, 109, 118, 121, 123}, {109, 128, 138, 144, 145}, {128, 149, 160, 165, 168}},
     {{86, 94, 105, 116, 126}, {105, 113, 125, 140, 150}, {122, 134, 148, 164, 176}}},
    {// HDL
     {{38, 37, 37, 37, 40}, {45, 44, 44, 45, 49}, {51, 51, 52, 53, 62}},
     {{46, 45, 48, 50, 50}, {53, 54, 57, 61, 61}, {63, 64, 67, 72, 74}}},
    {// TRI
     {{67, 78, 88, 87, 85}, {91, 109, 123, 122, 116}, {128, 160, 174, 175, 159}},
     {{59, 59, 67, 79, 82}, {80, 79, 91, 105, 110}, {108, 110, 127, 145, 153}}},
};

// The class text of a value: "LOW", "BORDERLINE LOW", "DESIRABLE", "BORDERLINE HIGH",
// "HIGH" or "VERY HIGH". TC and LDL count 20 more in age group 0 ("20 - 29").
std::string_view LipidClass(Lipid measure, std::uint16_t value, std::uint16_t ageGroup);
// The risk text of the ratio TC × 10 / HDL (tenths, truncated) against the thresholds
// of the sex (1 female, otherwise male).
std::string_view HeartRiskClass(std::uint16_t tc, std::uint16_t hdl, std::uint16_t sex);
// TC − HDL + truncate(TRI × −2/11): subtracts TRI / 5.5. Zero or negative when
// HDL + TRI / 5.5 reaches TC.
int EstimateLdl(std::uint16_t tc, std::uint16_t hdl, std::uint16_t tri);

class CholesterolProfileModel {
 public:
  static constexpr int kDialog = 102;
  // Control numbers. Per measure, in the order TC, LDL, HDL, TRI: charts 1000..1003,
  // spins 1007..1010, class texts 1011..1014, value texts 1015..1018.
  static constexpr int kFirstChart = 1000;
  static constexpr int kAgeGroupCombo = 1004;
  static constexpr int kEstimateButton = 1005;
  static constexpr int kFirstSpin = 1007;
  static constexpr int kFirstClassText = 1011;
  static constexpr int kFirstValueText = 1015;
  static constexpr int kRiskText = 1019;
  static constexpr int kMaleRadio = 162;
  static constexpr int kFemaleRadio = 163;
  static constexpr int kSaveButton = 1;

  static constexpr std::uint16_t kValueMin = 1, kValueMax = 500;

  static constexpr int chartControl(Lipid m) { return kFirstChart + static_cast<int>(m); }
  static constexpr int spinControl(Lipid m) { return kFirstSpin + static_cast<int>(m); }
  static constexpr int classTextControl(Lipid m) { return kFirstClassText + static_cast<int>(m); }
  static constexpr int valueTextControl(Lipid m) { return kFirstValueText + static_cast<int>(m); }

  // Opening: reads "Age Group" and "Sex", then "TC", "HDL", "LDL" and "TRI" (each
  // defaulting to its "Mid" norm for that sex and age group, brought into 1..500), and
  // draws the four charts and the risk text.
  explicit CholesterolProfileModel(SettingsStore& settings);

  std::uint16_t value(Lipid m) const { return values_[static_cast<std::size_t>(m)]; }
  std::uint16_t sex() const { return sex_; }
  bool female() const { return sex_ == kLipidFemale; }
  std::uint16_t ageGroup() const { return ageGroup_; }

  // Texts of the value, class and risk controls; empty for any other number.
  std::string controlText(int control) const;
  const ChartState& chart(Lipid m) const { return charts_[static_cast<std::size_t>(m)]; }
  // The combo's items, in order.
  static std::vector<std::string> ageGroupItems();
  // Spins 1007..1010.
  std::vector<SpinSetup> spinSetups() const;

  // A measure's spin. TC and TRI step within 1..500. LDL and HDL step down to 1 and up
  // while below the lesser of TC and 500; above it, up sets the value to that limit.
  // A change refreshes the value text, its class text, its chart and the risk text; a
  // press that leaves the value as it was refreshes nothing.
  RefreshedControls spinUp(Lipid m);
  RefreshedControls spinDown(Lipid m);
  // The four measures behind spins 1007..1010 with their ranges (LDL and HDL up to
  // the lesser of TC and 500), and a typed measure (its texts, chart and the risk;
  // outside the range, nothing).
  std::vector<SpinNumber> spinNumbers() const;
  RefreshedControls typeNumber(int spin, int value);
  // Radios 162 (sex 0) and 163 (sex 1): a change redraws the four charts and the risk.
  RefreshedControls chooseMale();
  RefreshedControls chooseFemale();
  // Combo 1004: a different age group redraws the four charts, the TC and LDL class
  // texts and the risk text. A group outside the combo's items is ignored.
  RefreshedControls chooseAgeGroup(int group);
  // "&Estimate my LDL": LDL becomes EstimateLdl of TC, HDL and TRI; an estimate of 0 or
  // less shows and stores 1, the lowest value the profiler keeps. The LDL text, its
  // class text and its chart are refreshed.
  RefreshedControls estimateLdl();

  // "&Save": writes "Sex", "Age Group", "TC", "LDL", "HDL" and "TRI", in this order.
  // Returns the first write failure, if any.
  FileStatus save();

 private:
  std::uint16_t& at(Lipid m) { return values_[static_cast<std::size_t>(m)]; }
  RefreshedControls changed(Lipid m);
  RefreshedControls redrawAll(RefreshedControls extra);
  void drawChart(Lipid m);

  SettingsStore& settings_;
  std::array<std::uint16_t, kLipidCount> values_{};
  std::uint16_t sex_ = kLipidMale;
  std::uint16_t ageGroup_ = 2;
  std::array<ChartState, kLipidCount> charts_;
};

}  // namespace px
