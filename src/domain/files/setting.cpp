/*
 * Passes a declared setting's section, key, fallback and range to the SettingsStore, so callers
 * need not repeat them; the overloads without a fallback use the declared one.
 */
#include "domain/files/setting.h"

#include "domain/files/settings_store.h"

namespace px {

bool isStored(const SettingsStore& settings, const SettingKey& s) { return settings.hasKey(s.section, s.key); }

// The fallback is clamped too: with low 10, a fallback of 5 reads as 10.
int readClamped(const SettingsStore& settings, const WholeSetting& s, int fallback) {
  return settings.readIntClamped(s.section, s.key, fallback, s.low, s.high);
}

int readClamped(const SettingsStore& settings, const WholeSetting& s) { return readClamped(settings, s, s.fallback); }

int readWhole(const SettingsStore& settings, const WholeSetting& s, int fallback) {
  return settings.readInt(s.section, s.key, fallback);
}

int readWhole(const SettingsStore& settings, const WholeSetting& s) { return readWhole(settings, s, s.fallback); }

std::string readText(const SettingsStore& settings, const TextSetting& s) {
  return settings.readText(s.section, s.key, s.fallback);
}

}  // namespace px
