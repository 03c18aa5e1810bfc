#pragma once
// The "Units" option (section "Options", key "Units"): whether the program shows
// weights, heights, blood sugar and cholesterol in US units ("US": pounds, feet and
// inches, mg/dL) or metric ones ("metric": kilograms, centimetres, mmol/L). While
// it is not stored the program shows US units; the profile's first confirmation
// stores it from how the profile was typed.

#include <optional>
#include <string_view>

#include "domain/base/measure_units.h"
#include "domain/files/setting.h"

namespace px {

inline constexpr TextSetting kUnitsSetting{{"Options", "Units"}, ""};

// "US" or "metric".
std::string_view unitSystemText(UnitSystem system);
// The stored option; none while it is not stored (or reads as neither).
std::optional<UnitSystem> storedUnitSystem(const SettingsStore& settings);
// The units to show in: the stored option, US while there is none.
UnitSystem unitSystem(const SettingsStore& settings);

}  // namespace px
