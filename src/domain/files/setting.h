#pragma once
// A setting of the settings file, declared once: the section and key it is kept
// under, its type, the value it reads as while it is not stored, and the range the
// program keeps it in. The windows' models read and write their settings through
// these declarations, and palatix-cli calc takes the keys a window reads from them,
// so a section or key is spelled in one place.

#include <string_view>

#include "domain/files/settings_store.h"

namespace px {

// Where a setting is kept; palatix-cli names it "Section/Key".
struct SettingKey {
  std::string_view section;
  std::string_view key;
  bool operator==(const SettingKey&) const = default;
};

// A whole number.
struct WholeSetting : SettingKey {
  int fallback = 0;  // while not stored
  int low = 0;       // the range it is kept in
  int high = 0xFFFF;
};

// A text.
struct TextSetting : SettingKey {
  std::string_view fallback = {};
};

inline bool isStored(const SettingsStore& settings, const SettingKey& s) { return settings.hasKey(s.section, s.key); }

// The stored value kept in the setting's range; `fallback` while it is not stored.
inline int readClamped(const SettingsStore& settings, const WholeSetting& s, int fallback) {
  return settings.readIntClamped(s.section, s.key, fallback, s.low, s.high);
}
inline int readClamped(const SettingsStore& settings, const WholeSetting& s) {
  return readClamped(settings, s, s.fallback);
}
// The stored value as it stands (SettingsStore::readInt); `fallback` while it is
// not stored.
inline int readWhole(const SettingsStore& settings, const WholeSetting& s, int fallback) {
  return settings.readInt(s.section, s.key, fallback);
}
inline int readWhole(const SettingsStore& settings, const WholeSetting& s) {
  return readWhole(settings, s, s.fallback);
}
inline std::string readText(const SettingsStore& settings, const TextSetting& s) {
  return settings.readText(s.section, s.key, s.fallback);
}

inline void write(SettingsStore::Batch& batch, const WholeSetting& s, int value) {
  batch.writeInt(s.section, s.key, value);
}
inline void write(SettingsStore::Batch& batch, const TextSetting& s, std::string_view value) {
  batch.writeText(s.section, s.key, value);
}

}  // namespace px
