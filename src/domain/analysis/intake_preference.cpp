/*
 * Turns a requirement vector into suggested intake ranges through a rule table, and reads the
 * user's own ranges from the settings or has dialogs ask for them. LoadIntakePreferences lets the
 * single key F1 decide: when it holds text, every pair is parsed and handed to the state;
 * otherwise the profile dialog runs before the range dialog. On that second path this code does
 * not set the state's ranges itself.
 */
#include "domain/analysis/intake_preference.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "domain/analysis/requirements.h"
#include "domain/analysis/analysis_state.h"
#include "domain/analysis/analysis_strings.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr const char* kDefaultFromText = "1";
constexpr const char* kDefaultToText = "9999";

// One end of an RDA range: R × num / den, or a fixed value where num is 0.
struct RangeEnd {
  // A num of 0 selects the fixed value, so a share must have a nonzero num, and its den must never
  // be 0.
  std::int32_t num;
  std::int32_t den;
  std::int32_t fixed;
};
struct RangeRule {
  RangeEnd from;
  RangeEnd to;
};
constexpr RangeEnd share(std::int32_t num, std::int32_t den) { return {num, den, 0}; }
constexpr RangeEnd fixed(std::int32_t value) { return {0, 1, value}; }
constexpr RangeRule kUsual = {share(1, 1), share(170, 100)};

// By nutrient 0..27 (0 unused).
constexpr RangeRule kRdaRules[kNutrientCount] = {
    {fixed(0), fixed(0)},           // weight, unused
    {share(9, 10), share(11, 10)},  // energy
    {share(9, 10), share(12, 10)},  // protein
    {share(1, 1), share(15, 10)},   // carbohydrate
    {share(1, 2), share(1, 1)},     // total fat
    {share(1, 2), share(1, 1)},     // saturated fat
    {share(1, 2), share(15, 10)},   // monounsaturated fat
    {share(1, 2), share(1, 1)},     // polyunsaturated fat
    {fixed(0), share(1, 1)},        // cholesterol
    kUsual,
    kUsual,
    kUsual,
    kUsual,
    kUsual,
    kUsual,
    kUsual,
    kUsual,  // fiber .. vit B6
    kUsual,
    kUsual,
    kUsual,
    kUsual,
    kUsual,
    kUsual,
    kUsual,
    kUsual,                      // folate .. copper
    {fixed(1100), fixed(2800)},  // sodium
    kUsual,                      // potassium
    {fixed(0), fixed(0)},        // alcohol
};

// Truncates toward zero: a requirement of 55 with share(170, 100) gives 9350 / 100 = 93.
std::int32_t rangeEnd(const RangeEnd& end, std::int32_t requirement) {
  if (end.num == 0) return end.fixed;
  // Multiplying in 64 bits avoids signed overflow; the cast then keeps the low 32 bits, and the
  // division works on that reduced value.
  const auto product = static_cast<std::int32_t>(static_cast<std::int64_t>(requirement) * end.num);
  return product / end.den;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

namespace intake_preference {
std::string fromKey(int nutrient) { return "F" + std::to_string(nutrient); }
std::string toKey(int nutrient) { return "T" + std::to_string(nutrient); }
}  // namespace intake_preference

using intake_preference::fromKey;
using intake_preference::toKey;

IntakeRanges RdaRanges(const NutrientVector& r) {
  IntakeRanges ranges;
  for (int i = 1; i < kNutrientCount; ++i) {
    ranges.from[i] = rangeEnd(kRdaRules[i].from, r[i]);
    ranges.to[i] = rangeEnd(kRdaRules[i].to, r[i]);
  }
  return ranges;
}

// Never fails: "12abc" gives 12, while an empty text or a lone sign gives 0.
std::int32_t DecimalValue(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::uint32_t value = 0;  // wraps as 32-bit arithmetic does
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    value = value * 10u + static_cast<std::uint32_t>(text[at] - '0');
  // Negating while still unsigned keeps the arithmetic defined for every value, including
  // 2147483648.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

// Stricter than DecimalValue: the whole text must be consumed, so "12.5" and "12 g" are refused
// where DecimalValue would return 12.
std::optional<std::int64_t> BoxInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::size_t digitsStart = at;
  std::int64_t value = 0;
  // The cap of 2^40 is applied after each digit, so the next multiplication by 10 cannot overflow
  // 64 bits, however long the text is.
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), std::int64_t{1} << 40);
  // Catches an empty or blank text and a sign without digits.
  if (at == digitsStart) return std::nullopt;
  while (at < text.size() && isBlank(text[at])) ++at;
  if (at != text.size()) return std::nullopt;
  return negative ? -value : value;
}

// A missing F1 and an empty one count alike, because the default is the empty text. No other key
// is consulted.
bool IntakePreferenceStored(const SettingsStore& settings) {
  return !settings.readText(intake_preference::kSection, fromKey(1), "").empty();
}

IntakeRanges StoredIntakePreferences(const SettingsStore& settings) {
  IntakeRanges ranges;
  for (int i = 1; i < kNutrientCount; ++i) {
    ranges.from[i] = DecimalValue(settings.readText(intake_preference::kSection, fromKey(i), kDefaultFromText));
    ranges.to[i] = DecimalValue(settings.readText(intake_preference::kSection, toKey(i), kDefaultToText));
  }
  return ranges;
}

void LoadIntakePreferences(SettingsStore& settings, DialogLauncher& launcher, AnalysisState& state) {
  if (IntakePreferenceStored(settings)) {
    const IntakeRanges stored = StoredIntakePreferences(settings);
    state.setPreferredRanges(stored.from, stored.to);
    return;
  }
  // Reads the settings afresh on each call, so it sees what the dialog has just written.
  auto noAge = [&] { return readWhole(settings, caloric_need::kAge, 0) == 0; };
  while (noAge() && !launcher.programEnding()) {
    // Cancelling asks again. Confirming with the age still 0 leaves the loop, since another round
    // could go on the same way without end.
    if (launcher.runDialog(caloric_need::kDialog) && noAge()) break;
  }
  // Reached even when the age is still 0. Once the program is ending, neither loop opens a dialog.
  while (!IntakePreferenceStored(settings) && !launcher.programEnding()) {
    if (launcher.runDialog(intake_preference::kDialog)) break;
  }
}

}  // namespace px
