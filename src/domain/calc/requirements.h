#pragma once
// The requirement model: a person profile (age, ideal weight, activity level, sex or
// condition) gives the daily requirement vector: the caloric need, protein, a
// carbohydrate minimum, fat and cholesterol maxima, a fibre target, vitamins and
// minerals from the recommended dietary allowance table, and fixed values for copper,
// sodium, potassium and alcohol. Also the model of dialog 103, "CALORIC NEED and
// NUTRIENT REQUIREMENTS", which edits the profile stored in section "Caloric Need".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/dialog_model.h"
#include "domain/calc/weight_units.h"
#include "domain/core/file_status.h"
#include "domain/core/nutrient_vector.h"

namespace px {

class AnalysisState;
class DialogLauncher;
class SettingsStore;

// Sex or condition of a profile.
enum Condition : std::uint16_t {
  kConditionMale = 0,
  kConditionFemale = 1,
  kConditionPregnant = 2,
  kConditionLactatingFirst = 3,   // 1st 6 months
  kConditionLactatingSecond = 4,  // 2nd 6 months
};
inline constexpr int kConditionCount = 5;

struct PersonProfile {
  std::uint16_t age = 0;          // years
  std::uint16_t idealWeight = 0;  // pounds
  std::uint16_t activity = 0;     // 1 sedentary .. 10 strenuous
  std::uint16_t condition = 0;    // Condition
  bool operator==(const PersonProfile&) const = default;
};

// The allowances of one RDA row, for vector elements 10 (Vit A) to 23 (Zinc), in the
// long units of the catalogue (thiamin, riboflavin and vitamin B6 in micrograms).
inline constexpr int kRdaFirstElement = 10;
inline constexpr int kRdaElementCount = 14;
using RdaRow = std::array<std::int16_t, kRdaElementCount>;
inline constexpr int kRdaRowCount = 13;
extern const std::array<RdaRow, kRdaRowCount> RdaTable;

// Age band 0..4: under 15, 15-18, 19-24, 25-50, 51 and over.
int RdaAgeBand(std::uint16_t age);
// The row for an age and condition: the band for a male, 5 + band for a female,
// 10, 11 and 12 for the pregnant and lactating conditions whatever the age. A
// condition beyond the last counts as the last.
int RdaRowIndex(std::uint16_t age, std::uint16_t condition);

// The caloric need E: ((activity − 1) × 8 × 1/9 + 12) × weight − 10 × (age − 25) in
// extended precision, truncated to 16 bits, plus 300 for a pregnancy. 1/9 is taken
// as a double, slightly below 1/9, so 180 lb, level 5, age 40 give 2649.
std::uint16_t CaloricNeed(const PersonProfile& profile);
// Protein in grams: 0.8 g per kilogram of ideal weight (truncated) for a man or
// woman, 60 when pregnant, 65 and 62 when lactating.
std::uint16_t ProteinRequirement(const PersonProfile& profile);

// The requirement vector of a profile. No side effects, no failure.
NutrientVector ComputeRequirements(std::uint16_t age, std::uint16_t idealWeight, std::uint16_t activity,
                                   std::uint16_t condition);
inline NutrientVector ComputeRequirements(const PersonProfile& p) {
  return ComputeRequirements(p.age, p.idealWeight, p.activity, p.condition);
}

// The profile stored in section "Caloric Need" ("Age", "Ideal Weight", "Activity"
// and "Sex", each read as it stands with default 0), or nothing while "Age" or
// "Ideal Weight" reads 0 (no profile confirmed yet).
std::optional<PersonProfile> StoredProfile(const SettingsStore& settings);

// The requirement vector of the stored profile. While there is none, dialog 103 is
// run through `launcher` and the settings read again, so the user cannot get past it
// without confirming once. Should a confirmed dialog still leave no profile behind
// (its settings could not be written), the values the dialog opens with are used
// instead of asking for ever.
NutrientVector LoadRequirements(SettingsStore& settings, DialogLauncher& launcher);

// The model of dialog 103. It reads section "Caloric Need" when it is made and writes
// it only in confirm(); dropping it without confirm() is the dialog's Cancel.
class CaloricNeedModel {
 public:
  static constexpr int kDialog = 103;
  // Control numbers.
  static constexpr int kAgeText = 168;
  static constexpr int kAgeSpin = 169;
  static constexpr int kPoundsText = 167;
  static constexpr int kKilogramsText = 256;
  static constexpr int kWeightSpin = 154;
  static constexpr int kActivityText = 146;
  static constexpr int kActivitySpin = 155;
  static constexpr int kConditionCombo = 1012;
  static constexpr int kEnergyText = 800;
  static constexpr int kProteinText = 301;
  static constexpr int kCarbohydrateText = 302;
  static constexpr int kTotalFatText = 303;
  static constexpr int kFirstOtherResultText = 901;  // 901..922: vector elements 5..26
  static constexpr int kAlcoholText = 923;           // keeps its "0", never written

