#pragma once
// The requested calorie level of generated menus (one value for the whole
// program, held by its Workbench, from setting "Zorbel calories" of section
// "Options"; 0 or less means a random level) and the model of its options dialog
// 148 ("SET PALATIX OPTIONS").
//
// MenuOptionsModel reads the setting when it is made and writes it only from a
// successful confirm(); dropping it without that is closing the dialog, which
// changes nothing.

#include <cstdint>
#include <string>

#include "domain/files/file_status.h"
#include "domain/files/setting.h"

namespace px {

class Messenger;
class SettingsStore;

// "Zorbel calories" (default 0) as the requested level, without a range check: a
// stored value from 32768 on reads negative, that is, as a random level. Read each
// time a main view is created.
std::int16_t storedRequestedMenuCalories(const SettingsStore& settings);

// The level a menu is generated at now: `requested` (the level of the options,
// as the workbench holds it) once a level is stored, and until then the level the
// options dialog opens with, the user's caloric need in range.
std::int16_t menuCaloriesToGenerate(const SettingsStore& settings, std::int16_t requested);

class MenuOptionsModel {
 public:
  static constexpr int kDialog = 148;
  static constexpr int kCaloriesField = 1000;
  static constexpr int kMinCalories = 800, kMaxCalories = 3000;
  // The level the generated menus aim at; 0 (while none is chosen) a random one.
  static constexpr WholeSetting kCaloriesSetting{{"Options", "Zorbel calories"}, 0, kMinCalories, kMaxCalories};

  // String ids of the dialog's fixed texts.
  static constexpr int kCaptionString = 95010;    // "SET PALATIX OPTIONS"
  static constexpr int kFirstLineString = 95011;  // "Palatix, generate a well-balanced daily diet"
  static constexpr int kApproximatelyString = 95012;
  static constexpr int kCaloriesLabelString = 95013;
  static constexpr int kOkString = 95014;

  // Opening: the field shows the stored level brought into 800..3000; while none is
  // stored, the caloric need of the user's profile (of the profile dialog's opening
  // values while no profile is stored either), brought into the same range.
  // `requested` is the level the menus are generated at, changed by confirm().
  MenuOptionsModel(SettingsStore& settings, std::int16_t& requested);
  // The level the field opens with, before it is brought into range.
  static int openingCalories(const SettingsStore& settings);

  const std::string& fieldText() const { return field_; }
  void setFieldText(std::string text) { field_ = std::move(text); }

  struct Outcome {
    bool accepted = false;  // the dialog closes; otherwise it stays open with field 1000 selected
    FileStatus saved;       // the settings write, when accepted
  };
  // OK: a whole number 800..3000 in the field is stored in the setting and becomes
  // the requested level at once. Anything else is reported through `messenger`
  // ("Please enter an integer." or the allowed range) and nothing is stored.
  Outcome confirm(Messenger& messenger);

 private:
  SettingsStore& settings_;
  std::int16_t& requested_;
  std::string field_;
};

}  // namespace px
