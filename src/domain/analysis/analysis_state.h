#pragma once
// AnalysisState: the analysis values every document window shares: the requirement
// vector, the preferred intake ranges PreferredFrom and PreferredTo, the flag
// RequirementsChanged and the fat warning level.
//
// The program holds one instance (in its Workbench) and hands it to every window,
// dialog model and command, so all windows see the same values; a test hands its
// own instance to the functions and models that take one.

#include <cstdint>

#include "domain/files/file_status.h"
#include "domain/files/setting.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

class DialogLauncher;
class SettingsStore;

inline constexpr std::uint16_t kDefaultFatWarningLevel = 30;
// The fat warning level, a percent of the Calories (the dialog keeps it to 0..99).
inline constexpr WholeSetting kFatWarningSetting{{"Options", "Fat Warning Percent"}, kDefaultFatWarningLevel, 0, 99};

class AnalysisState {
 public:
  // Requirements all zero, ranges all zero, flag lowered, warning level 30.
  AnalysisState() = default;

  const NutrientVector& requirements() const { return requirements_; }
  void setRequirements(const NutrientVector& requirements) { requirements_ = requirements; }

  const NutrientVector& preferredFrom() const { return preferredFrom_; }
  const NutrientVector& preferredTo() const { return preferredTo_; }
  // Replaces both ranges at once.
  void setPreferredRanges(const NutrientVector& from, const NutrientVector& to);

  bool requirementsChanged() const { return requirementsChanged_; }
  // Confirming the caloric need, intake preference or caloric expenditure dialog
  // raises the flag; the next refreshRequirements() recomputes and lowers it.
  void raiseRequirementsChanged() { requirementsChanged_ = true; }

  // A window is first shown: computes the requirements from the stored profile
  // (LoadRequirements, which forces dialog 103 while no profile is stored) and
  // lowers the flag.
  void computeRequirements(SettingsStore& settings, DialogLauncher& launcher);
  // Before the requirement bars are drawn: recomputes the requirements only when
  // the flag is raised, then lowers it. True when they were recomputed.
  bool refreshRequirements(SettingsStore& settings, DialogLauncher& launcher);
  // A window is first shown: fills the preferred ranges from the settings, forcing
  // dialogs 103 and 137 while no preference is stored (LoadIntakePreferences).
  void loadPreferredRanges(SettingsStore& settings, DialogLauncher& launcher);

  std::uint16_t fatWarningLevel() const { return fatWarningLevel_; }
  // A window is created: the level is read from "Fat Warning Percent" of section
  // "Options", default 30, taken as it stands.
  void loadFatWarningLevel(const SettingsStore& settings);
  // The fat warning dialog was confirmed: the level takes effect at once and is
  // stored. Returns the outcome of the write; the level in memory changes either way.
  FileStatus setFatWarningLevel(std::uint16_t level, SettingsStore& settings);

 private:
  NutrientVector requirements_;
  NutrientVector preferredFrom_;
  NutrientVector preferredTo_;
  bool requirementsChanged_ = false;
  std::uint16_t fatWarningLevel_ = kDefaultFatWarningLevel;
};

}  // namespace px
