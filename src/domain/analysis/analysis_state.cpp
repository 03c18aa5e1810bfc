/*
 * Fills the shared analysis values from the settings, and holds back the recomputing of the
 * requirements until the change flag is raised.
 */
#include "domain/analysis/analysis_state.h"

#include "domain/analysis/intake_preference.h"
#include "domain/analysis/requirements.h"
#include "domain/files/settings_store.h"

namespace px {

void AnalysisState::setPreferredRanges(const NutrientVector& from, const NutrientVector& to) {
  preferredFrom_ = from;
  preferredTo_ = to;
}

void AnalysisState::computeRequirements(SettingsStore& settings, DialogLauncher& launcher) {
  requirements_ = LoadRequirements(settings, launcher);
  // Lowered after the load, so a flag raised while LoadRequirements runs is cleared too and the
  // next refresh does not compute again.
  requirementsChanged_ = false;
}

bool AnalysisState::refreshRequirements(SettingsStore& settings, DialogLauncher& launcher) {
  if (!requirementsChanged_) return false;
  computeRequirements(settings, launcher);
  return true;
}

void AnalysisState::loadPreferredRanges(SettingsStore& settings, DialogLauncher& launcher) {
  LoadIntakePreferences(settings, launcher, *this);
}

void AnalysisState::loadFatWarningLevel(const SettingsStore& settings) {
  fatWarningLevel_ = static_cast<std::uint16_t>(readWhole(settings, kFatWarningSetting));
}

FileStatus AnalysisState::setFatWarningLevel(std::uint16_t level, SettingsStore& settings) {
  // Set before the write, so every window works with the new level even while the file cannot be
  // written.
  fatWarningLevel_ = level;
  return settings.write(kFatWarningSetting, level);
}

}  // namespace px
