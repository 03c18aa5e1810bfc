/*
 * Edits a preferred intake range per nutrient, keeping the accepted numbers apart from the text in
 * the boxes. Values come from the settings or, where none is stored, from the ranges derived from
 * the requirements. Typing changes just the text; an RDA button or a successful confirm() changes
 * the held numbers and then rewrites every box from them. confirm() is also where the ranges reach
 * the settings and the shared analysis state.
 */
#include "models/calc/intake_preference_model.h"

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

using intake_preference::fromKey;
using intake_preference::toKey;

std::string IntakePreferenceModel::rowLabel(int nutrient) {
  // The labels have consecutive string ids, so nutrient 1 takes the first id and nutrient 27 the
  // first plus 26.
  return std::string(str(analysis_sid::kRowLabelFirst + nutrient - 1));
}

std::string IntakePreferenceModel::unitText(int nutrient) { return std::string(nutrientShortUnit(nutrient)); }

IntakePreferenceModel::IntakePreferenceModel(SettingsStore& settings, Messenger& messenger, DialogLauncher& launcher,
                                             AnalysisState& state)
    : settings_(settings), messenger_(messenger), launcher_(launcher), state_(state) {
  // The requirements must be loaded before the ranges are derived, and both before the loop, which
  // falls back on them.
  requirements_ = LoadRequirements(settings_, launcher_);
  rda_ = RdaRanges(requirements_);
  for (int i = kFirstNutrient; i <= kLastNutrient; ++i) {
    // An empty default marks a missing key, so a stored "0" still counts as a value and is not
    // replaced by the RDA range.
    const std::string fromText = settings_.readText(kSection, fromKey(i), "");
    const std::string toText = settings_.readText(kSection, toKey(i), "");
    // Held as 16-bit values: the low 16 bits of what was read or derived.
    from_[index(i)] = static_cast<std::int16_t>(fromText.empty() ? rda_.from[i] : DecimalValue(fromText));
    to_[index(i)] = static_cast<std::int16_t>(toText.empty() ? rda_.to[i] : DecimalValue(toText));
  }
  showHeldValues();
}

void IntakePreferenceModel::showHeldValues() {
  // Overwrites typed text too, so callers must first put into from_ and to_ whatever should
  // survive.
  for (int i = kFirstNutrient; i <= kLastNutrient; ++i) {
    fromText_[index(i)] = std::to_string(from_[index(i)]);
    toText_[index(i)] = std::to_string(to_[index(i)]);
  }
}

std::string IntakePreferenceModel::boxText(int control) const {
  const int i = control - kFromBoxBase;
  // index() is the nutrient number itself, so slot 0 of the arrays goes unused. Control 1305 gives
  // 105 here, which fails the test, and then 5 as a "to" box below.
  if (i >= kFirstNutrient && i <= kLastNutrient) return fromText_[index(i)];
  const int k = control - kToBoxBase;
  if (k >= kFirstNutrient && k <= kLastNutrient) return toText_[index(k)];
  return {};
}

void IntakePreferenceModel::setBoxText(int control, std::string text) {
  const int i = control - kFromBoxBase;
  if (i >= kFirstNutrient && i <= kLastNutrient) {
    // Stored unchecked: the text is parsed in confirm(), and the held number stays as it was until
    // then.
    fromText_[index(i)] = std::move(text);
    return;
  }
  const int k = control - kToBoxBase;
  if (k >= kFirstNutrient && k <= kLastNutrient) toText_[index(k)] = std::move(text);
}

RefreshedControls IntakePreferenceModel::pressRda(int nutrient) {
  if (nutrient < kFirstNutrient || nutrient > kLastNutrient) return {};
  requirements_ = LoadRequirements(settings_, launcher_);
  rda_ = RdaRanges(requirements_);
  // One nutrient takes new numbers, but text typed for the others and not yet confirmed falls back
  // to their held values. That is why all the boxes are returned for refreshing.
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

bool IntakePreferenceModel::checkBox(int control, std::int16_t* value, int* failedControl) {
  const std::optional<std::int64_t> number = BoxInteger(boxText(control));
  if (!number) {
    messenger_.show(str(analysis_sid::kEnterInteger), MessageIcon::kWarning);
    *failedControl = control;
    return false;
  }
  // The range is tested on the 64-bit number before narrowing. Cut to 16 bits first, 70000 would
  // become 4464 and pass.
  if (*number < kValueMin || *number > kValueMax) {
    messenger_.show(
        formatText(str(analysis_sid::kEnterIntegerBetween), {std::to_string(kValueMin), std::to_string(kValueMax)}),
        MessageIcon::kWarning);
    *failedControl = control;
    return false;
  }
  *value = static_cast<std::int16_t>(*number);
  return true;
}

IntakePreferenceModel::ConfirmResult IntakePreferenceModel::confirm() {
  ConfirmResult result;
  // The checks fill local copies, so a box that fails leaves the held values, the typed texts and
  // the settings untouched, and the user can correct it and press OK again.
  std::array<std::int16_t, kNutrientCount> from{};
  std::array<std::int16_t, kNutrientCount> to{};
  for (int i = kFirstNutrient; i <= kLastNutrient; ++i) {
    if (!checkBox(fromBox(i), &from[index(i)], &result.focusBox)) return result;
    if (!checkBox(toBox(i), &to[index(i)], &result.focusBox)) return result;
  }
  // Ordering comes before the cap below, which needs "from" not above "to" in both fat ranges to
  // leave the saturated one ordered as well.
  for (int i = kFirstNutrient; i <= kLastNutrient; ++i)
    if (from[index(i)] > to[index(i)]) std::swap(from[index(i)], to[index(i)]);
  // The saturated fat range lies within the total fat range.
  const std::size_t sat = index(kSaturatedFat), total = index(kTotalFat);
  // Each saturated bound is capped at the matching total bound: 25..80 beside a total of 20..65
  // becomes 20..65.
  from[sat] = std::min(from[sat], from[total]);
  to[sat] = std::min(to[sat], to[total]);

  // From here on nothing is refused. The boxes are rewritten because the exchange or the cap may
  // have changed what was typed.
  from_ = from;
  to_ = to;
  showHeldValues();
  NutrientVector preferredFrom, preferredTo;
  SettingsStore::Batch batch(settings_);
  for (int i = kFirstNutrient; i <= kLastNutrient; ++i) {
    batch.writeText(kSection, fromKey(i), std::to_string(from[index(i)]));
    batch.writeText(kSection, toKey(i), std::to_string(to[index(i)]));
    preferredFrom[i] = from[index(i)];
    preferredTo[i] = to[index(i)];
  }
  // A failed write is reported in status but does not stop the acceptance. The ranges are set
  // before the event is raised, so that whatever it triggers can find the new ones.
  result.status = batch.commit();
  state_.setPreferredRanges(preferredFrom, preferredTo);
  state_.raiseRequirementsChanged();
  result.accepted = true;
  return result;
}

}  // namespace px
