#pragma once
// A body measure kept as it was typed ("80 kg", "180 cm") beside the setting that
// holds it in whole pounds or inches, for the calculators whose numbers can be
// typed with a unit: the typed form counts only while it gives the number stored,
// and it is what the window shows in the unit it was typed in.

#include <cstdint>
#include <optional>
#include <string>

#include "domain/base/measure_units.h"
#include "domain/files/setting.h"
#include "domain/files/settings_store.h"

namespace px {

// The form kept at `key`, when it gives `stored` in the quantity's US unit.
std::optional<Measure> storedTypedMeasure(const SettingsStore& settings, const TextSetting& key, Quantity q,
                                          int stored);
// Writes `typed` at `key` (empty for none; nothing while neither is there).
void writeTypedMeasure(SettingsStore::Batch& batch, const SettingsStore& settings, const TextSetting& key,
                       const std::optional<Measure>& typed);
// The kilograms a calculator shows beside `pounds`: as typed when typed in
// kilograms, else the whole kilograms of the pounds (truncated).
std::string kilogramsText(std::uint16_t pounds, const std::optional<Measure>& typed);
// The kilograms of a weight kept in whole `pounds` as a window under `units` shows
// them: under US units kilogramsText(); under metric ones, where the kilograms come
// first, as typed when typed in kilograms, else converted to one decimal ("72.1").
std::string kilogramsShown(std::uint16_t pounds, const std::optional<Measure>& typed, UnitSystem units);
// A line's weight in the user's units: "176 lb" under US units (the whole pounds
// stored), "80 kg" under metric ones (kilograms as kilogramsShown()).
std::string weightInUsersUnits(std::uint16_t pounds, const std::optional<Measure>& typed, UnitSystem units);
// A line's weight naming both units, the user's first: "159 lb (72 kg)" under US
// units, "72 kg (159 lb)" under metric ones (kilograms as kilogramsShown()).
std::string weightInBothUnits(std::uint16_t pounds, const std::optional<Measure>& typed, UnitSystem units);

}  // namespace px
