#pragma once
// The preferred daily intake ranges: for each nutrient 1..27 a "from" and a "to"
// value, kept in section "NIP" as "F1".."F27" and "T1".."T27"; the ranges derived
// from the requirement vector that the "RDA" buttons fill in; the loading of the
// ranges when a window is first shown; and the model of dialog 137, "NUTRIENT
// INTAKE PREFERENCE".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "models/dialog_model.h"
#include "domain/core/file_status.h"
#include "domain/core/nutrient_vector.h"

namespace px {

class AnalysisState;
class DialogLauncher;
class Messenger;
class SettingsStore;

// A preferred range per nutrient: from[i] to to[i] for i = 1..27; element 0 unused (0).
struct IntakeRanges {
  NutrientVector from;
  NutrientVector to;
};

// The ranges derived from a requirement vector R (signed 32-bit, truncating): energy
// 90..110 %, protein 90..120 %, carbohydrate 100..150 %, the fats half to all (the
// monounsaturated to 150 %), cholesterol 0 to R, fibre, vitamins, minerals and
// potassium 100..170 %, sodium 1100 to 2800, alcohol 0 to 0.
IntakeRanges RdaRanges(const NutrientVector& requirements);

// A setting's text read as a decimal number: blanks, a sign, the digits up to the
// first other character; 0 when there are none.
std::int32_t DecimalValue(std::string_view text);

// Whether a preference has ever been stored: "F1" of section "NIP" is a non-empty text.
bool IntakePreferenceStored(const SettingsStore& settings);
// The stored ranges: each "F"+i (default "1") and "T"+i (default "9999") as a
// 32-bit decimal value.
IntakeRanges StoredIntakePreferences(const SettingsStore& settings);

// Fills PreferredFrom and PreferredTo of `state`. With a stored preference they are
// read from the settings; otherwise dialog 103 is run while "Age" of section "Caloric
// Need" reads 0, then dialog 137 until a preference is stored (confirming it sets both
// ranges). A confirmed dialog ends its loop even when its settings could not be
// written, rather than asking for ever.
void LoadIntakePreferences(SettingsStore& settings, DialogLauncher& launcher, AnalysisState& state);

// The model of dialog 137. It holds a "from" and a "to" value per nutrient (16-bit)
// and the text of each of the 54 edit boxes as typed. It reads section "NIP" when it
// is made and writes it only in confirm(); dropping it without a confirm() that
// succeeded is the dialog's Cancel.
class IntakePreferenceModel {
 public:
  static constexpr int kDialog = 137;
  static constexpr int kFirstNutrient = 1;
  static constexpr int kLastNutrient = 27;
  static constexpr int kLeftColumnLast = 14;  // nutrients 1..14 left, 15..27 right
  // Control numbers of nutrient i: "from" box, "to" box, "RDA" button.
  static constexpr int kFromBoxBase = 1200;
  static constexpr int kToBoxBase = 1300;
  static constexpr int kRdaButtonBase = 1400;
  // Every box must hold an integer in this range.
  static constexpr int kValueMin = 0;
  static constexpr int kValueMax = 9999;

  static constexpr const char* kSection = "NIP";

  static int fromBox(int nutrient) { return kFromBoxBase + nutrient; }
  static int toBox(int nutrient) { return kToBoxBase + nutrient; }
  static int rdaButton(int nutrient) { return kRdaButtonBase + nutrient; }
  // Row label ("energy" .. "alcohol") and short unit of nutrient i.
  static std::string rowLabel(int nutrient);
  static std::string unitText(int nutrient);

  // Opening: the requirements (LoadRequirements, which runs dialog 103 first while no
  // profile is stored) and their RdaRanges; each value from "F"+i / "T"+i when that
  // key is a non-empty text, otherwise from the RdaRanges; every box shows its value.
  IntakePreferenceModel(SettingsStore& settings, Messenger& messenger, DialogLauncher& launcher,
                        AnalysisState& state);

  std::int16_t from(int nutrient) const { return from_[index(nutrient)]; }
  std::int16_t to(int nutrient) const { return to_[index(nutrient)]; }
  const NutrientVector& requirements() const { return requirements_; }
  const IntakeRanges& rdaRanges() const { return rda_; }

  // The text of a "from" or "to" box; empty for any other number.
  std::string boxText(int control) const;
  // The user typed into a box; other numbers are ignored.
  void setBoxText(int control, std::string text);

  // Button 1400 + k: requirements and RdaRanges afresh, nutrient k takes its RDA
  // range, and all 54 boxes show the held values again (typed text is replaced).
  // Returns the 54 boxes; nothing for a nutrient outside 1..27.
  RefreshedControls pressRda(int nutrient);

  struct ConfirmResult {
    bool accepted = false;  // the dialog closes
    int focusBox = 0;       // the box that failed its check, when not accepted
    FileStatus status;      // the first settings write that failed, when accepted
  };
  // OK: checks every box (from then to, nutrient by nutrient), showing "Please enter
  // an integer." or the range message for the first that fails; exchanges a "from"
  // above its "to"; holds the saturated fat range within the total fat range; writes
  // the 54 keys, sets PreferredFrom and PreferredTo and raises RequirementsChanged.
  ConfirmResult confirm();

 private:
  static std::size_t index(int nutrient) { return static_cast<std::size_t>(nutrient); }
  void showHeldValues();
  bool checkBox(int control, std::int16_t* value, int* failedControl);

  SettingsStore& settings_;
  Messenger& messenger_;
  DialogLauncher& launcher_;
  AnalysisState& state_;
  NutrientVector requirements_;
  IntakeRanges rda_;
  std::array<std::int16_t, kNutrientCount> from_{};
  std::array<std::int16_t, kNutrientCount> to_{};
  std::array<std::string, kNutrientCount> fromText_{};
  std::array<std::string, kNutrientCount> toText_{};
};

}  // namespace px
