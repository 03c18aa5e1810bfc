#include "models/profile_facts.h"

#include "domain/analysis/requirements.h"
#include "domain/files/settings_store.h"

namespace px {

namespace {

std::optional<int> positive(const SettingsStore& settings, const char* key) {
  if (!settings.hasKey(caloric_need::kSection, key)) return std::nullopt;
  const int value = settings.readInt(caloric_need::kSection, key, 0);
  if (value <= 0) return std::nullopt;
  return value;
}

}  // namespace

ProfileFacts storedProfileFacts(const SettingsStore& settings) {
  ProfileFacts facts;
  facts.age = positive(settings, caloric_need::kAgeKey);
  facts.weight = positive(settings, caloric_need::kWeightKey);
  if (!facts.weight) facts.weight = positive(settings, caloric_need::kIdealWeightKey);
  facts.activity = positive(settings, caloric_need::kActivityKey);
  if (settings.hasKey(caloric_need::kSection, caloric_need::kSexKey))
    facts.female = settings.readInt(caloric_need::kSection, caloric_need::kSexKey, 0) != kConditionMale;
  return facts;
}

}  // namespace px
