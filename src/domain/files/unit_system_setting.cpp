/*
 * Turns the stored units text into a UnitSystem and back; a missing or unrecognised text shows as
 * US units.
 */
#include "domain/files/unit_system_setting.h"

#include <cctype>
#include <string>

namespace px {

std::string_view unitSystemText(UnitSystem system) { return system == UnitSystem::kMetric ? "metric" : "US"; }

std::optional<UnitSystem> storedUnitSystem(const SettingsStore& settings) {
  if (!isStored(settings, kUnitsSetting)) return std::nullopt;
  std::string text;
  // Case, spaces and tabs are dropped, so " Metric" matches "metric". The unsigned char cast keeps
  // std::tolower defined for bytes above 127.
  for (char c : readText(settings, kUnitsSetting))
    if (c != ' ' && c != '\t') text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text == "us") return UnitSystem::kUs;
  if (text == "metric") return UnitSystem::kMetric;
  return std::nullopt;
}

UnitSystem unitSystem(const SettingsStore& settings) { return storedUnitSystem(settings).value_or(UnitSystem::kUs); }

}  // namespace px
