#pragma once
// The preferred daily intake ranges: for each nutrient 1..27 a "from" and a "to"
// value, kept in section "NIP" as "F1".."F27" and "T1".."T27"; the ranges derived
// from the requirement vector that the "RDA" buttons fill in; and the loading of the
// ranges when a window is first shown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domain/nutrients/nutrient_vector.h"

namespace px {

class AnalysisState;
class DialogLauncher;
class Messenger;
class SettingsStore;

// Dialog 137, which edits the ranges, and section "NIP" of the settings, where they
// are kept as "F1".."F27" and "T1".."T27".
namespace intake_preference {
inline constexpr int kDialog = 137;
inline constexpr const char* kSection = "NIP";
// Keys "F"+i and "T"+i of nutrient i.
std::string fromKey(int nutrient);
std::string toKey(int nutrient);
}  // namespace intake_preference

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

// A box's text as the intake preference dialog accepts an integer: blanks, an
// optional sign, at least one digit, blanks. Too many digits saturate (and so fail
// the range check); anything else is no integer.
std::optional<std::int64_t> BoxInteger(std::string_view text);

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

}  // namespace px