  static constexpr std::uint16_t kAgeMin = 20, kAgeMax = 65;
  static constexpr std::uint16_t kWeightMin = 100, kWeightMax = 300;
  static constexpr std::uint16_t kActivityMin = 1, kActivityMax = 10;
  static constexpr int kWeightSpinDelay = 100;

  // Section and keys of the profile.
  static constexpr const char* kSection = "Caloric Need";
  static constexpr const char* kAgeKey = "Age";
  static constexpr const char* kWeightKey = "Weight";
  static constexpr const char* kIdealWeightKey = "Ideal Weight";
  static constexpr const char* kActivityKey = "Activity";
  static constexpr const char* kSexKey = "Sex";

  // A result text of the dialog: its control, the vector element it shows and the
  // string id of its label. 26 results (elements 1..26) and the alcohol text.
  struct ResultRow {
    int control;
    int element;
    int label;
  };
  static const std::array<ResultRow, 27>& resultRows();

  // Opening: "Age" (default 40, clamped to 20..65), "Weight" (180, 100..300),
  // "Activity" (5, 1..10) and "Sex" (0, 0..4) from section "Caloric Need".
  CaloricNeedModel(SettingsStore& settings, AnalysisState& state);

  const PersonProfile& profile() const { return profile_; }
  // The requirements of the profile as shown.
  const NutrientVector& requirements() const { return requirements_; }
  // Index of the selected item of combo 1012 (the condition).
  int conditionIndex() const { return profile_.condition; }
  // Items of combo 1012, by condition.
  static std::vector<std::string> conditionItems();

  // Texts of 168, 167, 256, 146, the 26 results and 923; empty for any other number.
  std::string controlText(int control) const;
  // Spin 154 gets "Delay" 100; the other spins keep their defaults.
  std::vector<SpinSetup> spinSetups() const;

  // Spin 169: steps of 1 within 20..65; text 168 and all 26 results.
  RefreshedControls ageUp();
  RefreshedControls ageDown();
  // Spin 154: steps of 1 within 100..300; texts 167 and 256 and elements 1..7.
  RefreshedControls weightUp();
  RefreshedControls weightDown();
  // Spin 155: steps of 1 within 1..10; text 146 and elements 1..7.
  RefreshedControls activityUp();
  RefreshedControls activityDown();
  // The numbers of spins 169, 154 and 155 with their ranges, for typing them.
  std::vector<SpinNumber> spinNumbers() const;
  // A typed number for a spin: as that many steps at once (the same texts are
  // refreshed); a number outside the spin's range, or another spin, changes nothing.
  RefreshedControls typeNumber(int spin, int value);
  // Combo 1012: the condition becomes the selected index; all 26 results. An index
  // outside the list changes nothing.
  RefreshedControls selectCondition(int index);

  // OK: writes "Age", "Weight", "Ideal Weight" (the same value), "Activity" and "Sex"
  // to section "Caloric Need" and raises RequirementsChanged. Returns the first write
  // failure, if any.
  FileStatus confirm();

 private:
  RefreshedControls step(std::uint16_t& value, int delta, std::uint16_t low, std::uint16_t high,
                         int text, bool allResults);
  void recompute();

  SettingsStore& settings_;
  AnalysisState& state_;
  PersonProfile profile_;
  NutrientVector requirements_;
};

// The profile dialog 103 opens with: the stored values clamped to its ranges, the
// dialog defaults (40, 180 lb, level 5, male) where none is stored.
PersonProfile CaloricNeedDialogProfile(const SettingsStore& settings);

}  // namespace px
