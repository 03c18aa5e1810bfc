/*
 * Gathers the facts about the user that other dialogs have stored, and lists the setting keys they
 * come from. The two parts must agree: a setting newly read in storedProfileFacts also has to
 * reach withProfileKeys.
 */
#include "models/profile_facts.h"

#include <algorithm>

#include "domain/analysis/requirements.h"
#include "domain/files/settings_store.h"
#include "models/calc/body_mass_index_model.h"
#include "models/calc/desirable_weight_model.h"

namespace px {

namespace {

std::optional<int> positive(const SettingsStore& settings, const WholeSetting& setting) {
  if (!isStored(settings, setting)) return std::nullopt;
  const int value = readWhole(settings, setting, 0);
  if (value <= 0) return std::nullopt;
  return value;
}

}  // namespace

ProfileFacts storedProfileFacts(const SettingsStore& settings) {
  ProfileFacts facts;
  facts.age = positive(settings, caloric_need::kAge);
  facts.weight = positive(settings, caloric_need::kWeight);
  // The ideal weight also steps in when a weight is stored but is 0 or less, as positive() reports
  // both cases as missing.
  if (!facts.weight) facts.weight = positive(settings, caloric_need::kIdealWeight);
  facts.activity = positive(settings, caloric_need::kActivity);
  // The sex does not go through positive(), because a stored 0 is a real answer here: male.
  if (isStored(settings, caloric_need::kSex))
    facts.female = readWhole(settings, caloric_need::kSex, 0) != kConditionMale;
  facts.height = positive(settings, BodyMassIndexModel::kHeightSetting);
  if (!facts.height) facts.height = positive(settings, DesirableWeightModel::kHeightSetting);
  return facts;
}

std::vector<SettingKey> withProfileKeys(std::vector<SettingKey> own) {
  own.insert(own.end(), std::begin(caloric_need::kProfileKeys), std::end(caloric_need::kProfileKeys));
  // A tool may already list one of the heights among its own keys, so each is added only when it
  // is not there yet.
  for (const SettingKey height :
       {SettingKey(BodyMassIndexModel::kHeightSetting), SettingKey(DesirableWeightModel::kHeightSetting)})
    if (std::find(own.begin(), own.end(), height) == own.end()) own.push_back(height);
  return own;
}

std::vector<SettingKey> withProfileKeys(std::initializer_list<SettingKey> own) {
  return withProfileKeys(std::vector<SettingKey>(own));
}

}  // namespace px
