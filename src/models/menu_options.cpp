/*
 * Decides which calorie level the options dialog opens with and which one menus are generated at.
 * Both rest on openingCalories, so until a level is stored a generated menu uses the same figure
 * the dialog would show. confirm() parses the field, checks its range, then updates the setting
 * and the caller's shared level together.
 */
#include "models/menu_options.h"

#include <algorithm>
#include <optional>

#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/analysis/requirements.h"
#include "domain/files/settings_store.h"
#include "models/typed_number.h"
#include "resources/string_table.h"

namespace px {

namespace {

constexpr int kNotAnInteger = 95015;  // "Please enter an integer."
constexpr int kOutOfRange = 95016;    // "Please enter an integer between %1 and %2."

}  // namespace

std::int16_t storedRequestedMenuCalories(const SettingsStore& settings) {
  return static_cast<std::int16_t>(readWhole(settings, MenuOptionsModel::kCaloriesSetting));
}

std::int16_t menuCaloriesToGenerate(const SettingsStore& settings, std::int16_t requested) {
  if (isStored(settings, MenuOptionsModel::kCaloriesSetting)) return requested;
  // Clamped before the cast, so the value fits 16 bits: a need of 3400 gives 3000.
  return static_cast<std::int16_t>(std::clamp(MenuOptionsModel::openingCalories(settings),
                                              MenuOptionsModel::kMinCalories, MenuOptionsModel::kMaxCalories));
}

MenuOptionsModel::MenuOptionsModel(SettingsStore& settings, std::int16_t& requested)
    : settings_(settings), requested_(requested) {
  field_ = wholeNumberText(std::clamp(openingCalories(settings_), kMinCalories, kMaxCalories));
}

int MenuOptionsModel::openingCalories(const SettingsStore& settings) {
  // Asks whether a level is stored instead of testing the value, since the default of 0 would be
  // clamped to 800 and hide the user's own need.
  if (isStored(settings, kCaloriesSetting)) return readWhole(settings, kCaloriesSetting);
  // No level chosen yet: the user's own caloric need, so that a plain OK asks for
  // menus the user can live on.
  const std::optional<PersonProfile> stored = StoredProfile(settings);
  return CaloricNeed(stored ? *stored : CaloricNeedDialogProfile(settings));
}

MenuOptionsModel::Outcome MenuOptionsModel::confirm(Messenger& messenger) {
  const std::optional<long long> value = WholeNumberIn(field_);
  if (!value) {
    messenger.show(str(kNotAnInteger), MessageIcon::kWarning);
    return {};
  }
  // Compared while still a long long; narrowing first could wrap a huge number into the range.
  if (*value < kMinCalories || *value > kMaxCalories) {
    messenger.show(formatText(str(kOutOfRange), {wholeNumberText(kMinCalories), wholeNumberText(kMaxCalories)}),
                   MessageIcon::kWarning);
    return {};
  }
  const auto calories = static_cast<int>(*value);
  Outcome outcome;
  outcome.accepted = true;
  outcome.saved = settings_.write(kCaloriesSetting, calories);
  // Set whether or not the write succeeded: the new level then holds for this run, and the
  // outcome's saved status carries the failure.
  requested_ = static_cast<std::int16_t>(calories);
  return outcome;
}

}  // namespace px
