#pragma once
// The model of dialog 137, "NUTRIENT INTAKE PREFERENCE", which edits the preferred
// daily intake ranges.

#include <array>
#include <cstdint>
#include <string>

#include "domain/analysis/intake_preference.h"
#include "domain/files/file_status.h"
#include "models/dialog_model.h"

namespace px {

class AnalysisState;
class DialogLauncher;
class Messenger;
class SettingsStore;

// The model of dialog 137. It holds a "from" and a "to" value per nutrient (16-bit)
// and the text of each of the 54 edit boxes as typed. It reads section "NIP" when it
// is made and writes it only in confirm(); dropping it without a confirm() that
// succeeded is the dialog's Cancel.
class IntakePreferenceModel {
 public:
  static constexpr int kDialog = intake_preference::kDialog;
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

  static constexpr const char* kSection = intake_preference::kSection;

  static int fromBox(int nutrient) { return kFromBoxBase + nutrient; }
  static int toBox(int nutrient) { return kToBoxBase + nutrient; }
  static int rdaButton(int nutrient) { return kRdaButtonBase + nutrient; }
  // Row label ("energy" .. "alcohol") and short unit of nutrient i.
  static std::string rowLabel(int nutrient);
  static std::string unitText(int nutrient);

  // Opening: the requirements (LoadRequirements, which runs dialog 103 first while no
  // profile is stored) and their RdaRanges; each value from "F"+i / "T"+i when that
  // key is a non-empty text, otherwise from the RdaRanges; every box shows its value.
  IntakePreferenceModel(SettingsStore& settings, Messenger& messenger, DialogLauncher& launcher, AnalysisState& state);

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
