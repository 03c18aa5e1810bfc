/*
 * Holds the chosen unit system while the dialog is open. The constructor loads the stored choice,
 * choose changes it in memory, and only confirm writes it to the settings.
 */
#include "models/units_option.h"

#include "domain/files/settings_store.h"
#include "domain/files/unit_system_setting.h"
#include "resources/string_table.h"

namespace px {

namespace {
constexpr int kCaption = 87010;      // "Units"
constexpr int kExplanation = 87011;  // what the choice changes
constexpr int kUsChoice = 87012;
constexpr int kMetricChoice = 87013;
}  // namespace

UnitsOptionModel::UnitsOptionModel(SettingsStore& settings) : settings_(settings), choice_(unitSystem(settings)) {}

std::string UnitsOptionModel::caption() { return std::string(str(kCaption)); }
std::string UnitsOptionModel::explanation() { return std::string(str(kExplanation)); }
std::string UnitsOptionModel::choiceText(UnitSystem system) {
  return std::string(str(system == UnitSystem::kMetric ? kMetricChoice : kUsChoice));
}

FileStatus UnitsOptionModel::confirm() {
  SettingsStore::Batch batch(settings_);
  // The choice is stored as text, and the status of the commit goes back to the caller.
  batch.write(kUnitsSetting, unitSystemText(choice_));
  return batch.commit();
}

}  // namespace px
