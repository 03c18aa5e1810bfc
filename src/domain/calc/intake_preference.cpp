/*
 * Derives intake ranges from a requirement vector, keeps the user's own ranges as settings texts
 * and hands them to AnalysisState. LoadIntakePreferences either passes stored ranges straight on
 * or runs dialogs until confirm() has done so. Inside the model a value has two forms, a held
 * 16-bit number and the text of its box. Typing touches only the text, and confirm() is the step
 * that checks the texts and carries them to the held numbers, the settings and the state.
 */
#include "domain/calc/intake_preference.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "domain/calc/requirements.h"
#include "domain/core/analysis_state.h"
#include "domain/core/analysis_strings.h"
#include "domain/core/messenger.h"
#include "domain/core/nutrient_catalog.h"
#include "domain/core/settings_store.h"
#include "resources/string_table.h"

namespace px {

namespace {

// These defaults serve StoredIntakePreferences alone; the dialog reads with an empty default and
// falls back to the RDA range instead.
constexpr const char* kDefaultFromText = "1";
constexpr const char* kDefaultToText = "9999";

// One end of an RDA range: R × num / den, or a fixed value where num is 0.
struct RangeEnd {
  // A num of 0 selects the fixed value, so a share must have a num other than 0, and its den must
  // not be 0.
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
    {fixed(0), fixed(0)},                  // weight, unused
    {share(9, 10), share(11, 10)},         // energy
    {share(9, 10), share(12, 10)},         // protein
    {share(1, 1), share(15, 10)},          // carbohydrate
    {share(1, 2), share(1, 1)},            // total fat
    {share(1, 2), share(1, 1)},            // saturated fat
    {share(1, 2), share(15, 10)},          // monounsaturated fat
    {share(1, 2), share(1, 1)},            // polyunsaturated fat
    {fixed(0), share(1, 1)},               // cholesterol
    kUsual, kUsual, kUsual, kUsual, kUsual, kUsual, kUsual, kUsual,  // fiber .. vit B6
    kUsual, kUsual, kUsual, kUsual, kUsual, kUsual, kUsual, kUsual,  // folate .. copper
    {fixed(1100), fixed(2800)},            // sodium
    kUsual,                                // potassium
    {fixed(0), fixed(0)},                  // alcohol
};

std::int32_t rangeEnd(const RangeEnd& end, std::int32_t requirement) {
  if (end.num == 0) return end.fixed;
  // Multiplies in 64 bits and keeps the low 32, so a huge requirement wraps rather than
  // overflowing a signed product. The division then truncates: 55 at 170/100 gives 9350 / 100 =
  // 93.
  const auto product = static_cast<std::int32_t>(static_cast<std::int64_t>(requirement) * end.num);
  return product / end.den;
}

std::string fromKey(int nutrient) { return "F" + std::to_string(nutrient); }
std::string toKey(int nutrient) { return "T" + std::to_string(nutrient); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A box's text as the dialog accepts an integer: blanks, an optional sign, at least
// one digit, blanks. Too many digits saturate (and so fail the range check).
std::optional<std::int64_t> boxInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::size_t digitsStart = at;
  std::int64_t value = 0;
  // Capping at 2^40 after each digit keeps the next multiplication by ten within 64 bits however
  // long the text is, and still lies far above the largest accepted value.
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), std::int64_t{1} << 40);
  // An empty box or a lone sign has no digits and is not a number.
  if (at == digitsStart) return std::nullopt;
  while (at < text.size() && isBlank(text[at])) ++at;
  // Anything left over rejects the text, so "12a" and "1 2" fail here although DecimalValue reads
  // them as 12 and 1.
  if (at != text.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

IntakeRanges RdaRanges(const NutrientVector& r) {
  IntakeRanges ranges;
  for (int i = 1; i < kNutrientCount; ++i) {
    ranges.from[i] = rangeEnd(kRdaRules[i].from, r[i]);
    ranges.to[i] = rangeEnd(kRdaRules[i].to, r[i]);
  }
  return ranges;
}

std::int32_t DecimalValue(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::uint32_t value = 0;  // wraps as 32-bit arithmetic does
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    value = value * 10u + static_cast<std::uint32_t>(text[at] - '0');
  // Negating while unsigned lets "-2147483648" come out right without a signed overflow.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

bool IntakePreferenceStored(const SettingsStore& settings) {
  // One key can stand for the whole set because confirm() writes "F1" first, and as the text of a
  // number it is not empty.
  return !settings.readText(IntakePreferenceModel::kSection, fromKey(1), "").empty();
}

IntakeRanges StoredIntakePreferences(const SettingsStore& settings) {
  IntakeRanges ranges;
  // A key missing from a partly stored set widens that end to its default. Values keep 32 bits
  // here, unlike those the dialog holds.
  for (int i = 1; i < kNutrientCount; ++i) {
    ranges.from[i] = DecimalValue(settings.readText(IntakePreferenceModel::kSection, fromKey(i), kDefaultFromText));
    ranges.to[i] = DecimalValue(settings.readText(IntakePreferenceModel::kSection, toKey(i), kDefaultToText));
  }
  return ranges;
}

void LoadIntakePreferences(SettingsStore& settings, DialogLauncher& launcher, AnalysisState& state) {
  if (IntakePreferenceStored(settings)) {
    const IntakeRanges stored = StoredIntakePreferences(settings);
    state.setPreferredRanges(stored.from, stored.to);
    return;
  }
  // Reads the setting afresh on each call, since the dialog run in the loop is what changes it.
  auto noAge = [&] { return settings.readInt(CaloricNeedModel::kSection, CaloricNeedModel::kAgeKey, 0) == 0; };
  while (noAge() && !launcher.programEnding()) {
    if (launcher.runDialog(CaloricNeedModel::kDialog) && noAge()) break;
  }
  // Nothing is read back after this loop, because confirming dialog 137 has already set the ranges
  // in the state. If the program is ending, the state keeps what it had.
  while (!IntakePreferenceStored(settings) && !launcher.programEnding()) {
    if (launcher.runDialog(IntakePreferenceModel::kDialog)) break;
  }
}

// ---- dialog 137 -----------------------------------------------------------------

std::string IntakePreferenceModel::rowLabel(int nutrient) {
  return std::string(str(analysis_sid::kRowLabelFirst + nutrient - 1));
}

std::string IntakePreferenceModel::unitText(int nutrient) { return std::string(nutrientShortUnit(nutrient)); }

IntakePreferenceModel::IntakePreferenceModel(SettingsStore& settings, Messenger& messenger,
                                             DialogLauncher& launcher, AnalysisState& state)
    : settings_(settings), messenger_(messenger), launcher_(launcher), state_(state) {
  // Must come before the loop, which takes the derived range for each empty key. "F" and "T" keys
  // fall back independently, so one row can mix a stored end with a derived one.
  requirements_ = LoadRequirements(settings_, launcher_);
  rda_ = RdaRanges(requirements_);
  for (int i = kFirstNutrient; i <= kLastNutrient; ++i) {
    const std::string fromText = settings_.readText(kSection, fromKey(i), "");
    const std::string toText = settings_.readText(kSection, toKey(i), "");
    // Held as 16-bit values: the low 16 bits of what was read or derived.
    from_[index(i)] = static_cast<std::int16_t>(fromText.empty() ? rda_.from[i] : DecimalValue(fromText));
    // A stored 70000, for example, is held as 70000 − 65536 = 4464.
    to_[index(i)] = static_cast<std::int16_t>(toText.empty() ? rda_.to[i] : DecimalValue(toText));
  }
  showHeldValues();
}

// Overwrites every box text, so the held numbers must be up to date before the call and
// unconfirmed typing is lost.
void IntakePreferenceModel::showHeldValues() {
  for (int i = kFirstNutrient; i <= kLastNutrient; ++i) {
    fromText_[index(i)] = std::to_string(from_[index(i)]);
    toText_[index(i)] = std::to_string(to_[index(i)]);
  }
}

std::string IntakePreferenceModel::boxText(int control) const {
  // The two number blocks do not overlap: 1305 gives 105 here and fails the test, then gives 5
  // against the "to" base.
  const int i = control - kFromBoxBase;
  if (i >= kFirstNutrient && i <= kLastNutrient) return fromText_[index(i)];
  const int k = control - kToBoxBase;
  if (k >= kFirstNutrient && k <= kLastNutrient) return toText_[index(k)];
  return {};
}

void IntakePreferenceModel::setBoxText(int control, std::string text) {
  const int i = control - kFromBoxBase;
  if (i >= kFirstNutrient && i <= kLastNutrient) {
    // Kept unchecked, exactly as typed; the held number stays as it was until confirm() accepts
    // all boxes.
    fromText_[index(i)] = std::move(text);
    return;
  }
  const int k = control - kToBoxBase;
  if (k >= kFirstNutrient && k <= kLastNutrient) toText_[index(k)] = std::move(text);
}

RefreshedControls IntakePreferenceModel::pressRda(int nutrient) {
  if (nutrient < kFirstNutrient || nutrient > kLastNutrient) return {};
  // Computes from the stored profile again, so a profile confirmed since the dialog opened counts.
  requirements_ = LoadRequirements(settings_, launcher_);
  rda_ = RdaRanges(requirements_);
  from_[index(nutrient)] = static_cast<std::int16_t>(rda_.from[nutrient]);
  to_[index(nutrient)] = static_cast<std::int16_t>(rda_.to[nutrient]);
  showHeldValues();
  RefreshedControls boxes;
  for (int i = kFirstNutrient; i <= kLastNutrient; ++i) {
    boxes.push_back(fromBox(i));
    boxes.push_back(toBox(i));
  }
  return boxes;
}

// Sets *value only on success and *failedControl only on failure, after showing the message.
bool IntakePreferenceModel::checkBox(int control, std::int16_t* value, int* failedControl) {
  const std::optional<std::int64_t> number = boxInteger(boxText(control));
  if (!number) {
    messenger_.show(str(analysis_sid::kEnterInteger), MessageIcon::kWarning);
    *failedControl = control;
    return false;
  }
  // The range is tested on the 64-bit number, before narrowing; otherwise 65537 would pass as 1.
  if (*number < kValueMin || *number > kValueMax) {
    messenger_.show(formatText(str(analysis_sid::kEnterIntegerBetween),
                               {std::to_string(kValueMin), std::to_string(kValueMax)}),
                    MessageIcon::kWarning);
    *failedControl = control;
    return false;
  }
  *value = static_cast<std::int16_t>(*number);
  return true;
}

IntakePreferenceModel::ConfirmResult IntakePreferenceModel::confirm() {
  ConfirmResult result;
  // Collects into local copies, so a box that fails leaves the held values, the settings and the
  // state untouched.
  std::array<std::int16_t, kNutrientCount> from{};
  std::array<std::int16_t, kNutrientCount> to{};
  for (int i = kFirstNutrient; i <= kLastNutrient; ++i) {
    if (!checkBox(fromBox(i), &from[index(i)], &result.focusBox)) return result;
    if (!checkBox(toBox(i), &to[index(i)], &result.focusBox)) return result;
  }
  // Ordering each pair has to precede the fat adjustment, which relies on from ≤ to in both rows.
  for (int i = kFirstNutrient; i <= kLastNutrient; ++i)
    if (from[index(i)] > to[index(i)]) std::swap(from[index(i)], to[index(i)]);
  // The saturated fat range lies within the total fat range.
  const std::size_t sat = index(kSaturatedFat), total = index(kTotalFat);
  // Each end is only ever lowered to the matching end of total fat. With total fat 20 to 30, a
  // saturated 25 to 40 becomes 20 to 30, while 10 to 25 stays. As both pairs are ordered, the
  // result is too.
  from[sat] = std::min(from[sat], from[total]);
  to[sat] = std::min(to[sat], to[total]);

  from_ = from;
  to_ = to;
  showHeldValues();
  NutrientVector preferredFrom, preferredTo;
  for (int i = kFirstNutrient; i <= kLastNutrient; ++i) {
    // Both writes of a nutrient run, "F" before "T", and a failure does not stop the remaining
    // ones; only the first is kept for the caller.
    for (FileStatus s : {settings_.writeText(kSection, fromKey(i), std::to_string(from[index(i)])),
                         settings_.writeText(kSection, toKey(i), std::to_string(to[index(i)]))}) {
      if (result.status.ok() && !s.ok()) result.status = s;
    }
    preferredFrom[i] = from[index(i)];
    preferredTo[i] = to[index(i)];
  }
  // Uses the checked numbers, not the settings, so the ranges take effect even when a write
  // failed. They are set before the change is raised, so that whoever reacts finds the new ranges.
  state_.setPreferredRanges(preferredFrom, preferredTo);
  state_.raiseRequirementsChanged();
  result.accepted = true;
  return result;
}

}  // namespace px
