/*
 * Moves the caller's arguments into the settings and personal food stores; the other members start
 * from their own defaults.
 */
#include "models/workbench.h"

namespace px {

Workbench::Workbench(std::string settingsPath, std::string personalFoodPath)
    : settings_(std::move(settingsPath)), personalFoods_(std::move(personalFoodPath)) {}

Workbench::Workbench(SettingsStore settings, std::string personalFoodPath)
    : settings_(std::move(settings)), personalFoods_(std::move(personalFoodPath)) {}

}  // namespace px
